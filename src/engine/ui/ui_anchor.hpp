#pragma once

#include "engine/scene/type_info.hpp"

namespace engine {

// Where content sits inside a rectangle: texts in their box, children in a layout group.
enum class UiAnchor {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};

// 0 left, 0.5 centre, 1 right.
inline float horizontalFactor(UiAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom.
inline float verticalFactor(UiAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine

RAGDRIVE_ENUM(engine::UiAnchor, {{"upperLeft", 0},
                                 {"upperCenter", 1},
                                 {"upperRight", 2},
                                 {"middleLeft", 3},
                                 {"middleCenter", 4},
                                 {"middleRight", 5},
                                 {"lowerLeft", 6},
                                 {"lowerCenter", 7},
                                 {"lowerRight", 8}})
