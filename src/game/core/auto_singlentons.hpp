#pragma once

#include "engine/engine.hpp"

namespace game {

// Name of the kept object every auto-created singleton hangs under.
inline constexpr const char* kAutoSinglentonsName = "AutoSinglentons";

// The shared parent of auto-created singletons: found by name, or created and kept across
// scene loads. The core marks itself closing when this root goes, which happens first when the
// engine is torn down (the root is among the first objects made).
engine::Transform& autocreateRoot(engine::Engine& engine);

// Watches the shared root: at application quit or teardown the core stops auto-creating.
class CoreLifetime final : public engine::Component {
    RAGDRIVE_TYPE(CoreLifetime, engine::Component)

public:
    void onApplicationQuit() override;
    void onDestroy() override;
};

}  // namespace game
