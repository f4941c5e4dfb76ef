#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Small signal-processing kit for the clip generators: every clip is a mono float buffer at
// kRate, built from seeded noise, oscillators, envelopes and filters, so runs repeat exactly.
namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

inline size_t samplesFor(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}
inline double timeAt(size_t i) {
    return static_cast<double>(i) / kRate;
}
inline Buffer silence(double seconds) {
    return Buffer(samplesFor(seconds), 0.0f);
}

// splitmix64: tiny, fast and the same on every platform (unlike std distributions).
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    float noise() { return static_cast<float>(uniform(-1.0, 1.0)); }

private:
    uint64_t state_;
};

// RBJ biquad; coefficients may be recomputed while running (sweeps) without resetting state.
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.7071) {
        Biquad b;
        b.setLowpass(hz, q);
        return b;
    }
    static Biquad highpass(double hz, double q = 0.7071) {
        Biquad b;
        b.setHighpass(hz, q);
        return b;
    }
    // Constant 0 dB peak gain.
    static Biquad bandpass(double hz, double q) {
        Biquad b;
        b.setBandpass(hz, q);
        return b;
    }

    void setLowpass(double hz, double q);
    void setHighpass(double hz, double q);
    void setBandpass(double hz, double q);
    float process(float x);
    void reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole lowpass, for smoothing and gentle tone.
class OnePole {
public:
    explicit OnePole(double hz) { setCutoff(hz); }
    void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kRate); }
    float process(float x) { return static_cast<float>(y_ += a_ * (x - y_)); }

private:
    double a_ = 1.0;
    double y_ = 0.0;
};

// Band-limited oscillators (PolyBLEP) over a phase in [0, 1) advanced by `step` = hz / rate.
float polyBlep(double phase, double step);
float sawWave(double phase, double step);
float pulseWave(double phase, double step, double duty);
float triangleWave(double phase);

// Phase accumulator for a frequency that may change every sample.
class Phase {
public:
    // Returns the phase before advancing, and the step used.
    double advance(double hz) {
        step_ = hz / kRate;
        double p = phase_;
        phase_ += step_;
        phase_ -= std::floor(phase_);
        return p;
    }
    double step() const { return step_; }

private:
    double phase_ = 0.0;
    double step_ = 0.0;
};

inline float expDecay(double t, double tau) {
    return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}
// 0 before `attack` starts, linear rise over `attack`, then exponential decay.
inline float hit(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0f;
    }
    if (t < attack) {
        return static_cast<float>(t / attack);
    }
    return expDecay(t - attack, tau);
}
double midiToHz(double note);

// --- whole buffers ---
void scale(Buffer& b, float gain);
// Drives every sample by `drive` into softClip.
void saturate(Buffer& b, float drive);
// Scales so the largest magnitude is `peak`.
void normalize(Buffer& b, float peak);
// Short linear ramps at the ends, so a clip never starts or stops with a click.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);
// Adds `src` x gain into `dst` from sample `offset`, growing `dst` when needed.
void mixInto(Buffer& dst, const Buffer& src, size_t offset, float gain = 1.0f);
// Adds into a loop: indices wrap, so tails that run past the end sound at the start.
void mixCircular(Buffer& dst, const Buffer& src, size_t offset, float gain = 1.0f);
// Runs a filter over a periodic signal twice and keeps the second pass, so the output joins
// its own start without a seam (the filter's memory is already that of the loop's end).
Buffer filterCircular(const Buffer& in, const std::function<float(float)>& filter);
// Soft saturation that keeps small signals linear.
inline float softClip(float x) {
    return std::tanh(x);
}

}  // namespace synth
