/*
 * Turns a vehicle's attached pieces into physics bodies and throws them. A crash strength picks
 * the grade lists to empty, each piece gets a collider, a body and a push, and a coroutine later
 * moves it to the broken layer. The push is Dir times rd, both rewritten before use according to
 * whether the start-screen drive is running.
 */
#include "game/vehicles/carbroken_controller.hpp"

#include <cmath>

#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

namespace {

// Unit vector along `v`; zero for a zero (or non-finite) vector.
engine::Vec2 normalizedOrZero(engine::Vec2 v) {
    // (3, 4) has length 5 and gives (0.6, 0.8). The negated test below also catches NaN, and the
    // finite test catches squares that overflow, so no division yields a broken force.
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (!(len > 0.0f) || !std::isfinite(len)) {
        return {};
    }
    return {v.x / len, v.y / len};
}

engine::Rigidbody2D& ensureBody(engine::GameObject& piece) {
    if (auto* body = piece.getComponent<engine::Rigidbody2D>()) {
        return *body;
    }
    return piece.addComponent<engine::Rigidbody2D>();
}

void ensureCollider(engine::GameObject& piece) {
    if (!piece.getComponent<engine::Collider2D>()) {
        piece.addComponent<engine::PolygonCollider2D>();
    }
}

}  // namespace

void CarbrokenController::reflect(engine::TypeBuilder& b) {
    using C = CarbrokenController;
    b.field("ListSpecial", &C::ListSpecial)
        .field("ListObjectNormalDame", &C::ListObjectNormalDame)
        .field("ListObjectNormalDame1", &C::ListObjectNormalDame1)
        .field("ListObjectNormalDame2", &C::ListObjectNormalDame2)
        .field("Gravity", &C::Gravity)
        .field("Dir", &C::Dir)
        .field("rd", &C::rd)
        .field("DameNomarl1", &C::DameNomarl1)
        .field("DameNormal2", &C::DameNormal2)
        .method("BrokenObjectSpecial", &C::BrokenObjectSpecial)
        .method("SetLayerSpecial", &C::SetLayerSpecial)
        .method("Normal", &C::Normal)
        .method("Normal1", &C::Normal1)
        .method("Normal2", &C::Normal2);
}

// An injected link wins. Otherwise the scene link is built on first use and kept for later calls.
bool CarbrokenController::inMenu() {
    if (runLink_) {
        return runLink_->isInMenu();
    }
    if (!sceneLink_) {
        sceneLink_ = makeSceneCarRunLink(engine());
    }
    return sceneLink_->isInMenu();
}

// The grades add up. With the defaults 100 and 300, a force of 50 throws the first list only, 150
// adds the second list and the special parts, and 300 adds the third list too.
void CarbrokenController::isBroken(engine::Vec2 Direc, float Force) {
    Dir = Direc;
    if (Force < DameNomarl1) {
        Normal();
        return;
    }
    Normal();
    Normal1();
    if (Force >= DameNormal2) {
        Normal2();
    }
    BrokenObjectSpecial();
}

// Runs once per piece, so in play every piece gets its own random strength while Dir stays as the
// crash set it. In the menu both are fixed and the crash direction is overwritten.
void CarbrokenController::checkDir() {
    if (inMenu()) {
        Dir = {1.0f, 1.0f};
        rd = 850.0f;
    } else {
        rd = engine().random().range(250.0f, 1000.0f);
    }
}

// Runs once per call of BrokenObjectSpecial, so all special parts of one break-up share the same
// strength.
void CarbrokenController::checkDir2() {
    if (inMenu()) {
        Dir = {1.0f, 1.0f};
        rd = 1500.0f;
    } else {
        rd = engine().random().range(0.0f, 5.0f);
    }
}

void CarbrokenController::Normal() {
    breakList(ListObjectNormalDame);
}

void CarbrokenController::Normal1() {
    breakList(ListObjectNormalDame1);
}

void CarbrokenController::Normal2() {
    breakList(ListObjectNormalDame2);
}

void CarbrokenController::breakList(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& ref : list) {
        engine::GameObject* piece = ref.get();
        if (!piece) {
            continue;
        }
        checkDir();
        // An existing collider or body is kept; only what is missing is added.
        ensureCollider(*piece);
        engine::Rigidbody2D& body = ensureBody(*piece);
        body.setGravityScale(Gravity);
        throwPiece(*piece, normalizedOrZero(Dir) * rd);
        // The coroutine holds a Ref rather than a pointer, because the piece may be destroyed
        // during the delay.
        startCoroutine(moveToBrokenLayer(engine::Ref<engine::GameObject>(piece)));
    }
    // A piece breaks off at most once.
    list.clear();
}

void CarbrokenController::BrokenObjectSpecial() {
    checkDir2();
    // In play `Dir` carries the crash strength (hundreds), so the trim's push of at most 5 is
    // taken along its direction only; unscaled it would shoot 25 g parts off at hundreds of
    // units per second.
    const engine::Vec2 along = inMenu() ? Dir : normalizedOrZero(Dir);
    for (auto& ref : ListSpecial) {
        engine::GameObject* part = ref.get();
        // A body marks a part as already thrown. This list is not cleared, so the check is what
        // makes repeated calls within one crash harmless.
        if (!part || part->getComponent<engine::Rigidbody2D>()) {
            continue;
        }
        auto& body = part->addComponent<engine::Rigidbody2D>();
        body.setUseAutoMass(false);
        body.setMass(kSpecialMass);
        body.setGravityScale(kSpecialGravity);
        throwPiece(*part, along * rd);
    }
}

void CarbrokenController::throwPiece(engine::GameObject& piece, engine::Vec2 force) {
    // A loose piece leaves the vehicle's hierarchy so that the body no longer carries it.
    piece.transform().setParent(nullptr, true);
    if (auto* body = piece.getComponent<engine::Rigidbody2D>()) {
        body->addForce(force);
    }
    // Counted even if no body was found to push; SimpleCarController::lostPieces reads this total.
    ++brokenPieces_;
}

engine::Routine CarbrokenController::moveToBrokenLayer(engine::Ref<engine::GameObject> piece) {
    co_await engine::waitSeconds(kBrokenLayerDelay);
    if (piece) {
        piece->setLayer(kBrokenLayer);
    }
}

void CarbrokenController::SetLayerSpecial() {
    for (auto& ref : ListSpecial) {
        if (engine::GameObject* part = ref.get()) {
            ensureCollider(*part);
            part->setLayer(kSpecialLayer);
        }
    }
}

}  // namespace game
