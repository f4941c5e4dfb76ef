/*
 * Resets the stickman's joint pivots to fixed local positions at start, and turns the body into a
 * riding pose while stateGrab is set. StickmanGrabRocketController raises or drops that flag
 * through its reference, and update does the turning frame by frame, then clears the flag once the
 * root is upright.
 */
#include "game/ragdoll/stickman_control_rotate.hpp"

#include "engine/engine.hpp"
#include "game/ragdoll/player_controller.hpp"
#include "game/ragdoll/stickman_player.hpp"

namespace game {

namespace {

void place(const engine::Ref<engine::Transform>& t, engine::Vec3 p) {
    if (t) {
        t->setLocalPosition(p);
    }
}

void placeAll(const std::vector<engine::Ref<engine::Transform>>& ts, engine::Vec3 p) {
    for (const auto& t : ts) {
        place(t, p);
    }
}

// rotateTowards moves by at most step and stops at the target, so repeated calls settle there
// without overshooting.
void turnLocal(const std::vector<engine::Ref<engine::Transform>>& ts, engine::Quat to, float step) {
    for (const auto& t : ts) {
        if (t) {
            t->setLocalRotation(engine::Quat::rotateTowards(t->localRotation(), to, step));
        }
    }
}

}  // namespace

void StickmanControlRotate::reflect(engine::TypeBuilder& b) {
    b.field("BodyTop", &StickmanControlRotate::BodyTop);
    b.field("Neck", &StickmanControlRotate::Neck);
    b.field("Head", &StickmanControlRotate::Head);
    b.field("H1", &StickmanControlRotate::H1);
    b.field("H2", &StickmanControlRotate::H2);
    b.field("H3", &StickmanControlRotate::H3);
    b.field("L", &StickmanControlRotate::L);
    b.field("L2", &StickmanControlRotate::L2);
    b.field("IT", &StickmanControlRotate::IT);
    b.field("speedrt", &StickmanControlRotate::speedrt);
    b.method("setTranFormStickman", &StickmanControlRotate::setTranFormStickman);
}

void StickmanControlRotate::start() {
    p = getComponent<PlayerController>();
    stick = getComponent<StickmanPlayer>();
    setTranFormStickman();
}

// Moves positions only; rotations stay as they are. One list can serve both sides because the left
// and right constants match: HL2 and HR2 are both (0, 2.7, 0).
void StickmanControlRotate::setTranFormStickman() {
    using Pos = StickmanPlayerInfoPositonCpn;
    place(BodyTop, Pos::bodyTopPos);
    place(Neck, Pos::Neck);
    place(Head, Pos::head);
    placeAll(H1, Pos::HL1);
    placeAll(H2, Pos::HL2);
    placeAll(H3, Pos::Hand1);
    placeAll(L, Pos::LL1);
    placeAll(L2, Pos::LL2);
    placeAll(IT, Pos::LIT);
}

void StickmanControlRotate::update() {
    if (!stateGrab) {
        return;
    }
    // Scaling by frame time keeps the turning rate independent of frame rate: 500 with a 0.02 s
    // frame gives a step of 10.
    const float step = speedrt * engine().time().deltaTime();
    const engine::Quat none = engine::Quat::identity();
    // The root turns in world space, so it ends upright whatever its parent's rotation; the limbs
    // below turn relative to their parents.
    transform().setRotation(engine::Quat::rotateTowards(transform().rotation(), none, step));
    turnLocal(H1, none, step);
    turnLocal(H2, none, step);
    turnLocal(L, engine::Quat::fromZ(180.0f), step);
    turnLocal(L2, none, step);
    // The root's angle alone decides when the pose ends.
    if (engine::Quat::angle(transform().rotation(), none) <= engine::kEpsilon) {
        stateGrab = false;
    }
}

void StickmanGrabRocketController::reflect(engine::TypeBuilder& b) {
    b.field("stickmanControl", &StickmanGrabRocketController::stickmanControl);
}

void StickmanGrabRocketController::start() {
    // A reference set in data takes precedence over the component on the same object.
    if (!stickmanControl) {
        stickmanControl = getComponent<StickmanControlRotate>();
    }
}

// Passing false partway leaves the pose at the angles reached so far.
void StickmanGrabRocketController::SetStateGrab(bool v) {
    if (stickmanControl) {
        stickmanControl->stateGrab = v;
    }
}

}  // namespace game
