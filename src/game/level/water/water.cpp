/*
 * Handles bodies that fall into the water, the moving surface, the balance of floating bodies and
 * the push of bubbles. The water trigger limits its splash effect with a timer but records
 * entering bodies regardless of it. The surface builds its parts and strips in Initialize(), then
 * step() moves the parts each frame and rebuilds the strips from their new positions. Splash()
 * only displaces a part; the next step() turns that into a wave.
 */
#include "game/level/water/water.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "game/core/physics_utils.hpp"
#include "game/core/simple_pool.hpp"

namespace game {

void Water2DController::reflect(engine::TypeBuilder& b) {
    b.field("layers", &Water2DController::layers).field("timeCheck", &Water2DController::timeCheck);
}

void Water2DController::update() {
    // A splash sets count back to 0, so the block lifts only after more than timeCheck seconds
    // have been added up.
    if (count > timeCheck) {
        isBlock = false;
        count = 0.0f;
    } else {
        count += engine().time().deltaTime();
    }
}

void Water2DController::onTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    if (!isBlock) {
        count = 0.0f;
        isBlock = true;
        SimplePool* pool = SimplePool::Instance(engine());
        if (engine::GameObject* splash =
                pool ? pool->GetObjectForType("bongbongwater", true) : nullptr) {
            ++splashes;
            splash->transform().setLocalScale({5.0f, 5.0f, 1.0f});
            splash->transform().setPosition(
                {o.transform().position().x, transform().position().y - 0.25f, 0.0f});
            splash->transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
            for (engine::Transform* child : splash->transform().children()) {
                child->gameObject().setActive(true);
            }
            splash->setActive(true);
            // A pooled splash may have played before, so each system is stopped and then started
            // anew.
            for (auto* system : splash->getComponentsInChildren<engine::ParticleSystem>()) {
                system->stop(false, true);
                system->play(false);
            }
        }
    }
    // Runs even while splashes are blocked, so bodies that fall in together are all listed. A body
    // that enters again is listed again.
    if (PhysicsUtils::LayerIsInLayerMask(o.layer(), layers)) {
        Targets.emplace_back(o);
    }
}

void WaterLine2D::reflect(engine::TypeBuilder& b) {
    b.field("velocityDamping", &WaterLine2D::velocityDamping)
        .field("timeScale", &WaterLine2D::timeScale)
        .field("Width", &WaterLine2D::Width)
        .field("Height", &WaterLine2D::Height)
        .field("color", &WaterLine2D::color)
        .field("sortingLayer", &WaterLine2D::sortingLayer)
        .field("sortingOrder", &WaterLine2D::sortingOrder);
}

void WaterLine2D::start() {
    Initialize();
}

void WaterLine2D::Initialize() {
    // A surface of no parts has nothing to draw or to splash.
    size = std::max(Width, 0);
    currentHeight = Height;
    parts.assign(static_cast<size_t>(size), {});
    for (int i = 0; i < size; ++i) {
        engine::GameObject& part = engine().createObject("WavePart");
        part.transform().setParent(&transform(), false);
        // Centres the row on this object: 50 parts run from x = -25 to 24.
        part.transform().setLocalPosition({static_cast<float>(i - size / 2), 0.0f, 0.0f});
        parts[static_cast<size_t>(i)].gameObject = part;
        // A strip spans a part and its right neighbour, so the last part gets no mesh and 50 parts
        // make 49 strips.
        if (i + 1 < size) {
            auto& filter = part.addComponent<engine::MeshFilter>();
            auto& renderer = part.addComponent<engine::MeshRenderer>();
            renderer.setColor(color);
            renderer.setSortingLayerName(sortingLayer);
            renderer.setSortingOrder(sortingOrder);
            parts[static_cast<size_t>(i)].mesh = filter;
        }
    }
    // Waits until all parts exist, as each strip reads the next part's position. Vertices come
    // first because the texture coordinates are made from them.
    for (int i = 0; i + 1 < size; ++i) {
        UpdateMeshVertices(i);
        InitializeTrianglesAndNormalsForMesh(i);
    }
    if (size > 0) {
        Splash(size / 2, kFirstSplash);
    }
}

float WaterLine2D::partY(int i) const {
    const auto& p = parts[static_cast<size_t>(i)].gameObject;
    return p ? p->transform().localPosition().y : 0.0f;
}

void WaterLine2D::Splash(int i, int heightModifier) {
    if (i < 0 || i >= size) {
        return;
    }
    auto& p = parts[static_cast<size_t>(i)];
    if (p.gameObject) {
        engine::Vec3 lp = p.gameObject->transform().localPosition();
        lp.y += static_cast<float>(heightModifier);
        p.gameObject->transform().setLocalPosition(lp);
    }
}

void WaterLine2D::Splash(engine::Vec3 location, int force) {
    for (int i = 0; i < size; ++i) {
        const auto& p = parts[static_cast<size_t>(i)];
        // boundsMin holds the strip's top left and boundsMax its bottom right, hence the reversed
        // y tests. The right edge is excluded, so a point on a shared edge hits one strip. For a
        // level strip from x = 2 to 3 at y = 0 with Height 10, (2.5, -1) is a hit.
        if (location.x >= p.boundsMin.x && location.x < p.boundsMax.x &&
            location.y <= p.boundsMin.y && location.y > p.boundsMax.y) {
            Splash(i, force);
        }
    }
}

void WaterLine2D::UpdateMeshVertices(int i) {
    if (i < 0 || i + 1 >= size) {
        return;
    }
    auto& p = parts[static_cast<size_t>(i)];
    const auto& next = parts[static_cast<size_t>(i + 1)];
    if (!p.gameObject || !next.gameObject || !p.mesh) {
        return;
    }
    const engine::Vec3 d =
        next.gameObject->transform().localPosition() - p.gameObject->transform().localPosition();
    auto& v = p.mesh->mesh().vertices;
    // Corners are relative to the part: 0 and 1 form the surface edge, 2 and 3 the same edge at z
    // = 1, 4 and 5 the bottom.
    v = {{0, 0, 0},     {d.x, d.y, 0},   {0, 0, 1},
         {d.x, d.y, 1}, {0, -Height, 0}, {d.x, d.y - Height, 0}};
    const engine::Vec3 w = p.gameObject->transform().position();
    p.boundsMin = {w.x + v[0].x, w.y + v[0].y};
    p.boundsMax = {w.x + v[5].x, w.y + v[5].y};
}

void WaterLine2D::InitializeTrianglesAndNormalsForMesh(int i) {
    if (i < 0 || i + 1 >= size || !parts[static_cast<size_t>(i)].mesh) {
        return;
    }
    engine::Mesh& m = parts[static_cast<size_t>(i)].mesh->mesh();
    m.uv.clear();
    for (const auto& v : m.vertices) {
        m.uv.push_back({v.x, v.z});
    }
    // The first two triangles fill the front face, the last two the top between z = 0 and 1.
    // step() changes only y, so the indices and uv need no refresh.
    m.triangles = {5, 4, 0, 0, 1, 5, 0, 2, 3, 3, 1, 0};
}

void WaterLine2D::step(float dt) {
    // All averages are taken before any part moves, so the order of the parts does not matter. The
    // ends lack a neighbour and are left out. One part at 10 in a flat row gives itself and both
    // neighbours a height of 3.33.
    for (int k = 1; k + 1 < size; ++k) {
        parts[static_cast<size_t>(k)].height = (partY(k - 1) + partY(k) + partY(k + 1)) / 3.0f;
    }
    // The cap limits a long frame to one whole velocity; at timeScale 25 it is reached at 0.04 s.
    const float rate = std::min(dt * timeScale, 1.0f);
    for (int i = 0; i < size; ++i) {
        auto& p = parts[static_cast<size_t>(i)];
        // Continuing the example at dt = 0.02, rate is 0.5: the raised part gets a velocity of
        // about 3.33 - 10 = -6.67 and drops to 0, while its neighbours rise to 5.
        p.velocity = (p.velocity + (p.height - partY(i))) * velocityDamping;
        p.height += rate * p.velocity;
        if (p.gameObject) {
            engine::Vec3 lp = p.gameObject->transform().localPosition();
            lp.y = p.height;
            p.gameObject->transform().setLocalPosition(lp);
        }
    }
    for (int i = 0; i + 1 < size; ++i) {
        UpdateMeshVertices(i);
    }
}

void WaterLine2D::update() {
    step(engine().time().deltaTime());
}

void Buoyancy2D::reflect(engine::TypeBuilder& b) {
    b.field("centerOfMass", &Buoyancy2D::centerOfMass);
}

void Buoyancy2D::start() {
    rigidbody2d = getComponent<engine::Rigidbody2D>();
    if (rigidbody2d) {
        rigidbody2d->setCenterOfMass({centerOfMass.x, centerOfMass.y});
    }
    // Keeps the opposite offset: (0, -0.3, 0) gives a center 0.3 above the origin.
    center = centerOfMass * -1.0f;
}

void bubbleScript::reflect(engine::TypeBuilder& b) {
    b.field("Force", &bubbleScript::Force);
}

void bubbleScript::onCollisionEnter(const engine::Collision2D& collision) {
    engine::Rigidbody2D* body = collision.otherRigidbody.get();
    // contacts.front() below needs at least one contact.
    if (!body || collision.contactCount() == 0) {
        return;
    }
    const engine::Vec3 me = transform().position();
    const engine::Vec2 dir =
        (collision.contacts.front().point - engine::Vec2{me.x, me.y}).normalized();
    const float damage = PhysicsUtils::GetDamageByCollision(collision);
    // The direction runs from the bubble's centre to the first contact. A damage of 2 with Force
    // 10 gives a force of 50.
    body->addRelativeForce(dir * (damage * 2.5f * Force));
    ++bounces;
}

}  // namespace game
