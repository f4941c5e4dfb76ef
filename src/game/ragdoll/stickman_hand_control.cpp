#include "game/ragdoll/stickman_hand_control.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/core/physics_utils.hpp"

namespace game {

namespace {

// A hinge from `hand` to `body` that keeps the two where they are now.
engine::HingeJoint2D& makeGrip(engine::GameObject& hand, engine::Rigidbody2D* body, float limit) {
    auto& joint = hand.addComponent<engine::HingeJoint2D>();
    // Configured automatically once, when connected, so the connected anchor lands under the
    // hand; then frozen so later rebuilds do not move it.
    joint.setAutoConfigureConnectedAnchor(true);
    joint.setConnectedBody(body);
    joint.setAutoConfigureConnectedAnchor(false);
    joint.setBreakForce(limit);
    joint.setBreakTorque(limit);
    return joint;
}

}  // namespace

void StickmanhandControl::reflect(engine::TypeBuilder& b) {
    b.field("breakForce", &StickmanhandControl::breakForce);
}

void StickmanhandControl::SetIsGrabMobile(engine::Rigidbody2D* RigiGrab, bool /*state*/) {
    // Without a body the hinge would pin the hand to the world and hang the stickman in the air.
    if (!RigiGrab) {
        engine::log::warn("StickmanhandControl: nothing to grip on " + gameObject().name());
        return;
    }
    engine::HingeJoint2D& joint = makeGrip(gameObject(), RigiGrab, breakForce);
    hin = &joint;
    grips_.emplace_back(&joint);
}

void StickmanhandControl::SetIsGrabMobile() {
    if (!hin) {
        return;
    }
    hin->setEnabled(false);
    hin->setConnectedBody(nullptr);
}

bool StickmanhandControl::ownsJoint(const engine::Joint2D& joint) const {
    return std::any_of(grips_.begin(), grips_.end(),
                       [&](const auto& grip) { return grip.get() == &joint; });
}

void StickmanHandGrabRocket::reflect(engine::TypeBuilder& b) {
    b.field("layers", &StickmanHandGrabRocket::layers);
}

void StickmanHandGrabRocket::onTriggerEnter(engine::Collider2D& other) {
    if (grabed || !PhysicsUtils::LayerIsInLayerMask(other.gameObject().layer(), layers)) {
        return;
    }
    grabed = true;
    SetIsGrabMobile(other.attachedRigidbody());
}

void StickmanHandGrabRocket::SetIsGrabMobile(engine::Rigidbody2D* RigiGrab) {
    if (!RigiGrab) {
        return;
    }
    makeGrip(gameObject(), RigiGrab, kRocketGripLimit);
}

void StickmanControlMotor::reflect(engine::TypeBuilder& b) {
    b.field("Hands", &StickmanControlMotor::Hands);
}

void StickmanControlMotor::setHingleJoin2d(bool isOff) {
    for (auto& hand : Hands) {
        if (!hand) {
            continue;
        }
        if (auto* joint = hand->getComponent<engine::HingeJoint2D>()) {
            joint->setEnabled(isOff);
        }
    }
}

}  // namespace game
