#include "game/run/finish_format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace game {

namespace {

// A single reads as 7 significant digits: rounding is done on those, so a value that reads
// 2.35 rounds up even though the float just below it is stored.
constexpr int kSingleDigits = 7;

std::string groupThousands(std::string_view integer) {
    std::string out;
    out.reserve(integer.size() + integer.size() / 3);
    const size_t first = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
    out.append(integer.substr(0, first));
    for (size_t i = first; i < integer.size(); i += 3) {
        out.push_back(',');
        out.append(integer.substr(i, 3));
    }
    return out;
}

}  // namespace

std::string formatN1(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0.0f ? "-∞" : "∞";
    }
    // "d.dddddde+XX": the digits of the value as a single shows them.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*e", kSingleDigits - 1,
                  std::fabs(static_cast<double>(value)));
    std::string digits;
    digits.push_back(buf[0]);
    digits.append(buf + 2, kSingleDigits - 1);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);

    // Keep the integer digits and one decimal; the next digit rounds away from zero.
    const int kept = exponent + 2;
    std::string tenths;
    int next = 0;
    if (kept > 0) {
        tenths = digits.substr(0, std::min<size_t>(kept, digits.size()));
        tenths.resize(kept, '0');
        next = kept < static_cast<int>(digits.size()) ? digits[kept] - '0' : 0;
    } else if (kept == 0) {
        next = digits[0] - '0';
    }
    if (next >= 5) {
        int i = static_cast<int>(tenths.size()) - 1;
        for (; i >= 0 && tenths[i] == '9'; --i) {
            tenths[i] = '0';
        }
        if (i >= 0) {
            ++tenths[i];
        } else {
            tenths.insert(tenths.begin(), '1');
        }
    }
    if (tenths.size() < 2) {
        tenths.insert(0, 2 - tenths.size(), '0');
    }
    const size_t firstNonZero = tenths.find_first_not_of('0');
    const bool negative = value < 0.0f && firstNonZero != std::string::npos;

    const std::string_view all(tenths);
    std::string out = negative ? "-" : "";
    out += groupThousands(all.substr(0, all.size() - 1));
    out.push_back('.');
    out.push_back(all.back());
    return out;
}

std::string shortestDecimal(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0.0f ? "-∞" : "∞";
    }
    if (value == 0.0f) {
        return "0";
    }
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

std::string formatReward(int amount) {
    // Appended rather than `"+" + to_string(...)`: GCC 12 warns falsely on that at -O2.
    std::string out = "+";
    out += std::to_string(amount);
    return out;
}

}  // namespace game
