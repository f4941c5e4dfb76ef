#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game::clock_text {

// Instants are counted in ticks of 100 ns since 1970-01-01T00:00:00Z, the resolution of the
// round-trip text the calendar stores.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;

// A local date and time: the instant and the offset of local time from UTC.
struct LocalTime {
    int64_t utcTicks = 0;
    int offsetSeconds = 0;
};

// "YYYY-MM-DDTHH:MM:SS" with an optional "+hh:mm" / "-hh:mm" (absent: +00:00). The fields are
// range-checked; nothing else is accepted.
std::optional<LocalTime> parseClockOption(const std::string& text);

// The round-trip form: "2025-01-01T10:00:00.0000000+00:00", local time with its offset.
std::string formatRoundTrip(const LocalTime& t);
// Reads the round-trip form back, also with fewer fractional digits or "Z" for the offset.
std::optional<LocalTime> parseRoundTrip(const std::string& text);

// Local "YYYY-MM-DD".
std::string shortDate(const LocalTime& t);

}  // namespace game::clock_text
