#pragma once
// Engines as the runner makes them, and the golden crash script, for the benchmarks.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/data_attach.hpp"
#include "app/engine_setup.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/pref_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/core/core_state.hpp"

namespace bench {

// The value at fraction p (0..1) of the sorted samples; 0 for none.
inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

// Game types, sound, interface and a headless renderer (drawing only when asked, as in a run
// with screenshots). A returning player: LV0's first-visit preview would hold the scripted gas.
inline std::unique_ptr<engine::Engine> openScene(const std::string& scene, bool drawing) {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    auto e = std::make_unique<engine::Engine>(c);
    app::setUpEngine(*e);
    app::attachData(*e);
    auto renderer = engine::Renderer::createHeadless(*e);
    renderer->setDrawing(drawing);
    renderer->addScreenLayer(&engine::UiSystem::of(*e));
    e->addModule(std::move(renderer));
    game::startCore(*e);
    e->prefs().setInt("CameraCenimatic_3", 1);
    e->scenes().switchNow(scene);
    return e;
}

// The golden crash script: gas from 0.5 s, aim from 1.0 s to 1.2 s.
inline void crashFrame(engine::Engine& e, int frame) {
    if (frame == 30) {
        e.input().press("gas");
    } else if (frame == 60) {
        e.input().press("Direc");
    } else if (frame == 72) {
        e.input().release("Direc");
    }
    e.frame();
}

}  // namespace bench
