#pragma once

#include "engine/engine.hpp"

namespace game {

// Placed in scenes; has no behaviour.
class ClearData final : public engine::Component {
    RAGDRIVE_TYPE(ClearData, engine::Component)
};

}  // namespace game
