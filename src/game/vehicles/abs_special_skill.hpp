#pragma once

#include "engine/scene/component.hpp"

namespace game {

// The special skill a vehicle carries; the run controller fires it from the HUD button.
class AbsSpecialSkill : public engine::Component {
    RAGDRIVE_TYPE(AbsSpecialSkill, engine::Component)

public:
    // Registers "SpecialSkill" for calls by name; subclasses call it from their reflect.
    static void reflect(engine::TypeBuilder& b);

    virtual void SpecialSkill() = 0;
    // Whether a press now would really fire: the run controller counts a tank shot only then.
    virtual bool CanFire() const { return true; }
};

}  // namespace game
