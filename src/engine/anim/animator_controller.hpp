#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/data_error.hpp"
#include "engine/base/math.hpp"
#include "engine/scene/type_info.hpp"

namespace engine {

// What a track drives on its target object.
enum class AnimProperty { position, rotation, scale, color, sprite, active };

// One key of a track. `value` serves position, scale and rotation (Euler degrees); `color`,
// `sprite` and `on` serve their tracks. Sprite and active keys hold until the next key.
struct AnimKey {
    RAGDRIVE_RECORD(AnimKey)

    float time = 0.0f;
    Vec3 value;
    Color color;
    std::string sprite;
    bool on = true;

    static void reflect(TypeBuilder& b);
};

// Keys for one property of the object at `path` below the animator ("" is the animator's own
// object, "Arm/Hand" a grandchild).
struct AnimTrack {
    RAGDRIVE_RECORD(AnimTrack)

    std::string path;
    AnimProperty property = AnimProperty::position;
    std::vector<AnimKey> keys;  // by ascending time

    static void reflect(TypeBuilder& b);
};

enum class AnimArgType { none, boolean, integer, floating, string };

// Calls `function` by name on the animator's object, once each time a pass of the state
// reaches `time`.
struct AnimEvent {
    RAGDRIVE_RECORD(AnimEvent)

    float time = 0.0f;
    std::string function;
    AnimArgType argType = AnimArgType::none;
    bool boolArg = false;
    int intArg = 0;
    float floatArg = 0.0f;
    std::string stringArg;

    static void reflect(TypeBuilder& b);
    MethodArg arg() const;
};

struct AnimState {
    RAGDRIVE_RECORD(AnimState)

    std::string name;
    // Seconds per pass; 0 takes the last key or event time.
    float length = 0.0f;
    bool loop = true;
    float speed = 1.0f;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;

    static void reflect(TypeBuilder& b);
    float duration() const;
};

enum class AnimParamType { floating, integer, boolean, trigger };

struct AnimParameter {
    RAGDRIVE_RECORD(AnimParameter)

    std::string name;
    AnimParamType type = AnimParamType::boolean;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void reflect(TypeBuilder& b);
};

enum class AnimConditionMode { ifTrue, ifFalse, greater, less, equals, notEqual };

// `ifTrue` also serves triggers. Numeric modes compare with `threshold`.
struct AnimCondition {
    RAGDRIVE_RECORD(AnimCondition)

    std::string parameter;
    AnimConditionMode mode = AnimConditionMode::ifTrue;
    float threshold = 0.0f;

    static void reflect(TypeBuilder& b);
};

// From state `from` ("" for any state) to `to` when every condition holds and, with an exit
// time, once the pass reaches `exitTime` (normalised: 1 = the end of a pass). Over `duration`
// seconds the new state's position, rotation, scale and colour blend in from the old one's
// (tracks both states have); sprite and active keys switch at once.
struct AnimTransition {
    RAGDRIVE_RECORD(AnimTransition)

    std::string from;
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    std::vector<AnimCondition> conditions;

    static void reflect(TypeBuilder& b);
};

// A state machine as a data asset (type "AnimatorController").
class AnimatorController : public Asset {
    RAGDRIVE_TYPE(AnimatorController, Asset)
public:
    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    // Empty: the first state.
    std::string defaultState;

    static void reflect(TypeBuilder& b);

    // -1 when there is no such state.
    int findState(std::string_view name) const;
    int defaultStateIndex() const;
    const AnimParameter* findParameter(std::string_view name) const;

    // Reads the asset's fields object and checks that states, transitions and conditions name
    // things that exist. Throws DataError naming `file` and the JSON path.
    static AnimatorController fromJson(const Json& fields, const std::string& file);
    // The same checks on a controller in memory: the first problem as (pointer, message),
    // or an empty message when it is sound.
    std::pair<std::string, std::string> check() const override;
};

}  // namespace engine

RAGDRIVE_ENUM(
    engine::AnimProperty,
    {{"position", 0}, {"rotation", 1}, {"scale", 2}, {"color", 3}, {"sprite", 4}, {"active", 5}})
RAGDRIVE_ENUM(engine::AnimArgType,
              {{"none", 0}, {"bool", 1}, {"int", 2}, {"float", 3}, {"string", 4}})
RAGDRIVE_ENUM(engine::AnimParamType, {{"float", 0}, {"int", 1}, {"bool", 2}, {"trigger", 3}})
RAGDRIVE_ENUM(
    engine::AnimConditionMode,
    {{"if", 0}, {"ifNot", 1}, {"greater", 2}, {"less", 3}, {"equals", 4}, {"notEqual", 5}})
