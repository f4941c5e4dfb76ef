#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/data_error.hpp"
#include "engine/base/math.hpp"

namespace engine {

// A bone's rest pose relative to its parent bone (or the skeleton's object for a root).
struct BoneData {
    RAGDRIVE_RECORD(BoneData)

    std::string name;
    std::string parent;  // "" for a root bone
    Vec2 position;
    float rotation = 0.0f;  // degrees
    Vec2 scale{1, 1};

    static void reflect(TypeBuilder& b);
};

struct RotateKey {
    RAGDRIVE_RECORD(RotateKey)

    float time = 0.0f;
    float angle = 0.0f;  // degrees added to the rest rotation

    static void reflect(TypeBuilder& b);
};

struct TranslateKey {
    RAGDRIVE_RECORD(TranslateKey)

    float time = 0.0f;
    Vec2 offset;  // added to the rest position

    static void reflect(TypeBuilder& b);
};

// The keys of one bone in one animation; keys are linear between them and hold at the ends.
struct BoneTimeline {
    RAGDRIVE_RECORD(BoneTimeline)

    std::string bone;
    std::vector<RotateKey> rotate;
    std::vector<TranslateKey> translate;

    static void reflect(TypeBuilder& b);
};

struct SkeletonAnimationData {
    RAGDRIVE_RECORD(SkeletonAnimationData)

    std::string name;
    float duration = 0.0f;  // 0: the last key's time
    std::vector<BoneTimeline> timelines;

    static void reflect(TypeBuilder& b);
    float length() const;
};

// Cross-fade time from one animation to another; "" matches any.
struct MixData {
    RAGDRIVE_RECORD(MixData)

    std::string from;
    std::string to;
    float duration = 0.0f;

    static void reflect(TypeBuilder& b);
};

// Bones and named animations of a 2D skeletal character, as a data asset
// (type "SkeletonData"). Parents come before their children.
class SkeletonData : public Asset {
    RAGDRIVE_TYPE(SkeletonData, Asset)
public:
    std::vector<BoneData> bones;
    std::vector<SkeletonAnimationData> animations;
    float defaultMix = 0.0f;
    std::vector<MixData> mixes;

    static void reflect(TypeBuilder& b);

    int findBone(std::string_view name) const;
    const SkeletonAnimationData* findAnimation(std::string_view name) const;
    // The most specific mix entry for the pair, else `defaultMix`.
    float mixDuration(std::string_view from, std::string_view to) const;

    // Reads the asset's fields object and checks bone and animation names. Throws DataError
    // naming `file` and the JSON path.
    static SkeletonData fromJson(const Json& fields, const std::string& file);
    // The first problem as (pointer, message); the message is empty when it is sound.
    std::pair<std::string, std::string> check() const override;
};

}  // namespace engine
