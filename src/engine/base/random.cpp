/*
 * Draws integers and floats from one generator and converts its state to and from text. A draw
 * advances that generator by one step, so the order of calls decides which numbers come out.
 */
#include "engine/base/random.hpp"

#include <sstream>

namespace engine {

int Random::range(int min, int maxExclusive) {
    // An empty range draws nothing, so the sequence does not advance.
    if (maxExclusive <= min) {
        return min;
    }
    // Widened to 64 bits because the full int range spans more than an int can hold.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(gen_() % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so that 1.0 is reachable.
    return static_cast<float>(gen_() >> 8) / 16777215.0f;
}

std::string Random::state() const {
    std::ostringstream out;
    out << gen_;
    return out.str();
}

bool Random::restore(const std::string& text) {
    std::istringstream in(text);
    // Parsed into a spare generator, so malformed text or trailing characters leave gen_
    // untouched.
    std::mt19937 g;
    in >> g;
    if (in.fail()) {
        return false;
    }
    in >> std::ws;
    if (!in.eof()) {
        return false;
    }
    gen_ = g;
    return true;
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
