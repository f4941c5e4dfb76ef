#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Transform;

// Runs an AnimatorController on its object: parameters, the current state's tracks and
// events, and transitions. The animation module advances it after late update. Disabling it
// and enabling it again starts over from the default state with default parameters.
class Animator : public Component {
    RAGDRIVE_TYPE(Animator, Component)
public:
    static void reflect(TypeBuilder& b);

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // --- parameters (unknown names or types are ignored with a warning) ---
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;

    // --- playback ---
    // Jumps to the named state at a normalised time (0 = the start of a pass).
    void play(std::string_view state, float normalizedTime = 0.0f);
    // Back to the default state at its start; parameters keep their values.
    void restart();
    // Finds the track targets again (after children changed), resets parameters to their
    // defaults and starts the default state.
    void rebind();
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    // Samples clips at this many frames per second; 0 samples continuously.
    void setFrameRate(float fps) { frameRate_ = fps > 0.0f ? fps : 0.0f; }
    float frameRate() const { return frameRate_; }
    bool unscaledTime() const { return unscaledTime_; }

    // Name of the current state, empty without a controller.
    std::string currentState() const;
    // True while a transition with a duration blends the previous state out.
    bool inTransition() const { return blendFrom_ >= 0; }
    // Passes completed plus the fraction of the current one.
    float normalizedTime() const;

    // Advances by `dt` seconds: events, tracks, then at most one transition.
    void advance(float dt);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Binding {
        Ref<GameObject> target;  // null when the path leads nowhere
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    // Forms that scene data may call by name.
    void setTriggerByName(const std::string& name) { setTrigger(name); }
    void resetTriggerByName(const std::string& name) { resetTrigger(name); }
    void playByName(const std::string& state) { play(state); }

    Value* param(std::string_view name, AnimParamType type, const char* op);
    const Value* param(std::string_view name, AnimParamType type) const;
    void resetParameters();
    void bind();
    void enter(int state, float normalizedTime);
    void fireEvents(double from, double to);
    void sample();
    // Where a state's pass is at `time` seconds, after looping, clamping and frame rate.
    float sampleTime(const AnimState& s, double time) const;
    const AnimTrack* matchingTrack(const AnimState& s, const AnimTrack& like) const;
    bool tryTransition(double prevTime, bool fresh);
    bool conditionsHold(const AnimTransition& t) const;

    AssetRef<AnimatorController> asset_;
    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1.0f;
    float frameRate_ = 0.0f;
    bool unscaledTime_ = false;

    std::vector<Value> values_;                   // by controller parameter index
    std::vector<std::vector<Binding>> bindings_;  // [state][track]
    int state_ = -1;
    double time_ = 0.0;   // seconds into the state
    int blendFrom_ = -1;  // state being blended out, -1 when none
    double blendFromTime_ = 0.0;
    double blendElapsed_ = 0.0;
    float blendDuration_ = 0.0f;
    bool freshPass_ = false;   // events at the very start of the state still due
    uint64_t generation_ = 0;  // bumps on every state entry, so events can tell
    bool wasDisabled_ = false;
    bool bound_ = false;
    std::vector<std::string> warned_;  // unknown parameter names already reported
};

}  // namespace engine
