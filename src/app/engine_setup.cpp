#include "app/engine_setup.hpp"

#include <nlohmann/json.hpp>

#include "engine/anim/anim_module.hpp"
#include "engine/audio/sound_manager.hpp"
#include "engine/camera/camera_module.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_assets.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/game_types.hpp"
#include "game/settings/game_settings.hpp"

namespace app {

void setUpEngine(engine::Engine& e) {
    game::registerGameTypes(e);
    engine::registerRenderTypes(e.types());
    engine::addSpriteLoader(e.resources());
    engine::SoundManager::install(e);
    engine::installUi(e);
    // Labels show the chosen language; the report gains the "settings" section.
    game::settings::startSettings(e);
    // Every button plays the one click sound.
    engine::UiSystem::of(e).setClickSound([&e] {
        if (auto* sounds = e.module<engine::SoundManager>()) {
            sounds->playEffect("click");
        }
    });
    // Camera before animators before particles: the order they advance in each frame.
    engine::CameraModule::install(e);
    engine::AnimationModule::install(e);
    engine::ParticleModule::install(e);
    // The scenes of the run in the order they opened, the first one included.
    e.setReportSection("scene_log",
                       [&e](nlohmann::json& out) { out = e.scenes().activationLog(); });
}

}  // namespace app
