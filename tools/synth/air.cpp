#include "clips.hpp"

namespace synth {

Buffer windGust(uint64_t seed) {
    Rng rng(seed);
    constexpr double kSeconds = 3.5;
    Buffer out = silence(kSeconds);
    Biquad howl = Biquad::bandpass(500.0, 4.0);
    Biquad body = Biquad::bandpass(300.0, 1.2);
    Biquad hiss = Biquad::highpass(3000.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        // The gust swells, peaks past the middle and dies away; its whistle follows it.
        double swell = std::sin(kPi * std::min(1.0, t / kSeconds));
        double gust = swell * swell * (1.0 + 0.25 * std::sin(kTwoPi * 1.3 * t));
        howl.setBandpass(380.0 + 420.0 * swell + 60.0 * std::sin(kTwoPi * 0.7 * t), 5.0);
        float n = rng.noise();
        float v = 2.2f * howl.process(n) + 1.0f * body.process(n) +
                  0.08f * hiss.process(n) * static_cast<float>(swell);
        out[i] = v * static_cast<float>(gust);
    }
    fadeEdges(out, 0.05, 0.2);
    return out;
}

Buffer arrowWhoosh(uint64_t seed) {
    Rng rng(seed);
    constexpr double kSeconds = 0.6;
    Buffer out = silence(kSeconds);
    Biquad band = Biquad::bandpass(2500.0, 2.0);
    Biquad band2 = Biquad::bandpass(2500.0, 2.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        double u = t / kSeconds;
        // Falls in pitch as it passes; a quick rise and a longer tail.
        double hz = 600.0 + 2600.0 * std::exp(-u * 3.0);
        band.setBandpass(hz, 2.5);
        band2.setBandpass(hz * 1.5, 3.0);
        double env = u < 0.3 ? std::pow(u / 0.3, 2.0) : std::exp(-(u - 0.3) * 7.0);
        float n = rng.noise();
        // A little flutter from the fletching.
        float flutter = static_cast<float>(1.0 + 0.3 * std::sin(kTwoPi * 38.0 * t));
        out[i] =
            (1.6f * band.process(n) + 0.8f * band2.process(n)) * flutter * static_cast<float>(env);
    }
    fadeEdges(out, 0.01, 0.05);
    return out;
}

}  // namespace synth
