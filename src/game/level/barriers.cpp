/*
 * Moves a barrier between two positions on a timer, shoves what it hits while raised, and scores a
 * box that is knocked fast enough. BarrierBlack's update runs the cycle and sets isUp, which
 * onCollisionEnter reads to decide whether a hit pushes. WoodBoxSpecial checks its body's speed
 * during gameplay, then posts events and hands a completed goal to LevelGoalManager. Barrier gains
 * a body only when SetPhysic asks for one.
 */
#include "game/level/barriers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/core/event_bus.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/run/game_manager.hpp"

namespace game {

namespace {
engine::Vec3 blend(engine::Vec3 a, engine::Vec3 b, float t) {
    // The clamp stops a long frame from overshooting the target: on the way down, the default
    // speed gives 2.5 * 5 = 12.5, so t would pass 1 at any frame over 0.08 s.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
}  // namespace

void BarrierBlack::reflect(engine::TypeBuilder& b) {
    b.field("pos1", &BarrierBlack::pos1)
        .field("timeUp", &BarrierBlack::timeUp)
        .field("speed", &BarrierBlack::speed)
        .field("ForceUp", &BarrierBlack::ForceUp)
        .field("LayersSpecial", &BarrierBlack::LayersSpecial);
}

void BarrierBlack::start() {
    rigi = gameObject().getComponent<engine::Rigidbody2D>();
    box = gameObject().getComponent<engine::BoxCollider2D>();
    StartPos = transform().position();
}

void BarrierBlack::update() {
    const float dt = engine().time().deltaTime();
    // Each frame covers a share of the distance left, so the move slows as it nears its end. At
    // 0.02 s a frame and the default speed, that share is 5% going up and 25% going down.
    if (isUp && pos1) {
        transform().setPosition(blend(transform().position(), pos1->position(), speed * dt));
    } else if (!isUp) {
        transform().setPosition(blend(transform().position(), StartPos, speed * 5.0f * dt));
    }
    // With timeUp at 2.5 the barrier is down for about 2.5 s and up until 3.75 s. The order
    // matters: past 1.5 * timeUp this test still sets isUp, and the next one has to clear it
    // again.
    if (countTimeUp > timeUp) {
        isUp = true;
        upping = true;
    }
    if (countTimeUp > 1.5f * timeUp && upping) {
        isUp = false;
        upping = false;
        countTimeUp = 0.0f;
    }
    countTimeUp += dt;
}

void BarrierBlack::onCollisionEnter(const engine::Collision2D& collision) {
    if (!isUp || collision.contacts.empty() || !collision.otherObject) {
        return;
    }
    const float m = 2.0f * collision.relativeVelocity.length();
    const engine::Vec3 other = collision.otherObject->transform().position();
    // The push points from the first contact towards the other object's position, and its size
    // grows with the speed of the hit.
    engine::Vec2 d{other.x - collision.contacts.front().point.x,
                   other.y - collision.contacts.front().point.y};
    d = d.normalized();
    const bool limb = (LayersSpecial & (1 << collision.otherObject->layer())) != 0;
    if (!limb) {
        if (engine::Rigidbody2D* body = collision.otherRigidbody.get()) {
            // The old velocity is cleared so that it cannot cancel the push. A hit at speed 4
            // gives m = 8, so with ForceUp 15 the force is up to 120 sideways and 660 vertically.
            body->setVelocity({0.0f, 0.0f});
            body->addForce({m * d.x * ForceUp, m * d.y * 5.5f * ForceUp});
        }
        return;
    }
    // A stickman limb: the whole body is pushed, not the limb alone.
    GameManager* gm = GameManager::InstanceIfExist(engine());
    PlayerController* pc =
        gm && gm->Player ? gm->Player->getComponent<PlayerController>() : nullptr;
    if (pc) {
        pc->SetOffVelocity();
        pc->SetVerticalForce(m * ForceUp / 3.0f, {d.x, d.y, 0.0f});
    }
}

void Barrier::reflect(engine::TypeBuilder& b) {
    b.field("isPhysic", &Barrier::isPhysic);
}

void Barrier::SetPhysic(bool on) {
    // Passing false does nothing, and an object that already has a body keeps that body's own mass
    // and gravity.
    if (!on || gameObject().getComponent<engine::Rigidbody2D>()) {
        return;
    }
    auto& body = gameObject().addComponent<engine::Rigidbody2D>();
    body.setMass(1.0f);
    body.setGravityScale(1.0f);
}

void WoodBoxSpecial::reflect(engine::TypeBuilder& b) {
    b.field("isGoal", &WoodBoxSpecial::isGoal).field("Score", &WoodBoxSpecial::Score);
}

void WoodBoxSpecial::update() {
    if (isGoal) {
        return;
    }
    GameManager* gm = GameManager::InstanceIfExist(engine());
    if (!gm || gm->gameState() != GameState::gameplay) {
        return;
    }
    auto* body = gameObject().getComponent<engine::Rigidbody2D>();
    if (!body) {
        return;
    }
    const engine::Vec2 v = body->velocity();
    // Compares squared speed, so the limit is 10: a velocity of (6, 8) gives exactly 100 and
    // scores, while (6, 7) gives 85 and does not.
    if (v.x * v.x + v.y * v.y < 100.0f) {
        return;
    }
    engine::log::info("+1 stats");
    // Set before the events go out, since this flag is what keeps later updates from scoring the
    // box again.
    isGoal = true;
    PostEvent(*this, EventID::OnNoteRoadMap);
    PostEvent(*this, EventID::OnPostScore, EventParam(Score));
    LevelGoal own;
    own.progress = GoalProgress::completed;
    own.Stats.numStats = Score;
    LevelGoalManager::HandGoal(engine(), own, "WoodBoxSpecial");
}

}  // namespace game
