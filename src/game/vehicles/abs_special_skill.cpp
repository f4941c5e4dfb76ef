/*
 * Registers a pure virtual method, so calls by name reach the subclass's override.
 */
#include "game/vehicles/abs_special_skill.hpp"

namespace game {

void AbsSpecialSkill::reflect(engine::TypeBuilder& b) {
    b.method("SpecialSkill", &AbsSpecialSkill::SpecialSkill);
}

}  // namespace game
