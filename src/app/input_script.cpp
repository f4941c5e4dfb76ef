/*
 * Loads, plays and records timed input. A script is parsed from JSON with strict checks, sorted by
 * time and played through a cursor that only moves forward, each step being applied to the virtual
 * buttons or, for pointer and app steps, to the engine. The recorder listens to those same buttons
 * and pointers, stamps each change with a frame number and collects the frame times. It writes the
 * JSON form that the parser accepts, so a recording can be replayed frame by frame.
 */
#include "app/input_script.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/assets/json_file.hpp"
#include "engine/base/log.hpp"
#include "engine/engine.hpp"
#include "engine/input/virtual_buttons.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {
namespace {

// These names are also the JSON keys: the parser looks steps up by them and the recorder writes
// them, so changing one breaks existing scripts.
const char* kindName(InputStep::Kind k) {
    switch (k) {
        case InputStep::Kind::press:
            return "press";
        case InputStep::Kind::release:
            return "release";
        case InputStep::Kind::click:
            return "click";
        case InputStep::Kind::pointer:
            return "pointer";
        case InputStep::Kind::app:
            return "app";
    }
    return "press";
}

const char* pointerName(engine::PointerEvent::Kind k) {
    switch (k) {
        case engine::PointerEvent::Kind::down:
            return "down";
        case engine::PointerEvent::Kind::up:
            return "up";
        case engine::PointerEvent::Kind::move:
            return "move";
    }
    return "move";
}

// Reads the recording-only parts of a step: its frame and a pointer event.
void readRecordedFields(const nlohmann::json& s, InputStep& step, const auto& fail,
                        const std::string& ptr) {
    // The frame is optional and allowed on every kind of step; without it the step is timed by
    // "at" alone.
    if (s.contains("frame")) {
        if (!s["frame"].is_number_integer() || s["frame"].get<long>() < 0) {
            fail(ptr + "/frame", "expected a frame number >= 0");
        }
        step.frame = s["frame"].get<long>();
    }
    if (!s.contains("pointer")) {
        return;
    }
    const auto& kind = s["pointer"];
    // Matching against pointerName keeps reading and writing on one set of words. A value that is
    // not a string matches none of them and is refused below.
    bool known = false;
    for (auto k : {engine::PointerEvent::Kind::down, engine::PointerEvent::Kind::up,
                   engine::PointerEvent::Kind::move}) {
        if (kind.is_string() && kind.get<std::string>() == pointerName(k)) {
            step.pointer = k;
            known = true;
        }
    }
    if (!known) {
        fail(ptr + "/pointer", "expected down, up or move");
    }
    // x and y are fractions of the screen, which lets a recording play at another window size.
    // Values outside 0 to 1 are accepted.
    for (const char* axis : {"x", "y"}) {
        if (!s.contains(axis) || !s[axis].is_number()) {
            fail(ptr + "/" + axis, "expected a fraction of the screen");
        }
    }
    step.x = s["x"].get<double>();
    step.y = s["y"].get<double>();
    if (s.contains("id")) {
        if (!s["id"].is_number_integer()) {
            fail(ptr + "/id", "expected a pointer number");
        }
        step.id = s["id"].get<int>();
    }
}

}  // namespace

InputScript InputScript::load(const std::string& file) {
    // Checked before opening, because on some platforms a folder opens as a stream and fails only
    // on reading. The error_code overloads keep a path that cannot be examined from throwing a
    // different exception type.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw std::runtime_error(
            file + ": " + (std::filesystem::exists(file, ec) ? "not a file" : "no such file"));
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested. Copying an empty file sets the fail bit on the output
    // stream instead, so an empty file goes on to parse and is refused there as bad JSON.
    if (!in || in.bad()) {
        throw std::runtime_error(file + ": cannot be read");
    }
    return parse(text.str(), file);
}

bool InputScript::knownAction(std::string_view name) {
    // The virtual buttons the game reads, and raw keys and mouse buttons by their SDL names.
    for (std::string_view button : {"gas", "Direc", "Reset"}) {
        if (name == button) {
            return true;
        }
    }
    for (std::string_view prefix : {"key:", "mouse:"}) {
        // A bare prefix is refused: "key:" names no key, while "key:Space" passes. Whether the
        // name after the prefix exists is not checked here.
        if (name.size() > prefix.size() && name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

InputScript InputScript::parse(std::string_view text, const std::string& file) {
    // The data files' parser: repeated keys, runaway nesting and out-of-range numbers are
    // refused with the file and pointer.
    engine::Json doc = engine::parseJson(text, file);
    // This throws, so the code after each check can rely on the check having held.
    auto fail = [&](const std::string& pointer, const std::string& what) {
        throw engine::DataError(file, pointer, what);
    };
    if (!doc.is_object()) {
        fail("", "expected {\"steps\": [...]}");
    }
    // Unknown keys are errors, so a misspelt "frameTimes" is reported rather than silently
    // dropped.
    for (auto& [key, v] : doc.items()) {
        if (key != "steps" && key != "frameTimes") {
            fail(engine::childPointer("", key), "unknown key '" + key + "'");
        }
    }
    if (!doc.contains("steps") || !doc["steps"].is_array()) {
        fail("/steps", "expected an array of steps");
    }
    InputScript script;
    const auto& steps = doc["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string ptr = engine::childPointer("/steps", i);
        const auto& s = steps[i];
        if (!s.is_object()) {
            fail(ptr, "expected an object");
        }
        for (auto& [key, v] : s.items()) {
            if (key != "at" && key != "press" && key != "release" && key != "click" &&
                key != "frame" && key != "pointer" && key != "x" && key != "y" && key != "id" &&
                key != "app") {
                fail(engine::childPointer(ptr, key), "unknown key '" + key + "'");
            }
        }
        InputStep step;
        auto at = s.find("at");
        // The comparisons are negated so that NaN, which fails every comparison, is refused along
        // with values out of range.
        if (at == s.end() || !at->is_number() || !(at->get<double>() >= 0.0) ||
            !(at->get<double>() <= kMaxAt)) {
            fail(ptr + "/at", "expected a number of seconds from 0 to 10000000");
        }
        step.at = at->get<double>();
        // Counts the actions named in this step. A step with both "press" and "click" reaches 2
        // and one with only "at" stays at 0; both are refused after the loop, so it does not
        // matter that a later kind overwrites an earlier one.
        int kinds = 0;
        if (s.contains("pointer")) {
            ++kinds;
            step.kind = InputStep::Kind::pointer;
        }
        readRecordedFields(s, step, fail, ptr);
        for (auto k : {InputStep::Kind::press, InputStep::Kind::release, InputStep::Kind::click,
                       InputStep::Kind::app}) {
            auto v = s.find(kindName(k));
            if (v == s.end()) {
                continue;
            }
            ++kinds;
            std::string p = ptr + "/" + kindName(k);
            if (!v->is_string() || v->get<std::string>().empty()) {
                fail(p, "expected a non-empty name");
            }
            step.kind = k;
            step.target = v->get<std::string>();
            // Only presses and releases are held to the known actions. A click names a widget,
            // which can be looked up only while the scene is running.
            if ((k == InputStep::Kind::press || k == InputStep::Kind::release) &&
                !knownAction(step.target)) {
                fail(p, "unknown action '" + step.target +
                            "' (gas, Direc, Reset, key:<key name> or mouse:<button>)");
            }
        }
        if (kinds != 1) {
            fail(ptr, "expected exactly one of press, release, click, pointer, app");
        }
        // Playback treats every app target other than "pause" as a resume, so other words have to
        // be stopped here.
        if (step.kind == InputStep::Kind::app && step.target != "pause" &&
            step.target != "resume") {
            fail(ptr + "/app", "expected pause or resume");
        }
        script.steps_.push_back(std::move(step));
    }
    if (doc.contains("frameTimes")) {
        const auto& runs = doc["frameTimes"];
        if (!runs.is_array()) {
            fail("/frameTimes", "expected an array of [seconds, count]");
        }
        for (size_t i = 0; i < runs.size(); ++i) {
            const auto& r = runs[i];
            if (!r.is_array() || r.size() != 2 || !r[0].is_number() || r[0].get<double>() < 0.0 ||
                !r[1].is_number_integer() || r[1].get<long>() < 1) {
                fail("/frameTimes/" + std::to_string(i), "expected [seconds >= 0, count >= 1]");
            }
            // Expands each run into one entry per frame: [0.02, 3] adds 0.02 three times, so the
            // vector can be indexed directly by frame number.
            script.frameTimes_.insert(script.frameTimes_.end(), r[1].get<size_t>(),
                                      r[0].get<double>());
        }
    }
    // Same-time steps keep file order.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const InputStep& a, const InputStep& b) { return a.at < b.at; });
    return script;
}

// Gives no value for frames outside the recorded range, leaving the caller to choose a frame time
// once the recording has run out.
std::optional<double> InputScript::frameTime(long frame) const {
    if (frame < 0 || frame >= frameCount()) {
        return std::nullopt;
    }
    return frameTimes_[static_cast<size_t>(frame)];
}

// Plays by time without an engine: pointer and app steps are passed over with no effect, yet still
// move the cursor on.
void InputScript::play(double now, engine::VirtualButtons& input) {
    // A hair of tolerance: frame times are sums of 1/60.
    while (next_ < steps_.size() && steps_[next_].at <= now + 1e-9) {
        apply(steps_[next_++], input, nullptr);
    }
}

void InputScript::play(double now, long frame, bool byFrame, engine::Engine& engine) {
    // In frame mode a step carrying a frame is judged by that frame alone and its time is ignored;
    // steps without one still go by time. The loop stops at the first step not yet due, so a later
    // step never overtakes it even if its own frame has come.
    auto due = [&](const InputStep& s) {
        return byFrame && s.frame >= 0 ? s.frame <= frame : s.at <= now + 1e-9;
    };
    while (next_ < steps_.size() && due(steps_[next_])) {
        // The cursor moves past the step before it is applied, so no step is applied twice.
        apply(steps_[next_++], engine.input(), &engine);
    }
}

void InputScript::apply(const InputStep& s, engine::VirtualButtons& input, engine::Engine* engine) {
    switch (s.kind) {
        case InputStep::Kind::press:
            input.press(s.target);
            break;
        case InputStep::Kind::release:
            input.release(s.target);
            break;
        case InputStep::Kind::click:
            // A click that finds no widget is only logged, and the rest of the script plays on.
            if (!input.click(s.target)) {
                engine::log::warn("input: no active widget named " + s.target);
            }
            break;
        case InputStep::Kind::pointer:
            if (engine) {
                engine::Vec2 screen = engine::UiSystem::of(*engine).screenSize();
                // In double, fraction x size gives back the recorded pixel exactly.
                engine::Vec2 at{static_cast<float>(s.x * screen.x),
                                static_cast<float>(s.y * screen.y)};
                // Turns the fractions back into pixels of the current screen: x = 0.25 on a screen
                // 1280 wide lands at 320.
                engine->pointer().push({s.pointer, at, s.id});
            }
            break;
        case InputStep::Kind::app:
            if (engine) {
                engine->setApplicationPaused(s.target == "pause");
            }
            break;
    }
}

// Registers callbacks that hold this recorder and the engine by reference, so both must stay alive
// and in place for as long as the callbacks can fire.
void InputRecorder::attach(engine::Engine& engine) {
    attached_ = true;
    engine.input().addListener([this, &engine](const engine::VirtualButtons::Change& c) {
        // Changes that arrive while inFrame_ is set come from within a frame and are left out;
        // only input arriving between frames becomes a step.
        if (inFrame_) {
            return;
        }
        auto kind = c.kind == engine::VirtualButtons::Change::Kind::press ? InputStep::Kind::press
                    : c.kind == engine::VirtualButtons::Change::Kind::release
                        ? InputStep::Kind::release
                        : InputStep::Kind::click;
        add(engine.time().unscaledTimeExact(), kind, c.name);
    });
    engine.pointer().setObserver([this, &engine](const engine::PointerEvent& e) {
        if (inFrame_) {
            return;
        }
        // Moves between two frames only matter for where they end.
        if (e.kind == engine::PointerEvent::Kind::move && !steps_.empty()) {
            // Drops the previous move when it belongs to the same frame and the same pointer, so
            // three moves in a row leave one step with the last position. A press or another
            // pointer in between ends the chain, because only the newest step is compared.
            const InputStep& last = steps_.back();
            if (last.kind == InputStep::Kind::pointer && last.frame == frameCount() &&
                last.pointer == engine::PointerEvent::Kind::move && last.id == e.id) {
                steps_.pop_back();
            }
        }
        engine::Vec2 screen = engine::UiSystem::of(engine).screenSize();
        InputStep step;
        step.at = engine.time().unscaledTimeExact();
        step.kind = InputStep::Kind::pointer;
        step.pointer = e.kind;
        // Stored as a fraction of the screen size at the time of the event; a screen without size
        // gives 0 instead of a division by zero.
        step.x = screen.x > 0.0f ? static_cast<double>(e.position.x) / screen.x : 0.0;
        step.y = screen.y > 0.0f ? static_cast<double>(e.position.y) / screen.y : 0.0;
        step.id = e.id;
        add(std::move(step));
    });
}

void InputRecorder::applicationPaused(double at, bool paused) {
    // Pauses follow the same rule as the listeners: nothing is kept before attach or within a
    // frame.
    if (attached_ && !inFrame_) {
        add(at, InputStep::Kind::app, paused ? "pause" : "resume");
    }
}

// Call once per frame, before the frame's own work: the n-th call supplies the n-th frame time,
// and from here on input is treated as the frame's own.
void InputRecorder::beginFrame(double dt) {
    if (!attached_) {
        return;
    }
    frameTimes_.push_back(dt);
    inFrame_ = true;
}

void InputRecorder::add(double at, InputStep::Kind kind, std::string target) {
    InputStep step;
    step.at = at;
    step.kind = kind;
    step.target = std::move(target);
    add(std::move(step));
}

void InputRecorder::add(InputStep step) {
    // A step that already carries a frame keeps it; a negative one means not set yet.
    if (step.frame < 0) {
        step.frame = frameCount();
    }
    steps_.push_back(std::move(step));
}

namespace {

// The frame is passed separately so that since can write shifted numbers while save writes the
// recorded ones.
nlohmann::json stepJson(const InputStep& s, long frame) {
    nlohmann::json j{{"at", s.at}, {"frame", frame}};
    if (s.kind == InputStep::Kind::pointer) {
        j["pointer"] = pointerName(s.pointer);
        j["x"] = s.x;
        j["y"] = s.y;
        // Pointer id 0 is left out of the JSON, and the parser accepts a pointer step without an
        // id.
        if (s.id != 0) {
            j["id"] = s.id;
        }
    } else {
        j[kindName(s.kind)] = s.target;
    }
    return j;
}

// Runs of equal frame times keep a headless recording short.
nlohmann::json frameRuns(const std::vector<double>& frameTimes, size_t first) {
    nlohmann::json runs = nlohmann::json::array();
    for (size_t i = first; i < frameTimes.size(); ++i) {
        const double dt = frameTimes[i];
        // Compares exactly, so only identical times are merged and expanding the runs restores
        // every value. Times of 0.02, 0.02, 0.03, 0.02 become [0.02, 2], [0.03, 1], [0.02, 1].
        if (!runs.empty() && runs.back()[0].get<double>() == dt) {
            runs.back()[1] = runs.back()[1].get<long>() + 1;
        } else {
            runs.push_back({dt, 1});
        }
    }
    return runs;
}

}  // namespace

// Returns the recording from frame first on, with frames renumbered from there: with first = 120,
// a step of frame 130 becomes frame 10. Its "at" stays on the original clock, so such a piece is
// meant to be matched by frame.
nlohmann::json InputRecorder::since(long first) const {
    nlohmann::json steps = nlohmann::json::array();
    for (const InputStep& s : steps_) {
        if (s.frame >= first) {
            steps.push_back(stepJson(s, s.frame - first));
        }
    }
    // A negative number converted to size_t would become huge and select no frame times, so it is
    // taken as 0. A first beyond the end gives an empty list.
    const size_t from = first < 0 ? 0 : static_cast<size_t>(first);
    return {{"steps", std::move(steps)}, {"frameTimes", frameRuns(frameTimes_, from)}};
}

// Writes the whole recording with its original frame numbers and returns an error message, empty
// when the stream reports none.
std::string InputRecorder::save(const std::string& file) const {
    nlohmann::json steps = nlohmann::json::array();
    for (const InputStep& s : steps_) {
        steps.push_back(stepJson(s, s.frame));
    }
    const nlohmann::json runs = frameRuns(frameTimes_, 0);
    std::ofstream out(file);
    if (!out) {
        return "cannot write " + file;
    }
    // One step per line, the frame times on one line each: readable and diffable.
    out << "{\"steps\": [";
    // The separator goes before each item but the first, so the array has no trailing comma, which
    // JSON does not allow.
    for (size_t i = 0; i < steps.size(); ++i) {
        out << (i ? ",\n  " : "\n  ") << steps[i].dump();
    }
    out << "\n],\n\"frameTimes\": [";
    for (size_t i = 0; i < runs.size(); ++i) {
        out << (i ? ",\n  " : "\n  ") << runs[i].dump();
    }
    out << "\n]}\n";
    return out ? std::string() : "cannot write " + file;
}

}  // namespace app
