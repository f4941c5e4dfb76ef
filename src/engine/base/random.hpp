#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

// The one seeded generator of a run. std::mt19937 is fully specified by the standard, and the
// mappings below are our own, so a seed gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint32_t seed = 1) : gen_(seed) {}

    void seed(uint32_t s) { gen_.seed(s); }
    // The generator's whole state as text (the standard's own notation), and back: a second
    // engine that restores it draws the same numbers. restore() keeps the state and returns
    // false on text that is not such a state.
    std::string state() const;
    bool restore(const std::string& text);
    // Integer in [min, max); returns min when the range is empty.
    int range(int min, int maxExclusive);
    // Float in [min, max], both ends included.
    float range(float min, float max);
    // Float in [0, 1].
    float value();

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(range(0, static_cast<int>(items.size())))];
    }

private:
    std::mt19937 gen_;
};

}  // namespace engine
