/*
 * Fires a limited volley of pooled arrows at the player after a trigger arms it. The trigger only
 * sets Action; the frame update then counts the delay and calls ForceArrow, which takes the next
 * firing point, aims and launches. numcountArrow is not reset here, so a spent trap cannot be
 * armed again while it stands at the limit.
 */
#include "game/vehicles/arrow_controller.hpp"

#include <cmath>

#include "engine/physics/collider2d.hpp"
#include "game/core/physics_utils.hpp"
#include "game/core/simple_pool.hpp"
#include "game/vehicles/car_sounds.hpp"
#include "game/vehicles/player_locator.hpp"
#include "game/vehicles/rotate_arrow.hpp"

namespace game {

void ArrowController::reflect(engine::TypeBuilder& b) {
    using A = ArrowController;
    b.field("numArrow", &A::numArrow)
        .field("speedDelay", &A::speedDelay)
        .field("gravityArrow", &A::gravityArrow)
        .field("Force", &A::Force)
        .field("Action", &A::Action)
        .field("Delaytimes", &A::Delaytimes)
        .field("countimedelay", &A::countimedelay)
        .field("numcountArrow", &A::numcountArrow)
        .field("PositionArrow", &A::PositionArrow)
        .field("CountPos", &A::CountPos)
        .field("layercol", &A::layercol)
        .method("ForceArrow", &A::ForceArrow);
}

void ArrowController::onTriggerEnter(engine::Collider2D& other) {
    // Once the volley is spent the trap stays quiet.
    if (numcountArrow < numArrow &&
        PhysicsUtils::LayerIsInLayerMask(other.gameObject().layer(), layercol)) {
        Action = true;
    }
}

void ArrowController::update() {
    if (!Action) {
        return;
    }
    if (numcountArrow >= numArrow) {
        Action = false;
        return;
    }
    // Time builds up at speedDelay per second, so a delay of 0.5 takes about half a second at
    // speed 1 and a quarter at speed 2. The first arrow waits as well, and the shot comes on the
    // frame after the delay is reached.
    if (countimedelay < Delaytimes) {
        countimedelay += engine().time().deltaTime() * speedDelay;
        return;
    }
    countimedelay = 0.0f;
    // Counts calls rather than launched arrows, so a call that fires nothing still uses up part of
    // the volley.
    ++numcountArrow;
    ForceArrow();
    if (numcountArrow >= numArrow) {
        Action = false;
    }
}

void ArrowController::ForceArrow() {
    // The call after the last point only rewinds the index. With 3 points and 10 calls, the 4th
    // and 8th fire nothing.
    if (CountPos >= static_cast<int>(PositionArrow.size())) {
        CountPos = 0;
        return;
    }
    engine::Transform* from = PositionArrow[static_cast<size_t>(CountPos)].get();
    SimplePool* pool = SimplePool::Instance(engine());
    engine::GameObject* arrow = pool ? pool->GetObjectForType(kArrowPoolName, false) : nullptr;
    if (!from || !arrow) {
        ++CountPos;
        return;
    }
    if (engine::Transform* first = arrow->transform().child(0)) {
        first->gameObject().setActive(true);
    }
    // Without a player the arrow flies to the right. A player 3 right and 4 up gives the direction
    // (0.6, 0.8) and an angle of about 53 degrees.
    const engine::Vec3 start = from->position();
    const engine::Vec3 target =
        locatePlayer(engine()).value_or(start + engine::Vec3{1.0f, 0.0f, 0.0f});
    engine::Vec2 d{target.x - start.x, target.y - start.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A target exactly on the firing point has no direction, and dividing by its zero length would
    // spoil the rotation and the force.
    d = len > 0.0f ? engine::Vec2{d.x / len, d.y / len} : engine::Vec2{1.0f, 0.0f};
    const float angle = std::atan2(d.y, d.x) * engine::kRad2Deg;
    arrow->transform().setPositionAndRotation(start, engine::Quat::fromZ(angle));

    if (auto* shot = arrow->getComponent<rotateArrow>()) {
        shot->setonStart();
        shot->setRigibody(gravityArrow);
        shot->AddforceArrow(d * Force);
    }
    playEffect(engine(), kShootClip, {});
    ++CountPos;
}

}  // namespace game
