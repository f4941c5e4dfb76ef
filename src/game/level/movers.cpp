/*
 * Moves level objects by setting their transforms each frame: a carrier wandering between random
 * points, a follower of a waypoint list, and a plain spinner. Both travellers step through one
 * helper that lands exactly on its target, and they detect arrival by comparing coordinates for
 * equality, so the helper and those checks must change together. A matching trigger contact ends
 * the travel of either. The waypoint follower also serves rockets: others switch it on, and the
 * rocket asks it whether the path has ended.
 */
#include "game/level/movers.hpp"

#include <cmath>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/physics_utils.hpp"
#include "game/core/simple_pool.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/level/level_fx.hpp"
#include "game/level/rockets/rocket.hpp"

namespace game {

namespace {

// Moves in the plane only and keeps the z of `from`. When the rest of the way fits into the step
// it returns the target's own x and y, which is what lets callers test arrival with ==. From (0,0)
// to (3,4) the length is 5: a step of 1 gives (0.6, 0.8), a step of 5 or more gives (3, 4). The
// zero-length test keeps a negative step from dividing by zero.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float step) {
    const engine::Vec2 d{to.x - from.x, to.y - from.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= step || len == 0.0f) {
        return {to.x, to.y, from.z};
    }
    return {from.x + d.x / len * step, from.y + d.y / len * step, from.z};
}

}  // namespace

void AutoMove::reflect(engine::TypeBuilder& b) {
    b.field("Min", &AutoMove::Min)
        .field("Max", &AutoMove::Max)
        .field("speed", &AutoMove::speed)
        .field("xspeed", &AutoMove::xspeed)
        .field("yspeed", &AutoMove::yspeed)
        .field("zspeed", &AutoMove::zspeed)
        .field("layersCol", &AutoMove::layersCol);
}

// The enemies are gathered once here, so one added below the carrier later is not let go by the
// hit.
void AutoMove::start() {
    Enem.clear();
    for (auto* e : gameObject().getComponentsInChildren<EnemyController>(true)) {
        Enem.emplace_back(e);
    }
}

void AutoMove::pickTarget() {
    // Without both corners the old target stays.
    if (!Min || !Max) {
        return;
    }
    engine::Random& rnd = engine().random();
    const engine::Vec3 a = Min->position();
    const engine::Vec3 b = Max->position();
    TargetPos = {rnd.range(a.x, b.x), rnd.range(a.y, b.y), 0.0f};
}

void AutoMove::update() {
    if (!ischeckwalk) {
        return;
    }
    const float dt = engine().time().deltaTime();
    const engine::Vec3 p = transform().position();
    const engine::Vec3 next = moveTowards(p, TargetPos, speed * dt);
    transform().setPosition(next);
    // A target of exactly zero counts as reached wherever the carrier is, so a new one is drawn.
    // The z spin turns round with every new leg: 30 on one, -30 on the next.
    if ((next.x == TargetPos.x && next.y == TargetPos.y) ||
        (TargetPos.x == 0.0f && TargetPos.y == 0.0f && TargetPos.z == 0.0f)) {
        pickTarget();
        zspeed = -zspeed;
    }
    const engine::Vec3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x + xspeed * dt, e.y + yspeed * dt, e.z + zspeed * dt});
}

void AutoMove::onTriggerEnter(engine::Collider2D& other) {
    if (neverCol || !PhysicsUtils::LayerIsInLayerMask(other.gameObject().layer(), layersCol)) {
        return;
    }
    neverCol = true;
    ischeckwalk = false;
    // Enemies ride as kinematic bodies until the hit; any that are gone since start() are skipped.
    for (auto& e : Enem) {
        if (e) {
            e->setIskinematic(false);
        }
    }
    const engine::Vec3 at = other.gameObject().transform().position();
    const engine::Vec3 me = transform().position();
    // One blast at the intruder and one at the carrier. The results are ignored, so an empty pool
    // costs only the sight of them.
    level_fx::showPooled(engine(), "Explosion", {at.x, at.y});
    level_fx::showPooled(engine(), "Explosion", {me.x, me.y});
}

void WayPoints::reflect(engine::TypeBuilder& b) {
    b.field("wayPointList", &WayPoints::wayPointList)
        .field("currentWayPoint", &WayPoints::currentWayPoint)
        .field("speed", &WayPoints::speed)
        .field("isactive", &WayPoints::isactive);
}

void WayPoints::start() {
    if (currentWayPoint >= 0 && currentWayPoint < static_cast<int>(wayPointList.size())) {
        targetWayPoint = wayPointList[static_cast<size_t>(currentWayPoint)];
    }
}

// Turns the x axis towards `to`; a point straight above gives 90 degrees. `blend` is the share of
// the remaining turn made in this call: speed 4 at a dt of 0.02 makes 0.08 of it, and 1 snaps
// round at once.
void WayPoints::turnTowards(engine::Vec3 to, float blend) {
    const engine::Vec3 p = transform().position();
    const float angle = std::atan2(to.y - p.y, to.x - p.x) * engine::kRad2Deg;
    const engine::Quat want = engine::Quat::fromZ(angle);
    transform().setRotation(
        engine::Quat::slerp(transform().rotation(), want, std::min(blend, 1.0f)));
}

void WayPoints::update() {
    if (!isactive) {
        return;
    }
    const float dt = engine().time().deltaTime();
    if (currentWayPoint < static_cast<int>(wayPointList.size())) {
        if (!targetWayPoint) {
            targetWayPoint = wayPointList[static_cast<size_t>(currentWayPoint)];
        }
        // An empty slot in the list is skipped at the cost of one frame.
        if (!targetWayPoint) {
            ++currentWayPoint;
            return;
        }
        const engine::Vec3 to = targetWayPoint->position();
        turnTowards(to, dt * speed);
        const engine::Vec3 next = moveTowards(transform().position(), to, speed * dt);
        transform().setPosition(next);
        if (next.x == to.x && next.y == to.y) {
            ++currentWayPoint;
            targetWayPoint = currentWayPoint < static_cast<int>(wayPointList.size())
                                 ? wayPointList[static_cast<size_t>(currentWayPoint)]
                                 : engine::Ref<engine::Transform>();
        }
        return;
    }
    // Reached once the index is past the end, so an empty list gets here on its first active
    // frame. The flag keeps the blast to a single one and is what finished() reports.
    if (isnobom) {
        return;
    }
    isnobom = true;
    engine::log::debug("vao no bom");
    // Shown rather than switched off at once: the blast is seen, and the simple pool takes
    // it back when its particles die.
    const engine::Vec3 p = transform().position();
    level_fx::showPooled(engine(), "Explosion", {p.x, p.y});
}

void WayPoints::onTriggerEnter(engine::Collider2D& other) {
    if (other.gameObject().tag() != "vongno") {
        return;
    }
    isactive = false;
    turnTowards(other.gameObject().transform().position(), 1.0f);
    // The path's end flag is not set on this way out, so the rocket cannot learn of it through
    // finished() and the rider has to be released here.
    if (auto* rocket = getComponent<rocketController>()) {
        rocket->releaseRider();
    }
    gameObject().setActive(false);
}

void AutoRotate::reflect(engine::TypeBuilder& b) {
    b.field("xspeed", &AutoRotate::xspeed)
        .field("yspeed", &AutoRotate::yspeed)
        .field("zspeed", &AutoRotate::zspeed);
}

void AutoRotate::update() {
    // Scaling by the frame time keeps the rate the same at any frame rate: zspeed 90 at a dt of
    // 0.02 adds 1.8.
    const float dt = engine().time().deltaTime();
    const engine::Vec3 e = transform().eulerAngles();
    transform().setEulerAngles({e.x + xspeed * dt, e.y + yspeed * dt, e.z + zspeed * dt});
}

}  // namespace game
