#pragma once

#include "engine/engine.hpp"

namespace game {

// Keeps its scene object alive across scene loads.
class DondestroyOnLoadScipt final : public engine::Component {
    RAGDRIVE_TYPE(DondestroyOnLoadScipt, engine::Component)

public:
    void start() override { engine().dontDestroyOnLoad(gameObject()); }
};

}  // namespace game
