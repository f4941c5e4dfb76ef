/*
 * Pushes bodies inside a trigger zone with a constant force. MyDirec is turned into the unit
 * vector Dir on start and on every update, and the stay callback applies Dir times speed.
 */
#include "game/level/hazards/winds.hpp"

#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

void windsScript::reflect(engine::TypeBuilder& b) {
    b.field("MyDirec", &windsScript::MyDirec).field("speed", &windsScript::speed);
}

engine::Vec2 windsScript::directionOf(Direction d) {
    switch (d) {
        case Direction::up:
            return {0.0f, 1.0f};
        case Direction::down:
            return {0.0f, -1.0f};
        case Direction::left:
            return {-1.0f, 0.0f};
        default:
            return {1.0f, 0.0f};
    }
}

void windsScript::start() {
    Dir = directionOf(MyDirec);
}

void windsScript::update() {
    // Refreshed so that a change of MyDirec takes effect while running; a value written straight
    // to Dir is overwritten here.
    Dir = directionOf(MyDirec);
}

void windsScript::onTriggerStay(engine::Collider2D& other) {
    if (engine::Rigidbody2D* body = other.attachedRigidbody()) {
        body->addForce(Dir * speed);
    }
}

}  // namespace game
