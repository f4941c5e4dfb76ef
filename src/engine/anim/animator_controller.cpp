/*
 * Reads an animator state machine from JSON, validates it and answers name lookups on it. The
 * reflect functions tie field names to members; fromJson reads through them, then runs check and
 * turns the first problem it returns into a DataError. States, transitions and parameters refer to
 * each other by name, so the same linear lookups serve validation and callers.
 */
#include "engine/anim/animator_controller.hpp"

#include <algorithm>

#include "engine/assets/json_reader.hpp"

namespace engine {

void AnimKey::reflect(TypeBuilder& b) {
    b.field("time", &AnimKey::time)
        .field("value", &AnimKey::value)
        .field("color", &AnimKey::color)
        .field("sprite", &AnimKey::sprite)
        .field("on", &AnimKey::on);
}

void AnimTrack::reflect(TypeBuilder& b) {
    b.field("path", &AnimTrack::path)
        .field("property", &AnimTrack::property)
        .field("keys", &AnimTrack::keys);
}

void AnimEvent::reflect(TypeBuilder& b) {
    b.field("time", &AnimEvent::time)
        .field("function", &AnimEvent::function)
        .field("argType", &AnimEvent::argType)
        .field("boolArg", &AnimEvent::boolArg)
        .field("intArg", &AnimEvent::intArg)
        .field("floatArg", &AnimEvent::floatArg)
        .field("stringArg", &AnimEvent::stringArg);
}

// Only the field that argType selects is passed on: with argType integer, intArg 3 and floatArg
// 0.5, the result is 3.
MethodArg AnimEvent::arg() const {
    switch (argType) {
        case AnimArgType::none:
            return {};
        case AnimArgType::boolean:
            return boolArg;
        case AnimArgType::integer:
            return intArg;
        case AnimArgType::floating:
            return floatArg;
        case AnimArgType::string:
            return stringArg;
    }
    // Reached only when argType holds a value outside the enumerators; it then counts as no
    // argument.
    return {};
}

void AnimState::reflect(TypeBuilder& b) {
    b.field("name", &AnimState::name)
        .field("length", &AnimState::length)
        .field("loop", &AnimState::loop)
        .field("speed", &AnimState::speed)
        .field("tracks", &AnimState::tracks)
        .field("events", &AnimState::events);
}

// A positive length wins even over keys that lie beyond it. Otherwise the latest key or event sets
// the pass: keys up to 1.2 and an event at 1.5 give 1.5. The result can be 0, so a caller that
// divides by it needs a guard.
float AnimState::duration() const {
    if (length > 0.0f) {
        return length;
    }
    // Starting at 0 gives an empty state a duration of 0 and keeps negative times from counting.
    // Scanning every key means the result does not depend on key order.
    float last = 0.0f;
    for (auto& t : tracks) {
        for (auto& k : t.keys) {
            last = std::max(last, k.time);
        }
    }
    for (auto& e : events) {
        last = std::max(last, e.time);
    }
    return last;
}

void AnimParameter::reflect(TypeBuilder& b) {
    b.field("name", &AnimParameter::name)
        .field("type", &AnimParameter::type)
        .field("defaultFloat", &AnimParameter::defaultFloat)
        .field("defaultInt", &AnimParameter::defaultInt)
        .field("defaultBool", &AnimParameter::defaultBool);
}

void AnimCondition::reflect(TypeBuilder& b) {
    b.field("parameter", &AnimCondition::parameter)
        .field("mode", &AnimCondition::mode)
        .field("threshold", &AnimCondition::threshold);
}

void AnimTransition::reflect(TypeBuilder& b) {
    b.field("from", &AnimTransition::from)
        .field("to", &AnimTransition::to)
        .field("hasExitTime", &AnimTransition::hasExitTime)
        .field("exitTime", &AnimTransition::exitTime)
        .field("duration", &AnimTransition::duration)
        .field("conditions", &AnimTransition::conditions);
}

void AnimatorController::reflect(TypeBuilder& b) {
    b.field("parameters", &AnimatorController::parameters)
        .field("states", &AnimatorController::states)
        .field("transitions", &AnimatorController::transitions)
        .field("defaultState", &AnimatorController::defaultState);
}

// Exact match, first hit wins. The index holds only while the order of `states` is unchanged.
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns -1 only when there are no states. An unknown default name falls back to index 0, so a
// controller that never went through check still gets a usable index.
int AnimatorController::defaultStateIndex() const {
    if (states.empty()) {
        return -1;
    }
    int i = defaultState.empty() ? 0 : findState(defaultState);
    return i < 0 ? 0 : i;
}

// The pointer aims into `parameters`, so adding or removing parameters can invalidate it. Null
// means no parameter has that name.
const AnimParameter* AnimatorController::findParameter(std::string_view name) const {
    for (auto& p : parameters) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

// Stops at the first problem, going through the default state, the states, then the transitions
// with their conditions. The pointers are relative to the fields object; fromJson puts "/fields"
// in front.
std::pair<std::string, std::string> AnimatorController::check() const {
    if (!defaultState.empty() && findState(defaultState) < 0) {
        return {"/defaultState", "no state named '" + defaultState + "'"};
    }
    for (size_t i = 0; i < states.size(); ++i) {
        std::string at = childPointer("/states", i);
        if (states[i].name.empty()) {
            return {childPointer(at, "name"), "a state needs a name"};
        }
        // findState returns the first match, so a state that does not get its own index back has a
        // namesake before it: with "run" at 0 and 2, index 2 gets 0 and is reported.
        if (findState(states[i].name) != static_cast<int>(i)) {
            return {childPointer(at, "name"), "state '" + states[i].name + "' appears twice"};
        }
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimTransition& t = transitions[i];
        std::string at = childPointer("/transitions", i);
        // An empty `from` means any state and passes. An empty `to` has no such meaning and fails
        // below, because the loop above has already ruled out unnamed states.
        if (!t.from.empty() && findState(t.from) < 0) {
            return {childPointer(at, "from"), "no state named '" + t.from + "'"};
        }
        if (findState(t.to) < 0) {
            return {childPointer(at, "to"), "no state named '" + t.to + "'"};
        }
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            const AnimCondition& cond = t.conditions[c];
            std::string cat = childPointer(childPointer(at, "conditions"), c);
            const AnimParameter* p = findParameter(cond.parameter);
            if (!p) {
                return {childPointer(cat, "parameter"),
                        "no parameter named '" + cond.parameter + "'"};
            }
            // Modes and parameter types fall into two families that must agree. A float parameter
            // with mode `if` has boolish false and boolMode true, so it is rejected with the
            // message for numbers.
            bool boolish = p->type == AnimParamType::boolean || p->type == AnimParamType::trigger;
            bool boolMode =
                cond.mode == AnimConditionMode::ifTrue || cond.mode == AnimConditionMode::ifFalse;
            if (boolish != boolMode) {
                return {childPointer(cat, "mode"),
                        boolish ? "a bool or trigger takes 'if' or 'ifNot'"
                                : "a number takes 'greater', 'less', 'equals' or 'notEqual'"};
            }
        }
    }
    return {};
}

AnimatorController AnimatorController::fromJson(const Json& fields, const std::string& file) {
    AnimatorController c;
    ErrorSink errors;
    JsonReader reader(ReadContext{file}, errors);
    // The object is passed as its Asset base, so staticType() has to tell the reader which
    // concrete type's fields to fill.
    reader.read(fields, "/fields", static_cast<Asset*>(&c), staticType());
    auto [pointer, message] = c.check();
    if (!message.empty()) {
        throw DataError(file, "/fields" + pointer, message);
    }
    return c;
}

}  // namespace engine
