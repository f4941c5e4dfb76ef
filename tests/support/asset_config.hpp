#pragma once

#include "engine/engine.hpp"

namespace test_support {

// An engine configuration over the shipped assets, otherwise the defaults (headless, 60 frames
// a second).
inline engine::EngineConfig assetConfig() {
    engine::EngineConfig c;
    c.assetRoot = RAGDRIVE_ASSET_DIR;
    return c;
}

}  // namespace test_support
