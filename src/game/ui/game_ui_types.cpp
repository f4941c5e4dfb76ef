/*
 * Adds the game's interface components, the special-skill button among them, to the engine's type
 * registry, so a caller needs none of their headers.
 */
#include "game/ui/game_ui_types.hpp"

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "game/ui/fade_alpha.hpp"
#include "game/ui/ui_btn_special_skill.hpp"
#include "game/ui/ui_fader.hpp"
#include "game/ui/ui_loading.hpp"

namespace game {

void registerGameUiTypes(engine::Engine& engine) {
    engine.types().add<UIFader>();
    engine.types().add<FadeAlpha>();
    engine.types().add<UILoading>();
    engine.types().add<UIBtnSpecialSkill>();
}

}  // namespace game
