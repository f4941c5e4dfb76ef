#include "app/engine_setup.hpp"

#include "engine/audio/sound_manager.hpp"
#include "engine/engine.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/game_types.hpp"

namespace app {

void setUpEngine(engine::Engine& e) {
    game::registerGameTypes(e);
    engine::SoundManager::install(e);
    engine::installUi(e);
}

}  // namespace app
