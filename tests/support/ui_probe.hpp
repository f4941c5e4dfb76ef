#pragma once
// Finding and tapping a widget on the 1280x720 screen as a player's pointer would.

#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/input/pointer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace test_support {

// The centre of the first screen point whose topmost target lies under `name`.
inline std::optional<engine::Vec2> pointOn(engine::Engine& engine, const std::string& name) {
    auto& ui = engine::UiSystem::of(engine);
    ui.layout();
    for (float y = 2; y < 720; y += 4) {
        for (float x = 2; x < 1280; x += 4) {
            engine::GameObject* hit = ui.raycast({x, y});
            for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t;
                 t = t->parent()) {
                if (t->gameObject().name() == name) {
                    return engine::Vec2{x + 6, y + 6};
                }
            }
        }
    }
    return std::nullopt;
}

// A tap as the window delivers it: down and up between two frames.
inline void tap(engine::Engine& engine, engine::Vec2 at) {
    engine.pointer().push({engine::PointerEvent::Kind::move, at, 0});
    engine.pointer().push({engine::PointerEvent::Kind::down, at, 0});
    engine.pointer().push({engine::PointerEvent::Kind::up, at, 0});
}

}  // namespace test_support
