#pragma once

#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "game/platform/clock_text.hpp"

namespace game {

// The device's local date and time: the one source of "now" for the calendar, the usage
// counters and the store's day. Set from a fixed origin (a headless run, or --clock), it
// reads origin + the engine's unscaled clock, so a headless report repeats; otherwise it is
// the system clock with the system's zone.
class DeviceClock final : public engine::EngineModule {
public:
    // Headless runs without --clock start here.
    static constexpr const char* kHeadlessOrigin = "2025-01-01T12:00:00+00:00";

    // The engine's clock, made on first use (fixed headless, the system's in a window).
    static DeviceClock& of(engine::Engine& engine);
    // Fixes the clock at `origin` from now on (engine time 0 reads as `origin`).
    static void fix(engine::Engine& engine, const clock_text::LocalTime& origin);

    DeviceClock(engine::Engine& engine, std::optional<clock_text::LocalTime> origin);

    clock_text::LocalTime now() const;
    // Local "YYYY-MM-DD".
    std::string today() const;
    bool fixed() const { return origin_.has_value(); }

private:
    engine::Engine& engine_;
    std::optional<clock_text::LocalTime> origin_;
    // Engine time at which the origin holds.
    double originAt_ = 0.0;
};

// Adds the "clock" report section.
void registerClockReport(engine::Engine& engine);

}  // namespace game
