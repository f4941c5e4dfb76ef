/*
 * Moves a shark between wandering inside a rectangle and chasing a body from the water's list, and
 * lets its jaws break the chase off. Each update() runs the current state, then the timer that
 * renews the wander goal, then the search, so a target claimed now is first chased in the next
 * frame. Both states move through blendTo(), while the jaws call Bitten() on their parent shark to
 * start a timed retreat.
 */
#include "game/level/water/shark.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/level_fx.hpp"
#include "game/level/water/water.hpp"

namespace game {

void SharkMovement::reflect(engine::TypeBuilder& b) {
    b.field("wander", &SharkMovement::wander)
        .field("attack", &SharkMovement::attack)
        .field("dead", &SharkMovement::dead)
        .field("MinX", &SharkMovement::MinX)
        .field("MaxX", &SharkMovement::MaxX)
        .field("MinY", &SharkMovement::MinY)
        .field("MaxY", &SharkMovement::MaxY)
        .field("isright", &SharkMovement::isright)
        .field("speed", &SharkMovement::speed)
        .field("timeWander", &SharkMovement::timeWander);
}

void SharkMovement::start() {
    if (engine::GameObject* water = engine().findWithTag("Water")) {
        waterController = water->getComponent<Water2DController>();
    }
    skeletonAnim = gameObject().getComponentInChildren<engine::SkeletonAnimation>(true);
    newGoal();
}

void SharkMovement::newGoal() {
    engine::Random& rnd = engine().random();
    XTarget = rnd.range(MinX, MaxX);
    YTarget = rnd.range(MinY, MaxY);
}

void SharkMovement::play(const std::string& name) {
    if (skeletonAnim) {
        skeletonAnim->setAnimation(name, true);
    }
}

void SharkMovement::blendTo(engine::Vec3 to, float lo, float hi) {
    const float r = engine().random().range(std::min(lo, hi), std::max(lo, hi));
    const float t = std::min(engine().time().deltaTime() * r, 1.0f);
    const engine::Vec3 p = transform().position();
    transform().setPosition(p + (to - p) * t);
}

void SharkMovement::update() {
    if (State == SharkState::TargetIsFound) {
        if (inside(transform().position())) {
            SharkFoundedTatget();
        } else {
            // Outside the rectangle, its edges included, the chase is dropped. State is tested
            // again just below, so wandering begins in this same frame.
            Idle = false;
            CanFinding = false;
            Canflip = true;
            Wander = true;
            State = SharkState::Wander;
        }
    }
    if (State == SharkState::Wander) {
        Wander = true;
        SharkWander();
    }
    // SharkFoundedTatget() clears Wander, so this timer stands still during a chase.
    if (Wander && !Idle) {
        if (CountTimeWander > timeWander) {
            newGoal();
            CountTimeWander = 0.0f;
        } else {
            CountTimeWander += engine().time().deltaTime();
        }
    }
    if (CanFinding) {
        SharkFindingTargets();
    }
}

void SharkMovement::SharkFindingTargets() {
    if (!waterController) {
        return;
    }
    targs = waterController->getTarget();
    if (targs.empty()) {
        return;
    }
    rd = engine().random().range(0, static_cast<int>(targs.size()));
    engine::GameObject* candidate = targs[static_cast<size_t>(rd)].get();
    // A body already marked, even by this shark, is passed over. There is one draw a frame, so the
    // next try waits for the next update().
    if (!candidate || candidate->getComponent<SharkID>()) {
        return;
    }
    candidate->addComponent<SharkID>();
    State = SharkState::TargetIsFound;
    Target = candidate;
}

void SharkMovement::SharkWander() {
    isWandering = true;
    play(wander);
    isright = XTarget > transform().position().x;
    flip();
    transform().setRotation(engine::Quat::identity());
    blendTo({XTarget, YTarget, 1.0f}, kWanderRate, speed);
}

void SharkMovement::SharkFoundedTatget() {
    Idle = false;
    Wander = false;
    play(attack);
    if (!Target) {
        return;
    }
    const engine::Vec3 t = Target->transform().position();
    isright = t.x > transform().position().x;
    if (Canflip) {
        flip();
    }
    blendTo({t.x, t.y, 1.0f}, kChaseRate, speed);
}

void SharkMovement::flip() {
    engine::Vec3 s = transform().localScale();
    if ((s.x > 0.0f) != isright) {
        s.x = -s.x;
        s.z = 1.0f;
        transform().setLocalScale(s);
    }
}

void SharkMovement::Bitten() {
    ++bites;
    Canflip = false;
    startCoroutine(retreat());
}

engine::Routine SharkMovement::retreat() {
    // With the search off, update() cannot claim a target and leave Wander during the wait.
    // Canflip gates only the chase, so the shark still turns while it swims off.
    CanFinding = false;
    Canflip = false;
    Idle = false;
    Wander = true;
    State = SharkState::Wander;
    co_await engine::waitRealtime(kRetreat);
    CanFinding = true;
    Canflip = true;
}

void SharkHeadController::reflect(engine::TypeBuilder& b) {
    b.field("layers", &SharkHeadController::layers);
}

void SharkHeadController::start() {
    sharkMove = gameObject().getComponentInParent<SharkMovement>();
}

void SharkHeadController::onTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& bitten = other.gameObject();
    if (!PhysicsUtils::LayerIsInLayerMask(bitten.layer(), layers)) {
        return;
    }
    level_fx::playScream(engine());
    level_fx::playSound(engine(), "bone-crack");
    const engine::Vec3 p = bitten.transform().position();
    // The angle is the direction of the bite's position from the world origin, so a bite at (3, 3)
    // gives 45 degrees.
    level_fx::showPooled(engine(), "Blood", {p.x, p.y}, std::atan2(p.y, p.x) * engine::kRad2Deg);
    if (auto* hinge = bitten.getComponent<engine::HingeJoint2D>()) {
        hinge->setEnabled(false);
        if (sharkMove) {
            ++sharkMove->limbsTorn;
        }
    }
    if (sharkMove) {
        sharkMove->Bitten();
    }
}

}  // namespace game
