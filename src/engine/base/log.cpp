/*
 * Filters log messages by level, repairs their text, prints them to stderr through spdlog and
 * hands them to the active recorder. The level, the recorder pointer and the logger sit in one
 * process-wide state that the free functions and Recorder share. Recorders form a chain: a new one
 * takes over and puts its predecessor back when it is destroyed.
 */
#include "engine/base/log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/base/utf8.hpp"

namespace engine::log {
namespace {

// The recorder is borrowed: its owner keeps it alive, and its constructor and destructor set this
// pointer.
struct State {
    Level level = Level::info;
    Recorder* recorder = nullptr;
    std::shared_ptr<spdlog::logger> sink;
};

State& state() {
    // Built on first use, so logging from another file's static initialiser still finds a ready
    // state.
    static State s;
    return s;
}

spdlog::logger& sink() {
    State& s = state();
    if (!s.sink) {
        s.sink = spdlog::stderr_color_st("ragdrive");
        s.sink->set_pattern("[%l] %v");
        // A new spdlog logger drops debug messages by default; opening it fully leaves the
        // filtering to write().
        s.sink->set_level(spdlog::level::trace);
    }
    return *s.sink;
}

spdlog::level::level_enum toSpd(Level l) {
    switch (l) {
        case Level::debug:
            return spdlog::level::debug;
        case Level::info:
            return spdlog::level::info;
        case Level::warn:
            return spdlog::level::warn;
        case Level::error:
            return spdlog::level::err;
        case Level::off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

}  // namespace

void write(Level l, std::string_view msg) {
    State& s = state();
    // The second test matters when the threshold is off too, since off < off is false.
    if (l < s.level || l == Level::off) {
        return;
    }
    // Messages quote data and file names; a stray byte must not reach the report as is.
    std::string text = validUtf8(msg);
    // The text goes in as an argument, so braces in a message are not read as format fields.
    sink().log(toSpd(l), "{}", text);
    if (s.recorder) {
        s.recorder->add(l, text);
    }
}

void debug(std::string_view msg) {
    write(Level::debug, msg);
}
void info(std::string_view msg) {
    write(Level::info, msg);
}
void warn(std::string_view msg) {
    write(Level::warn, msg);
}
void error(std::string_view msg) {
    write(Level::error, msg);
}

void setLevel(Level l) {
    state().level = l;
}
Level level() {
    return state().level;
}

// Matches exactly, case included; an unknown name returns false and leaves `out` untouched.
bool parseLevel(std::string_view name, Level& out) {
    static constexpr std::pair<std::string_view, Level> names[] = {
        {"debug", Level::debug},  {"info", Level::info},   {"warn", Level::warn},
        {"warning", Level::warn}, {"error", Level::error}, {"off", Level::off}};
    for (auto& [n, l] : names) {
        if (n == name) {
            out = l;
            return true;
        }
    }
    return false;
}

std::string_view levelName(Level l) {
    switch (l) {
        case Level::debug:
            return "debug";
        case Level::info:
            return "info";
        case Level::warn:
            return "warn";
        case Level::error:
            return "error";
        case Level::off:
            return "off";
    }
    return "info";
}

Recorder::Recorder(std::function<double()> clock) : clock_(std::move(clock)) {
    previous_ = state().recorder;
    state().recorder = this;
}

// Only the newest recorder restores its predecessor, so nested recorders must be destroyed in
// reverse order of creation.
Recorder::~Recorder() {
    if (state().recorder == this) {
        state().recorder = previous_;
    }
}

// Stamps 0 when no clock was given, and copies the text because the view may not outlive the call.
void Recorder::add(Level l, std::string_view msg) {
    entries_.push_back({clock_ ? clock_() : 0.0, l, std::string(msg)});
}

}  // namespace engine::log
