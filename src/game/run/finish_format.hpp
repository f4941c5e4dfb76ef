#pragma once

#include <string>

namespace game {

// One decimal with "," group separators ("1,234.5"). The value is read at single precision
// (7 significant digits) and a 5 after the decimal rounds away from zero: 2.25 gives "2.3"
// and -2.25 gives "-2.3"; a value that rounds to zero prints "0.0", never "-0.0".
std::string formatN1(float value);

// The shortest decimal text that reads back as `value` ("10", "12.5", "0.1").
std::string shortestDecimal(float value);

// A reward as shown beside a goal or mission: "+" and the amount ("+30").
std::string formatReward(int amount);

}  // namespace game
