#pragma once

#include <string>
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/assets/asset.hpp"
#include "engine/assets/data_error.hpp"
#include "engine/base/math.hpp"

namespace engine {

// One stop of a cinematic: travel there in `moveTime` seconds with `ease`, then stay
// `holdTime` seconds. A named target object, when found at play time, replaces `position`.
// A positive `size` zooms to it during the travel.
struct CinematicPoint {
    RAGDRIVE_RECORD(CinematicPoint)

    Vec2 position;
    std::string target;
    float moveTime = 1.0f;
    float holdTime = 1.0f;
    EaseType ease = EaseType::easeInOut;
    float size = 0.0f;

    static void reflect(TypeBuilder& b);
};

// A scripted camera path, as a data asset (type "CinematicSequence") or inline in a
// cinematics component. After the last hold the camera travels back to its follow point in
// `returnTime` seconds.
class CinematicSequence : public Asset {
    RAGDRIVE_TYPE(CinematicSequence, Asset)
public:
    std::vector<CinematicPoint> points;
    float returnTime = 1.0f;
    EaseType returnEase = EaseType::easeInOut;

    static void reflect(TypeBuilder& b);

    // Reads the asset's fields object (the "fields" of its data file). Throws DataError
    // naming `file` and the JSON path of the first bad value.
    static CinematicSequence fromJson(const Json& fields, const std::string& file);
};

}  // namespace engine
