/*
 * Holds level objects that react to physics contacts: a ball that limbs can kick, goals that
 * score, a ring that changes colour and may set its visitor alight, and a glove that punches.
 * Contacts are filtered by layer or tag where it matters, and flags then limit repeats, since one
 * body can touch the same object many times. Goals report to LevelGoalManager and post score
 * events. A ball and a goal share the ball's isgoal flag, so one ball scores once even if it
 * passes several goals.
 */
#include "game/level/balls/ball_goals.hpp"

#include <algorithm>

#include "engine/assets/data_error.hpp"
#include "engine/assets/resources.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/level_fx.hpp"

namespace game {

void FootBall::reflect(engine::TypeBuilder& b) {
    b.field("Gravity", &FootBall::Gravity)
        .field("Dame", &FootBall::Dame)
        .field("_LayerMask", &FootBall::_LayerMask);
}

void FootBall::start() {
    rigi = getComponent<engine::Rigidbody2D>();
    if (rigi) {
        // The ball ignores gravity until its first kick, which switches on the configured value.
        rigi->setGravityScale(0.0f);
    }
}

void FootBall::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.otherObject.get();
    if (!rigi || !other || !PhysicsUtils::LayerIsInLayerMask(other->layer(), _LayerMask)) {
        return;
    }
    const engine::Time& clock = engine().time();
    // Several limbs can hit at the same moment, and only the first contact with the same frame and
    // time kicks. A later physics step within the frame may kick again if the clock time has moved
    // on.
    if (clock.frameCount() == lastKickFrame_ && clock.time() == lastKickTime_) {
        return;
    }
    const float sign = kickSign(transform().position().x, other->transform().position().x);
    // A ball already flying that way at a kick's speed is not kicked faster: the limbs keep
    // touching a ball they chase, and each kick added its speed to the last.
    const float kickSpeed = Dame * engine::Time::kBaseFixedStep / std::max(rigi->mass(), 1e-3f);
    // The threshold is the speed one kick adds: Dame 100 over a step of 0.02 on mass 2 gives 1.
    // With sign +1, a ball moving at -3 gives -3, below 1, so it is still kicked back. The floor
    // on the mass avoids a division by zero.
    if (sign * rigi->velocity().x >= kickSpeed) {
        return;
    }
    // Recorded only for a kick that is carried out, so a rejected contact does not block another
    // one in the same frame.
    lastKickFrame_ = clock.frameCount();
    lastKickTime_ = clock.time();
    ++kicks;
    rigi->setGravityScale(Gravity);
    rigi->addForce({sign * Dame, 0.0f});
}

void GoalKeeper::reflect(engine::TypeBuilder& b) {
    b.field("Rate", &GoalKeeper::Rate)
        .field("Score", &GoalKeeper::Score)
        .field("Point", &GoalKeeper::Point);
}

void GoalKeeper::start() {
    // Dividing by 0 would put infinities into the ball's velocity.
    if (!(Rate > 0.0f)) {
        engine::log::warn("GoalKeeper " + gameObject().name() + ": Rate " + std::to_string(Rate) +
                          " is not above 0; using 1");
        Rate = 1.0f;
    }
}

// Each keeper reacts to one ball only. An object tagged "Ball" without a FootBall component still
// scores, but cannot carry the isgoal mark to other keepers.
void GoalKeeper::onTriggerEnter(engine::Collider2D& other) {
    if (isChecked || other.gameObject().tag() != "Ball") {
        return;
    }
    isChecked = true;
    FootBall* ball = other.gameObject().getComponent<FootBall>();
    if (!ball || !ball->isgoal) {
        if (ball) {
            ball->isgoal = true;
        }
        ++goals;
        LevelGoalManager::CompleteGoal(engine(), Score, "GoalKeeper");
        PostEvent(*this, EventID::OnNoteRoadMap);
        PostEvent(*this, EventID::OnPostScore, EventParam(Score));
        const engine::Vec3 p = transform().position();
        RisingText::spawn(engine(), Point.get(), {p.x - 10.0f, p.y}, "Goal", 0.0f, 0.5f, 150);
    }
    // Applies even to a ball that has already scored elsewhere. A Rate of 4 turns a velocity of
    // (8, -2) into (2, -0.5); a Rate below 1 speeds the ball up.
    if (engine::Rigidbody2D* body = other.attachedRigidbody()) {
        body->setVelocity(body->velocity() / Rate);
    }
}

void basketball::reflect(engine::TypeBuilder& b) {
    b.field("numStar", &basketball::numStar);
}

// Scores when the player, not a ball, enters the trigger, and only the first time.
void basketball::onTriggerEnter(engine::Collider2D& other) {
    if (isGoal || other.gameObject().tag() != "Player") {
        return;
    }
    isGoal = true;
    PostEvent(*this, EventID::OnNoteRoadMap);
    PostEvent(*this, EventID::OnPostScore, EventParam(numStar));
    LevelGoalManager::CompleteGoal(engine(), numStar, "basketball");
}

void ClingFire::reflect(engine::TypeBuilder& b) {
    b.field("target", &ClingFire::target);
}

// Runs after the regular updates, so it picks up where the target ended this frame. Only the
// position is copied, and without a target the object stays where it is.
void ClingFire::lateUpdate() {
    if (target) {
        transform().setPosition(target->position());
    }
}

void ringScript::reflect(engine::TypeBuilder& b) {
    b.field("StartColor", &ringScript::StartColor)
        .field("EndColor", &ringScript::EndColor)
        .field("isFire", &ringScript::isFire)
        .field("MySprite", &ringScript::MySprite)
        .field("ListTransPrefParticle", &ringScript::ListTransPrefParticle)
        .field("PrefParticle", &ringScript::PrefParticle)
        .field("PrefLuaQuanhnguoi", &ringScript::PrefLuaQuanhnguoi)
        .field("Layer", &ringScript::Layer);
}

void ringScript::start() {
    if (!MySprite) {
        MySprite = getComponent<engine::SpriteRenderer>();
    }
    if (MySprite) {
        MySprite->setColor(StartColor);
    }
    isOver = false;
    if (!isFire || !PrefParticle) {
        return;
    }
    for (auto& marker : ListTransPrefParticle) {
        if (!marker) {
            continue;
        }
        try {
            engine().resources().instantiate(*PrefParticle, marker->position(), marker->rotation(),
                                             &transform());
        } catch (const engine::DataError& e) {
            engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
            // All markers use the same prefab, so one that fails to load would fail for each;
            // stopping logs the error once.
            return;
        }
    }
}

void ringScript::onCollisionEnter(const engine::Collision2D& collision) {
    if (engine::GameObject* other = collision.otherObject.get()) {
        touched(*other);
    }
}

void ringScript::onTriggerEnter(engine::Collider2D& other) {
    touched(other.gameObject());
}

// Shared by solid and trigger contacts; isOver lets whichever comes first win. The colour changes
// for any ring, the fire needs more conditions.
void ringScript::touched(engine::GameObject& other) {
    if (isOver || !PhysicsUtils::LayerIsInLayerMask(other.layer(), Layer)) {
        return;
    }
    isOver = true;
    if (MySprite) {
        MySprite->setColor(EndColor);
    }
    if (!isFire || !PrefLuaQuanhnguoi || !level_fx::playerController(engine())) {
        return;
    }
    try {
        engine::GameObject& fire =
            engine().resources().instantiate(*PrefLuaQuanhnguoi, other.transform().position(),
                                             engine::Quat::euler(-90.0f, 0.0f, 0.0f));
        // Without a ClingFire on the prefab, the flames stay at the point of contact until they
        // are destroyed.
        if (auto* cling = fire.getComponent<ClingFire>()) {
            cling->target = &other.transform();
        }
        engine().destroy(fire, kFireSeconds);
        ++fires;
    } catch (const engine::DataError& e) {
        engine::log::error(engine::formatDataError(e.file(), e.pointer(), e.message()));
    }
}

void GlovesScript::reflect(engine::TypeBuilder& b) {
    b.method("timecheckzone", &GlovesScript::timecheckzone);
}

void GlovesScript::start() {
    Anim = gameObject().getComponentInChildren<engine::Animator>(true);
}

void GlovesScript::onTriggerEnter(engine::Collider2D& /*other*/) {
    isZone = true;
    // isZone is updated before this test, so presence is tracked even while the glove is waiting
    // to rearm.
    if (CheckZone) {
        return;
    }
    CheckZone = true;
    ++punches;
    if (Anim) {
        Anim->setTrigger("KnockOut");
    }
    // The method is given by name, so this string must match the one registered in reflect().
    invoke("timecheckzone", kRearm);
}

// When one of two overlapping bodies leaves, the exit clears isZone; the body still inside sets it
// again here.
void GlovesScript::onTriggerStay(engine::Collider2D& /*other*/) {
    isZone = true;
}

void GlovesScript::onTriggerExit(engine::Collider2D& /*other*/) {
    isZone = false;
}

}  // namespace game
