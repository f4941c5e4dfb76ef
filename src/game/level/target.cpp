/*
 * Handles hits on the boards of a target. Each hit by a body on an accepted layer is counted and
 * posts the mission stage and the score; the first one per target also shows the rising text and
 * completes the goal. The boards share that first-hit flag through their parent. Every such hit
 * then pins the stickman.
 */
#include "game/level/target.hpp"

#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/core/event_bus.hpp"
#include "game/core/physics_utils.hpp"
#include "game/level/goals/level_goal_manager.hpp"
#include "game/level/level_fx.hpp"
#include "game/ragdoll/player_controller.hpp"

namespace game {

void TargetScript::reflect(engine::TypeBuilder& b) {
    b.field("road", &TargetScript::road);
}

void TargetChildScript::reflect(engine::TypeBuilder& b) {
    b.field("Score", &TargetChildScript::Score)
        .field("nameTarget", &TargetChildScript::nameTarget)
        .field("point", &TargetChildScript::point)
        .field("_LayerCollision", &TargetChildScript::_LayerCollision);
}

void TargetChildScript::start() {
    tg = gameObject().getComponentInParent<TargetScript>();
    _hingle2d = getComponent<engine::HingeJoint2D>();
}

void TargetChildScript::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.otherObject.get();
    if (!other || !PhysicsUtils::LayerIsInLayerMask(other->layer(), _LayerCollision)) {
        return;
    }
    engine::log::debug("zooo de");
    // Something without a rigid body is ignored before the count, as there would be nothing to
    // pin.
    engine::Rigidbody2D* body = collision.otherRigidbody.get();
    if (!body) {
        return;
    }
    ++hits;
    const RoadType road = tg ? tg->road : RoadType::Ms1Cpl;
    PostEvent(*this, EventID::OnNoteRoadMap, EventParam(road));
    PostEvent(*this, EventID::OnPostScore, EventParam(Score));
    // The flag sits on the parent, so hitting two boards of 50 posts the score twice but shows "+
    // 50" once. A board without a parent target never gets here.
    if (tg && !tg->isTargeted) {
        engine::log::debug("cong score de may oi" + std::to_string(Score));
        const engine::Vec3 p = tg->transform().position();
        RisingText::spawn(engine(), point.get(), {p.x, p.y}, "+ " + std::to_string(Score), 0.15f,
                          2.0f, 100);
        tg->isTargeted = true;
        LevelGoalManager::CompleteGoal(engine(), Score, "TargetChildScript");
    }
    // The body that struck is frozen first; then the whole stickman loses speed and gravity and
    // turns kinematic, so his other limbs cannot drag him off.
    body->setFreezeAll(true);
    if (PlayerController* ctrl = level_fx::playerController(engine())) {
        ctrl->setvelocity({});
        ctrl->SetAllRigibody(0.0f);
        ctrl->setIsKillnematicAll(true);
    }
}

}  // namespace game
