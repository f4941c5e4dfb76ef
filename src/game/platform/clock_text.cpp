/*
 * Converts between text and LocalTime, which holds an instant as UTC ticks together with the
 * offset it is shown in. Both parsers read the date and time with readDateTime, then an offset,
 * and subtract that offset to reach UTC; both formatters go through localFields, which adds it
 * back. Malformed text gives nullopt, not a partly filled value. The calendar work is done by
 * timegm and gmtime_r, so the machine's own time zone plays no part.
 */
#include "game/platform/clock_text.hpp"

#include <cstdio>
#include <ctime>

namespace game::clock_text {

namespace {

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Reads exactly n decimal digits, so signs and spaces are refused: "07" gives 7 and "+7" fails.
// `out` is written only on success.
bool digits(const std::string& s, size_t at, size_t n, int& out) {
    if (at + n > s.size()) {
        return false;
    }
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Requires m from 1 to 12, because m - 1 indexes the table.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

// "YYYY-MM-DDTHH:MM:SS" at the start of `s`.
bool readDateTime(const std::string& s, Fields& f) {
    // The size is tested first, so the fixed positions below exist. Whatever follows the 19
    // characters is left for the caller to judge.
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
        s[16] != ':') {
        return false;
    }
    if (!digits(s, 0, 4, f.year) || !digits(s, 5, 2, f.month) || !digits(s, 8, 2, f.day) ||
        !digits(s, 11, 2, f.hour) || !digits(s, 14, 2, f.minute) || !digits(s, 17, 2, f.second)) {
        return false;
    }
    // The month is tested before daysInMonth uses it as an index. Time fields need no lower bound,
    // as digits() cannot give a negative. "2023-02-29" fails here, 29 being above 28, and so does
    // a second of 60.
    return f.year >= 1970 && f.year <= 9999 && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
           f.day <= daysInMonth(f.year, f.month) && f.hour <= 23 && f.minute <= 59 &&
           f.second <= 59;
}

// "+hh:mm" or "-hh:mm" filling `s` from `at` to its end.
bool readOffset(const std::string& s, size_t at, int& offsetSeconds) {
    int h = 0;
    int m = 0;
    // The exact length comes first: it keeps the later positions in range and refuses trailing
    // text. Hours up to 14 and minutes up to 59 are tested separately, so 14:59 passes.
    if (s.size() != at + 6 || (s[at] != '+' && s[at] != '-') || s[at + 3] != ':' ||
        !digits(s, at + 1, 2, h) || !digits(s, at + 4, 2, m) || h > 14 || m > 59) {
        return false;
    }
    // The sign covers hours and minutes together: "-05:30" gives -(18000 + 1800) = -19800.
    offsetSeconds = (s[at] == '-' ? -1 : 1) * (h * 3600 + m * 60);
    return true;
}

int64_t utcSecondsOf(const Fields& f, int offsetSeconds) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0.
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    // timegm takes the fields as UTC, so the offset is subtracted to correct them: 12:00 at +02:00
    // is 10:00 UTC.
    return static_cast<int64_t>(timegm(&tm)) - offsetSeconds;
}

// Floor division, so instants before a whole second still split into second and fraction.
int64_t floorDiv(int64_t a, int64_t b) {
    // Integer division in C++ truncates towards zero, so a remainder with unlike signs needs one
    // less: -15 by 10 gives -1, corrected to -2, which leaves a fraction of 5 instead of -5.
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::tm localFields(const LocalTime& t, int64_t& fraction) {
    // Shifting by the offset first makes gmtime_r, which converts to UTC fields, yield the local
    // ones. The fraction always ends between 0 and kTicksPerSecond - 1.
    const int64_t local = t.utcTicks + static_cast<int64_t>(t.offsetSeconds) * kTicksPerSecond;
    const int64_t seconds = floorDiv(local, kTicksPerSecond);
    fraction = local - seconds * kTicksPerSecond;
    std::time_t tt = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    return tm;
}

}  // namespace

std::optional<LocalTime> parseClockOption(const std::string& text) {
    Fields f;
    if (!readDateTime(text, f)) {
        return std::nullopt;
    }
    int offset = 0;
    // Exactly 19 characters means no offset, taken as UTC. Anything longer must be a complete
    // numeric offset, so a fraction or "Z" is refused here though parseRoundTrip accepts both.
    if (text.size() != 19 && !readOffset(text, 19, offset)) {
        return std::nullopt;
    }
    return LocalTime{utcSecondsOf(f, offset) * kTicksPerSecond, offset};
}

std::string formatRoundTrip(const LocalTime& t) {
    int64_t fraction = 0;
    const std::tm tm = localFields(t, fraction);
    // The sign is printed on its own, so hours and minutes are split from the absolute value:
    // -19800 prints as "-05:30".
    const int off = t.offsetSeconds < 0 ? -t.offsetSeconds : t.offsetSeconds;
    char out[96];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d",
                  tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<long long>(fraction), t.offsetSeconds < 0 ? '-' : '+', off / 3600,
                  (off / 60) % 60);
    return out;
}

std::optional<LocalTime> parseRoundTrip(const std::string& text) {
    Fields f;
    if (!readDateTime(text, f)) {
        return std::nullopt;
    }
    size_t at = 19;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        size_t n = 0;
        int64_t scale = kTicksPerSecond;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++n) {
            // An eighth digit is refused, not rounded.
            if (n >= 7) {
                return std::nullopt;
            }
            // Each digit is worth a tenth of the one before: ".25" adds 2 tenths and 5 hundredths
            // of kTicksPerSecond.
            scale /= 10;
            fraction += (text[at] - '0') * scale;
        }
        if (n == 0) {
            return std::nullopt;
        }
    }
    int offset = 0;
    // A single closing "Z" leaves the offset at 0. Text that ends before any offset is refused,
    // because the length test in readOffset fails, whereas parseClockOption would accept it.
    if (!(at + 1 == text.size() && text[at] == 'Z') && !readOffset(text, at, offset)) {
        return std::nullopt;
    }
    return LocalTime{utcSecondsOf(f, offset) * kTicksPerSecond + fraction, offset};
}

// Gives the date at the stored offset, not the UTC date: 23:30 UTC at +02:00 falls on the next
// day.
std::string shortDate(const LocalTime& t) {
    int64_t fraction = 0;
    const std::tm tm = localFields(t, fraction);
    char out[48];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return out;
}

}  // namespace game::clock_text
