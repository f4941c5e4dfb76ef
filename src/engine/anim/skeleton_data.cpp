/*
 * Holds the bones, animations and mix times of a skeleton, reads them from JSON and validates
 * them. fromJson fills the object through the reflect bindings and throws a DataError if check
 * finds a problem. The order of bones carries meaning: check insists on parents first, and code
 * that builds the hierarchy in one pass relies on it. Lookups are linear and return the first
 * match.
 */
#include "engine/anim/skeleton_data.hpp"

#include <algorithm>

#include "engine/assets/json_reader.hpp"

namespace engine {

void BoneData::reflect(TypeBuilder& b) {
    b.field("name", &BoneData::name)
        .field("parent", &BoneData::parent)
        .field("position", &BoneData::position)
        .field("rotation", &BoneData::rotation)
        .field("scale", &BoneData::scale);
}

void RotateKey::reflect(TypeBuilder& b) {
    b.field("time", &RotateKey::time).field("angle", &RotateKey::angle);
}

void TranslateKey::reflect(TypeBuilder& b) {
    b.field("time", &TranslateKey::time).field("offset", &TranslateKey::offset);
}

void BoneTimeline::reflect(TypeBuilder& b) {
    b.field("bone", &BoneTimeline::bone)
        .field("rotate", &BoneTimeline::rotate)
        .field("translate", &BoneTimeline::translate);
}

void SkeletonAnimationData::reflect(TypeBuilder& b) {
    b.field("name", &SkeletonAnimationData::name)
        .field("duration", &SkeletonAnimationData::duration)
        .field("timelines", &SkeletonAnimationData::timelines);
}

// A positive duration wins even when keys lie beyond it. Otherwise the latest rotate or translate
// key counts, so rotate keys up to 0.8 and translate keys up to 1.0 give 1.0; without keys the
// length is 0.
float SkeletonAnimationData::length() const {
    if (duration > 0.0f) {
        return duration;
    }
    float last = 0.0f;
    for (auto& t : timelines) {
        for (auto& k : t.rotate) {
            last = std::max(last, k.time);
        }
        for (auto& k : t.translate) {
            last = std::max(last, k.time);
        }
    }
    return last;
}

void MixData::reflect(TypeBuilder& b) {
    b.field("from", &MixData::from).field("to", &MixData::to).field("duration", &MixData::duration);
}

void SkeletonData::reflect(TypeBuilder& b) {
    b.field("bones", &SkeletonData::bones)
        .field("animations", &SkeletonData::animations)
        .field("defaultMix", &SkeletonData::defaultMix)
        .field("mixes", &SkeletonData::mixes);
}

int SkeletonData::findBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer aims into `animations`. SkeletonAnimation stores such pointers while it plays, so
// the vector must not change during that time.
const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (auto& a : animations) {
        if (a.name == name) {
            return &a;
        }
    }
    return nullptr;
}

// A named `from` weighs 2 and a named `to` weighs 1. For walk to run, an entry for any to run
// scores 1, walk to any scores 2 and walk to run scores 3, so the exact pair wins wherever it
// stands in the list.
float SkeletonData::mixDuration(std::string_view from, std::string_view to) const {
    // Starting below 0 lets an entry with both names empty, which scores 0, override defaultMix.
    int best = -1;
    float value = defaultMix;
    for (auto& m : mixes) {
        bool fromOk = m.from.empty() || m.from == from;
        bool toOk = m.to.empty() || m.to == to;
        if (!fromOk || !toOk) {
            continue;
        }
        int score = (m.from.empty() ? 0 : 2) + (m.to.empty() ? 0 : 1);
        // The strict comparison keeps the first of several equally specific entries.
        if (score > best) {
            best = score;
            value = m.duration;
        }
    }
    // A negative time counts as 0, which SkeletonAnimation treats as a cut without a fade.
    return std::max(0.0f, value);
}

std::pair<std::string, std::string> SkeletonData::check() const {
    for (size_t i = 0; i < bones.size(); ++i) {
        std::string at = childPointer("/bones", i);
        if (bones[i].name.empty()) {
            return {childPointer(at, "name"), "a bone needs a name"};
        }
        // findBone gives the first bone of that name, so a differing index means an earlier bone
        // already uses it.
        if (findBone(bones[i].name) != static_cast<int>(i)) {
            return {childPointer(at, "name"), "bone '" + bones[i].name + "' appears twice"};
        }
        if (!bones[i].parent.empty()) {
            int p = findBone(bones[i].parent);
            // Requiring a smaller index rules out unknown parents, a bone that is its own parent,
            // and cycles.
            if (p < 0 || p >= static_cast<int>(i)) {
                return {childPointer(at, "parent"),
                        "parent '" + bones[i].parent + "' must be a bone listed before it"};
            }
        }
    }
    for (size_t a = 0; a < animations.size(); ++a) {
        std::string at = childPointer("/animations", a);
        if (animations[a].name.empty()) {
            return {childPointer(at, "name"), "an animation needs a name"};
        }
        const auto& tl = animations[a].timelines;
        for (size_t t = 0; t < tl.size(); ++t) {
            if (findBone(tl[t].bone) < 0) {
                return {childPointer(childPointer(childPointer(at, "timelines"), t), "bone"),
                        "no bone named '" + tl[t].bone + "'"};
            }
        }
    }
    return {};
}

SkeletonData SkeletonData::fromJson(const Json& fields, const std::string& file) {
    SkeletonData s;
    ErrorSink errors;
    JsonReader reader(ReadContext{file}, errors);
    reader.read(fields, "/fields", static_cast<Asset*>(&s), staticType());
    auto [pointer, message] = s.check();
    // An empty message is the sign of success; the pointer alone does not decide it.
    if (!message.empty()) {
        throw DataError(file, "/fields" + pointer, message);
    }
    return s;
}

}  // namespace engine
