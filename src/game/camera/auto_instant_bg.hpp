#pragma once

#include "engine/assets/asset.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/scene/component.hpp"

namespace game {

// City and camp backdrops: scatters grey copies of a template (blocks, far buildings) over a
// rectangle of the world once, when the scene starts. Roughly 4 cells in 10 of a 10-14 m grid
// get one copy, at a random spot in the cell, in a random grey at a random size.
class AutoInstantBG final : public engine::Component {
    RAGDRIVE_TYPE(AutoInstantBG, engine::Component)

public:
    static void reflect(engine::TypeBuilder& b);

    void start() override;

    engine::AssetRef<engine::Prefab> pref;
    int Minx = 0;
    int Maxx = 100;
    int Miny = 0;
    int Maxy = 100;
};

}  // namespace game
