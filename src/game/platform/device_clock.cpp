/*
 * Gives the game its local time, either from the system clock or from a fixed origin advanced by
 * engine time. The clock is an engine module that of() creates on first use; fix() overwrites its
 * origin, and now() picks the source on each call by whether an origin is set. today() and the
 * report both go through now(), so they follow the same source.
 */
#include "game/platform/device_clock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>

#include <nlohmann/json.hpp>

namespace game {

namespace {

clock_text::LocalTime systemNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since)
            .count();
    std::time_t tt = static_cast<std::time_t>(ticks / clock_text::kTicksPerSecond);
    std::tm tm{};
    // tm_gmtoff is the zone's offset at this instant in seconds east of UTC, daylight saving
    // included: 3600 for UTC+1.
    localtime_r(&tt, &tm);
    return {ticks, static_cast<int>(tm.tm_gmtoff)};
}

}  // namespace

DeviceClock::DeviceClock(engine::Engine& engine, std::optional<clock_text::LocalTime> origin)
    : engine_(engine), origin_(origin), originAt_(engine.time().unscaledTimeExact()) {}

DeviceClock& DeviceClock::of(engine::Engine& engine) {
    if (DeviceClock* c = engine.module<DeviceClock>()) {
        return *c;
    }
    std::optional<clock_text::LocalTime> origin;
    if (engine.config().headless) {
        origin = clock_text::parseClockOption(kHeadlessOrigin);
    }
    auto made = std::make_unique<DeviceClock>(engine, origin);
    // Taken before the move: the object keeps its address when ownership passes to the engine.
    DeviceClock& c = *made;
    engine.addModule(std::move(made));
    return c;
}

void DeviceClock::fix(engine::Engine& engine, const clock_text::LocalTime& origin) {
    DeviceClock& c = of(engine);
    c.origin_ = origin;
    // The origin holds from this call on, so engine time already spent is not added to it.
    c.originAt_ = engine.time().unscaledTimeExact();
}

clock_text::LocalTime DeviceClock::now() const {
    if (!origin_) {
        return systemNow();
    }
    // Unscaled, so slow motion does not slow the date. 1.5 s since the origin gives 15,000,000
    // ticks.
    const double elapsed = engine_.time().unscaledTimeExact() - originAt_;
    const auto ticks = static_cast<int64_t>(
        std::llround(elapsed * static_cast<double>(clock_text::kTicksPerSecond)));
    return {origin_->utcTicks + ticks, origin_->offsetSeconds};
}

std::string DeviceClock::today() const {
    return clock_text::shortDate(now());
}

void registerClockReport(engine::Engine& engine) {
    engine::Engine* e = &engine;
    engine.setReportSection("clock", [e](nlohmann::json& out) {
        const DeviceClock& c = DeviceClock::of(*e);
        out = nlohmann::json{{"now", clock_text::formatRoundTrip(c.now())},
                             {"today", c.today()},
                             {"source", c.fixed() ? "fixed" : "system"}};
    });
}

}  // namespace game
