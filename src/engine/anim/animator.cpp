/*
 * Plays an AnimatorController's states on a hierarchy of objects. Binding turns track paths into
 * object references, after which each advance moves the state's time, fires the events passed,
 * writes the sampled values and tries one transition. State changes after awake go through enter,
 * which cancels a running blend and bumps generation_, so code that has just called out to event
 * handlers can tell that the state it was working on was left. Parameter values, bindings and
 * states are matched by index with the controller's lists, so they must be rebuilt when the
 * controller changes.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/anim_module.hpp"
#include "engine/anim/ease.hpp"
#include "engine/anim/tintable.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"

namespace engine {

namespace {

// More calls than this in one frame mean a clip far shorter than the frame; the rest are
// dropped rather than stalling the frame.
constexpr int kMaxEventsPerAdvance = 1000;

// Goes down one name at a time and gives null at the first that is not found. Empty names are
// skipped, so "a//b" equals "a/b", and an empty path is the root itself.
Transform* findPath(Transform& root, std::string_view path) {
    Transform* t = &root;
    while (t && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        if (!name.empty()) {
            t = t->find(name);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t;
}

// Index of the segment that holds `t`: keys[i].time <= t < keys[i + 1].time.
size_t segmentAt(const std::vector<AnimKey>& keys, float t) {
    // Relies on keys sorted by time. A time before the first key gives 0 and one past the end
    // gives the last index. Of keys sharing a time the last wins: with keys at 0, 1, 1, 2, a time
    // of 1 gives index 2.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) {
        ++i;
    }
    return i;
}

float fractionIn(const AnimKey& a, const AnimKey& b, float t) {
    float span = b.time - a.time;
    // Keys at 1 and 3 with t at 1.5 give 0.25. Two keys at the same time would divide by zero, so
    // they count as finished.
    return span > 0.0f ? std::clamp((t - a.time) / span, 0.0f, 1.0f) : 1.0f;
}

// The value of `member` at time `t`: held before the first key and after the last.
template <class T>
T sampleKeys(const std::vector<AnimKey>& keys, float t, T AnimKey::*member) {
    // The key list must not be empty; sample and matchingTrack pass over tracks without keys
    // before getting here.
    if (t <= keys.front().time) {
        return keys.front().*member;
    }
    size_t i = segmentAt(keys, t);
    if (i + 1 >= keys.size()) {
        return keys[i].*member;
    }
    return T::lerp(keys[i].*member, keys[i + 1].*member, fractionIn(keys[i], keys[i + 1], t));
}

Vec3 sampleVec(const std::vector<AnimKey>& keys, float t) {
    return sampleKeys(keys, t, &AnimKey::value);
}

Color sampleColor(const std::vector<AnimKey>& keys, float t) {
    return sampleKeys(keys, t, &AnimKey::color);
}

}  // namespace

void Animator::reflect(TypeBuilder& b) {
    // These strings are the names data refers to, so changing one breaks data that uses it. Play
    // is bound to a form without a start time and so begins at 0.
    b.field("controller", &Animator::asset_)
        .field("speed", &Animator::speed_)
        .field("frameRate", &Animator::frameRate_)
        .field("unscaledTime", &Animator::unscaledTime_)
        .method("SetTrigger", &Animator::setTriggerByName)
        .method("ResetTrigger", &Animator::resetTriggerByName)
        .method("Play", &Animator::playByName)
        .method("Restart", &Animator::restart)
        .method("Rebind", &Animator::rebind);
}

// ---- lifecycle ----

void Animator::awake() {
    // A controller already set from code takes precedence over the asset reference.
    if (!controller_ && asset_) {
        controller_ = asset_.shared();
    }
    resetParameters();
    state_ = controller_ ? controller_->defaultStateIndex() : -1;
    time_ = 0.0;
    freshPass_ = true;
}

void Animator::start() {
    bind();
}

void Animator::onEnable() {
    // Without a module yet there is nothing to join; installing one later collects the animators
    // that already exist.
    if (auto* m = engine().module<AnimationModule>()) {
        m->track(*this);
    }
    // The flag is set only by onDisable, so a first enable leaves the state as it is.
    if (wasDisabled_) {
        wasDisabled_ = false;
        resetParameters();
        restart();
    }
}

void Animator::onDisable() {
    wasDisabled_ = true;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    asset_ = AssetRef<AnimatorController>(controller_);
    // The old bindings are indexed by the previous controller's states and tracks. Clearing the
    // flag keeps restart from sampling through them; start or the next advance binds afresh.
    bound_ = false;
    resetParameters();
    state_ = -1;
    restart();
}

void Animator::bind() {
    bindings_.clear();
    bound_ = true;
    if (!controller_) {
        return;
    }
    for (const AnimState& s : controller_->states) {
        std::vector<Binding> row;
        for (const AnimTrack& t : s.tracks) {
            Transform* target = findPath(transform(), t.path);
            // A path that leads nowhere still gets an entry, because sample pairs tracks and
            // bindings by index.
            row.push_back(Binding{target ? Ref<GameObject>(target->gameObject()) : nullptr});
        }
        bindings_.push_back(std::move(row));
    }
}

void Animator::rebind() {
    // Binding comes first so that the entry made by restart writes its first pose to the new
    // targets.
    bind();
    resetParameters();
    restart();
}

// ---- parameters ----

void Animator::resetParameters() {
    values_.clear();
    if (!controller_) {
        return;
    }
    for (const AnimParameter& p : controller_->parameters) {
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

Animator::Value* Animator::param(std::string_view name, AnimParamType type, const char* op) {
    if (!controller_) {
        return nullptr;
    }
    const auto& ps = controller_->parameters;
    for (size_t i = 0; i < ps.size() && i < values_.size(); ++i) {
        if (ps[i].name == name && ps[i].type == type) {
            return &values_[i];
        }
    }
    // Warnings are remembered by name alone, so a name reported for one setter stays quiet for the
    // others, even with a different type.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        log::warn(std::string("Animator on '") + gameObject().name() + "': " + op + " '" +
                  std::string(name) + "': no such parameter of that type");
    }
    return nullptr;
}

const Animator::Value* Animator::param(std::string_view name, AnimParamType type) const {
    if (!controller_) {
        return nullptr;
    }
    const auto& ps = controller_->parameters;
    for (size_t i = 0; i < ps.size() && i < values_.size(); ++i) {
        if (ps[i].name == name && ps[i].type == type) {
            return &values_[i];
        }
    }
    return nullptr;
}

void Animator::setTrigger(std::string_view name) {
    if (Value* v = param(name, AnimParamType::trigger, "setTrigger")) {
        v->b = true;
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (Value* v = param(name, AnimParamType::trigger, "resetTrigger")) {
        v->b = false;
    }
}

void Animator::setBool(std::string_view name, bool value) {
    if (Value* v = param(name, AnimParamType::boolean, "setBool")) {
        v->b = value;
    }
}

void Animator::setInteger(std::string_view name, int value) {
    if (Value* v = param(name, AnimParamType::integer, "setInteger")) {
        v->i = value;
    }
}

void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = param(name, AnimParamType::floating, "setFloat")) {
        v->f = value;
    }
}

bool Animator::getBool(std::string_view name) const {
    const Value* v = param(name, AnimParamType::boolean);
    // A trigger that is set but not yet consumed can be read here too. Unlike the setters, the
    // getters do not warn about unknown names.
    if (!v) {
        v = param(name, AnimParamType::trigger);
    }
    return v && v->b;
}

int Animator::getInteger(std::string_view name) const {
    const Value* v = param(name, AnimParamType::integer);
    return v ? v->i : 0;
}

float Animator::getFloat(std::string_view name) const {
    const Value* v = param(name, AnimParamType::floating);
    return v ? v->f : 0.0f;
}

// ---- playback ----

std::string Animator::currentState() const {
    return controller_ && state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name
                                      : std::string();
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) {
        return 0.0f;
    }
    float d = controller_->states[static_cast<size_t>(state_)].duration();
    // The time is not wrapped when looping: 5 s into a 2 s state gives 2.5. A state without length
    // counts as complete.
    return d > 0.0f ? static_cast<float>(time_ / d) : 1.0f;
}

void Animator::play(std::string_view state, float normalizedTime) {
    if (!controller_) {
        return;
    }
    int i = controller_->findState(state);
    // An unknown name leaves the current state playing.
    if (i < 0) {
        log::warn(std::string("Animator on '") + gameObject().name() + "': no state '" +
                  std::string(state) + "'");
        return;
    }
    enter(i, normalizedTime);
}

void Animator::restart() {
    if (controller_) {
        enter(controller_->defaultStateIndex(), 0.0f);
    }
}

void Animator::enter(int state, float normalizedTime) {
    blendFrom_ = -1;
    state_ = state;
    // Bumped before the check below, so an entry that finds no state also counts as a change.
    ++generation_;
    if (state_ < 0) {
        return;
    }
    float d = controller_->states[static_cast<size_t>(state_)].duration();
    // A negative start counts as 0. Values above 1 are kept: 1.5 on a 2 s looping state gives 3 s,
    // which samples 1 s into the second pass.
    time_ = std::max(0.0f, normalizedTime) * d;
    freshPass_ = true;
    // Sampling at once shows the new pose without waiting for the next advance.
    if (bound_) {
        sample();
    }
}

void Animator::advance(float dt) {
    // Written as a negated comparison so that NaN is turned away along with negative steps.
    if (!controller_ || state_ < 0 || !(dt >= 0.0f)) {
        return;
    }
    if (!bound_) {
        bind();
    }
    const AnimState& s = controller_->states[static_cast<size_t>(state_)];
    double prev = time_;
    // Playing backwards is not supported: a negative speed holds the pose.
    time_ += std::max(0.0, static_cast<double>(dt) * speed_ * s.speed);
    // The outgoing state keeps moving at its own speed but fires no events. The blend's length
    // follows only the animator's speed: a 0.5 s blend takes 0.25 s at speed 2.
    if (blendFrom_ >= 0) {
        const AnimState& from = controller_->states[static_cast<size_t>(blendFrom_)];
        blendFromTime_ += std::max(0.0, static_cast<double>(dt) * speed_ * from.speed);
        blendElapsed_ += std::max(0.0, static_cast<double>(dt) * speed_);
        if (blendElapsed_ + kTweenSlack >= blendDuration_) {
            blendFrom_ = -1;
        }
    }
    // Both are captured before any handler runs, since a handler may play another state or destroy
    // this object. The reference is tested first, before members are read.
    uint64_t gen = generation_;
    Ref<Animator> self(this);
    fireEvents(prev, time_);
    if (!self || generation_ != gen || !isActiveAndEnabled()) {
        return;  // an event moved, stopped or removed this animator
    }
    // Saved and cleared after the events have used it but before tryTransition, which still needs
    // the old value and may enter a state that sets the flag again.
    bool fresh = freshPass_;
    freshPass_ = false;
    sample();
    tryTransition(prev, fresh);
}

void Animator::fireEvents(double from, double to) {
    const AnimState& s = controller_->states[static_cast<size_t>(state_)];
    if (s.events.empty()) {
        return;
    }
    double d = s.duration();
    bool loop = s.loop && d > 0.0;
    // The range is open at its start and closed at its end, so an event on a frame boundary fires
    // once: at 0.5 it belongs to the step 0.4 to 0.5, not to 0.5 to 0.6. A fresh pass closes the
    // start too, or events at time 0 would be missed.
    bool inclusive = freshPass_;
    if (!loop) {
        // Once the state is over both ends sit at d, so its last event is not repeated.
        from = std::min(from, d);
        to = std::min(to, d);
    }
    std::vector<std::pair<double, size_t>> due;
    for (size_t i = 0; i < s.events.size(); ++i) {
        double e = std::clamp(static_cast<double>(s.events[i].time), 0.0, d);
        if (!loop) {
            if ((e > from || (inclusive && e == from)) && e <= to) {
                due.emplace_back(e, i);
            }
            continue;
        }
        // Every pass p holds one call at p * d + e.
        double first = std::ceil((from - e) / d);
        // Starts one pass early to allow for rounding, and the test inside drops calls already
        // made. With d = 2, e = 0.5 and a step from 1.9 to 4.6, first is 1; pass 0 gives 0.5 and
        // is dropped, passes 1 and 2 give 2.5 and 4.5, and pass 3 at 6.5 ends the loop.
        for (double p = std::max(0.0, first - 1.0); p * d + e <= to; p += 1.0) {
            double at = p * d + e;
            if (at > from || (inclusive && at == from)) {
                due.emplace_back(at, i);
            }
            if (due.size() > static_cast<size_t>(kMaxEventsPerAdvance)) {
                break;
            }
        }
    }
    // The list was gathered event by event, so it is put in time order here. Stability keeps calls
    // due at the same moment in the controller's order.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    uint64_t gen = generation_;
    Ref<Animator> self(this);
    int calls = 0;
    for (auto& [at, i] : due) {
        if (++calls > kMaxEventsPerAdvance) {
            break;
        }
        const AnimEvent& ev = s.events[i];
        if (!gameObject().sendMessage(ev.function, ev.arg())) {
            log::warn(std::string("Animator on '") + gameObject().name() + "': event '" +
                      ev.function + "' has no receiver");
        }
        // The calls still waiting belong to the pass that was left, so they are dropped.
        if (!self || generation_ != gen || !isActiveAndEnabled()) {
            return;
        }
    }
}

float Animator::sampleTime(const AnimState& s, double time) const {
    double d = s.duration();
    // A looping state at an exact multiple of its length wraps to its start, while one that does
    // not loop holds its end.
    double t = s.loop && d > 0.0 ? std::fmod(time, d) : std::min(time, d);
    if (frameRate_ > 0.0f) {
        // Rounds down to a whole frame: at 10 frames per second 0.37 becomes 0.3. The small
        // addition keeps a time just under a frame's start, such as 0.29999999, from falling back
        // to the frame before.
        t = std::floor(t * frameRate_ + 1e-6) / frameRate_;
    }
    return static_cast<float>(t);
}

const AnimTrack* Animator::matchingTrack(const AnimState& s, const AnimTrack& like) const {
    for (const AnimTrack& t : s.tracks) {
        // Without a match the caller does not blend, and the track takes the new state's value at
        // once.
        if (t.property == like.property && t.path == like.path && !t.keys.empty()) {
            return &t;
        }
    }
    return nullptr;
}

void Animator::sample() {
    // Covers a state not yet bound, and also -1, which becomes a huge index in the cast.
    if (static_cast<size_t>(state_) >= bindings_.size()) {
        return;
    }
    const AnimState& s = controller_->states[static_cast<size_t>(state_)];
    float st = sampleTime(s, time_);
    const AnimState* from =
        blendFrom_ >= 0 ? &controller_->states[static_cast<size_t>(blendFrom_)] : nullptr;
    float fromT = from ? sampleTime(*from, blendFromTime_) : 0.0f;
    // The new state's share: 0.1 s into a 0.4 s blend gives 0.25, and without a blend it has full
    // weight.
    float w = from && blendDuration_ > 0.0f
                  ? std::clamp(static_cast<float>(blendElapsed_ / blendDuration_), 0.0f, 1.0f)
                  : 1.0f;
    const auto& row = bindings_[static_cast<size_t>(state_)];
    for (size_t i = 0; i < s.tracks.size() && i < row.size(); ++i) {
        const AnimTrack& track = s.tracks[i];
        GameObject* target = row[i].target.get();
        if (!target || track.keys.empty()) {
            continue;
        }
        const AnimTrack* old = from ? matchingTrack(*from, track) : nullptr;
        auto vec = [&] {
            Vec3 v = sampleVec(track.keys, st);
            return old ? Vec3::lerp(sampleVec(old->keys, fromT), v, w) : v;
        };
        Transform& tr = target->transform();
        switch (track.property) {
            case AnimProperty::position:
                tr.setLocalPosition(vec());
                break;
            case AnimProperty::rotation:
                tr.setLocalEulerAngles(vec());
                break;
            case AnimProperty::scale:
                tr.setLocalScale(vec());
                break;
            case AnimProperty::color: {
                Color c = sampleColor(track.keys, st);
                if (old) {
                    c = Color::lerp(sampleColor(old->keys, fromT), c, w);
                }
                for (auto& comp : target->components()) {
                    // Tintable is found by a cast at run time, so any live component that
                    // implements it receives the colour, several on one object included.
                    if (auto* tint = dynamic_cast<Tintable*>(comp.get()); tint && comp->alive()) {
                        tint->setAnimatedColor(c);
                    }
                }
                break;
            }
            case AnimProperty::sprite: {
                // Names cannot be interpolated, so the key in force applies as it stands, and
                // during a blend the new state's key wins from the start. The same goes for the
                // active flag below.
                const std::string& name = track.keys[segmentAt(track.keys, st)].sprite;
                for (auto& comp : target->components()) {
                    if (auto* tint = dynamic_cast<Tintable*>(comp.get()); tint && comp->alive()) {
                        tint->setAnimatedSprite(name);
                    }
                }
                break;
            }
            case AnimProperty::active: {
                bool on = track.keys[segmentAt(track.keys, st)].on;
                // Passing on only changes avoids repeating the call on each frame a key is held.
                if (target->activeSelf() != on) {
                    target->setActive(on);
                }
                break;
            }
        }
    }
}

bool Animator::conditionsHold(const AnimTransition& t) const {
    const auto& ps = controller_->parameters;
    // Conditions must hold together, and an empty list holds. A parameter the controller lacks
    // makes the whole test fail.
    for (const AnimCondition& c : t.conditions) {
        size_t i = 0;
        while (i < ps.size() && ps[i].name != c.parameter) {
            ++i;
        }
        if (i >= ps.size() || i >= values_.size()) {
            return false;
        }
        const Value& v = values_[i];
        // Integers are compared as floats, and equality is exact, with no tolerance.
        float n = ps[i].type == AnimParamType::integer ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimConditionMode::ifTrue:
                ok = v.b;
                break;
            case AnimConditionMode::ifFalse:
                ok = !v.b;
                break;
            case AnimConditionMode::greater:
                ok = n > c.threshold;
                break;
            case AnimConditionMode::less:
                ok = n < c.threshold;
                break;
            case AnimConditionMode::equals:
                ok = n == c.threshold;
                break;
            case AnimConditionMode::notEqual:
                ok = n != c.threshold;
                break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool Animator::tryTransition(double prevTime, bool fresh) {
    const AnimState& s = controller_->states[static_cast<size_t>(state_)];
    double d = s.duration();
    auto exitReached = [&](const AnimTransition& t) {
        if (!t.hasExitTime) {
            return true;
        }
        if (!(d > 0.0)) {
            return true;  // a state without length is over at once
        }
        double e = t.exitTime;
        double prev = prevTime / d;
        double cur = time_ / d;
        if (!s.loop) {
            // Without looping this stays true once reached, so a condition met later can still
            // leave. In a looping state it is true only on the step that crosses the point, and
            // the conditions must hold then.
            return cur >= e;
        }
        // Looping: due each time a pass crosses e, e + 1, e + 2... A pass just begun counts
        // its own start.
        double k = fresh ? std::ceil(prev - e) : std::floor(prev - e) + 1.0;
        // With e = 0.75, a step from 1.7 to 1.8 gives k = 1 and is due at 1.75; the next step
        // looks for 2.75. The lower bound of 0 makes an exit time of 2.5 wait for two and a half
        // passes instead of firing at 0.5.
        return e + std::max(0.0, k) <= cur;
    };
    // Transitions from any state are looked at first, then the current state's own.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimTransition& t : controller_->transitions) {
            bool fromAny = t.from.empty();
            if ((pass == 0) != fromAny) {
                continue;
            }
            if (!fromAny && t.from != s.name) {
                continue;
            }
            int to = controller_->findState(t.to);
            // A transition from any state back to the current one would restart it for as long as
            // its conditions held. A state's own transition to itself is allowed.
            if (to < 0 || (fromAny && to == state_)) {
                continue;
            }
            if (!t.hasExitTime && t.conditions.empty()) {
                continue;  // would fire every frame
            }
            if (!exitReached(t) || !conditionsHold(t)) {
                continue;
            }
            // Triggers are used up only by the transition taken, so one set early stays set until
            // the exit time is reached.
            for (const AnimCondition& c : t.conditions) {
                if (const AnimParameter* p = controller_->findParameter(c.parameter);
                    p && p->type == AnimParamType::trigger) {
                    // The pointer refers into the parameter list, so its distance from the start
                    // is also the index into values_.
                    size_t i = static_cast<size_t>(p - controller_->parameters.data());
                    values_[i].b = false;
                }
            }
            // Saved first because enter overwrites both and clears the blend. For the same reason
            // the blend fields are filled in after it.
            int from = state_;
            double fromTime = time_;
            enter(to, 0.0f);
            if (t.duration > 0.0f && from != to) {
                blendFrom_ = from;
                blendFromTime_ = fromTime;
                blendElapsed_ = 0.0;
                blendDuration_ = t.duration;
                // By now enter has written the new state at full weight. Sampling again with the
                // blend at 0 puts matched position, rotation, scale and colour tracks back to the
                // outgoing values, so they do not jump.
                if (bound_) {
                    sample();
                }
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine
