#pragma once
// A headless renderer with the interface canvas on it, as the app adds one to its engine.

#include <memory>

#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"

namespace test_support {

// `drawing` off for runs that keep no picture (see Renderer::setDrawing).
inline engine::Renderer& addHeadlessRenderer(engine::Engine& engine, bool drawing) {
    auto owned = engine::Renderer::createHeadless(engine);
    engine::Renderer& renderer = *owned;
    renderer.setDrawing(drawing);
    engine.addModule(std::move(owned));
    renderer.addScreenLayer(&engine::UiSystem::of(engine));
    return renderer;
}

}  // namespace test_support
