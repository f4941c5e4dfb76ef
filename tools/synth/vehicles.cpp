#include <algorithm>

#include "clips.hpp"

namespace synth {

namespace {

// What one combustion sounds like through the exhaust: a short burst ringing two body
// resonances, then a lowpass for the muffler.
struct ExhaustTone {
    double bodyHz;
    double bodyQ;
    double throatHz;
    double throatQ;
    double mufflerHz;
    double burstTau;  // seconds
};

// A firing burst of `seconds`, shaped by its own noise and a click.
Buffer firingBurst(Rng& rng, double tau, float level) {
    Buffer b = silence(tau * 6.0);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = timeAt(i);
        b[i] = level * (0.6f * rng.noise() + (i < 8 ? 1.0f : 0.0f)) * expDecay(t, tau);
    }
    return b;
}

struct ExhaustFilter {
    explicit ExhaustFilter(const ExhaustTone& tone)
        : body(Biquad::bandpass(tone.bodyHz, tone.bodyQ)),
          throat(Biquad::bandpass(tone.throatHz, tone.throatQ)),
          muffler(Biquad::lowpass(tone.mufflerHz)) {}
    float operator()(float x) {
        return muffler.process(1.6f * body.process(x) + 0.8f * throat.process(x));
    }
    Biquad body, throat, muffler;
};

}  // namespace

Buffer engineHumLoop() {
    // 60 firings a second for exactly 2 s: a whole number of cycles, so the loop has no seam.
    constexpr double kSeconds = 2.0;
    constexpr int kFirings = 120;
    Rng rng(0x6A656570);
    Buffer excitation = silence(kSeconds);
    const size_t period = excitation.size() / kFirings;
    for (int k = 0; k < kFirings; ++k) {
        // Uneven cylinders: every other firing is weaker, each one a little different.
        float level = (k % 2 == 0 ? 1.0f : 0.75f) * static_cast<float>(rng.uniform(0.85, 1.1));
        mixCircular(excitation, firingBurst(rng, 0.004, level), k * period);
    }
    ExhaustFilter exhaust({110.0, 2.5, 380.0, 3.0, 1400.0, 0.004});
    Buffer hum = filterCircular(excitation, [&](float x) { return exhaust(x); });

    // Mechanical whir on top, also periodic over the loop.
    Buffer whir = silence(kSeconds);
    for (float& s : whir) {
        s = rng.noise();
    }
    Biquad whirBand = Biquad::bandpass(2200.0, 1.2);
    whir = filterCircular(whir, [&](float x) { return whirBand.process(x); });

    Buffer out(hum.size());
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        // A slow 1 Hz sway: a whole number of cycles over the loop.
        float sway = static_cast<float>(1.0 + 0.08 * std::sin(kTwoPi * t / kSeconds * 2.0));
        float sub = static_cast<float>(0.25 * std::sin(kTwoPi * 30.0 * t));
        out[i] = softClip(1.5f * (hum[i] * sway + sub)) + 0.04f * whir[i];
    }
    return out;
}

Buffer sportbikeRev() {
    // Idle, a throttle blip up to high revs, and back: a twin firing at twice its rev rate.
    constexpr double kSeconds = 3.0;
    auto revs = [](double t) {
        const double idle = 45.0;
        const double top = 170.0;
        if (t < 0.5) {
            return idle;
        }
        if (t < 1.2) {
            double u = (t - 0.5) / 0.7;
            return idle + (top - idle) * (1.0 - std::pow(1.0 - u, 2.0));
        }
        if (t < 1.5) {
            return top;
        }
        double u = std::min(1.0, (t - 1.5) / 1.2);
        return top + (idle - top) * (1.0 - std::pow(1.0 - u, 3.0));
    };
    Rng rng(0x5370627B);
    Buffer excitation = silence(kSeconds);
    Phase phase;
    int firing = 0;
    for (size_t i = 0; i < excitation.size(); ++i) {
        double before = phase.advance(revs(timeAt(i)));
        if (before + phase.step() >= 1.0) {
            float level =
                (firing++ % 2 == 0 ? 1.0f : 0.65f) * static_cast<float>(rng.uniform(0.9, 1.1));
            mixInto(excitation, firingBurst(rng, 0.0025, level), i);
        }
    }
    excitation.resize(samplesFor(kSeconds));
    ExhaustFilter exhaust({160.0, 2.0, 620.0, 2.5, 2600.0, 0.0025});
    Buffer out(excitation.size());
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        // Louder and brighter with the revs.
        float throttle = static_cast<float>((revs(t) - 45.0) / 125.0);
        out[i] = softClip((2.0f + 2.0f * throttle) * exhaust(excitation[i]));
    }
    fadeEdges(out, 0.02, 0.3);
    return out;
}

Buffer raceCarPassBy() {
    // A car at 80 m/s passes 6 m from the listener at 0.8 s; the engine screams at 300 Hz.
    constexpr double kSeconds = 1.8;
    constexpr double kSpeed = 80.0;
    constexpr double kSound = 343.0;
    constexpr double kPassAt = 0.8;
    constexpr double kDistance = 6.0;
    Rng rng(0x46316F6E);
    Buffer out = silence(kSeconds);
    Phase p1;
    Phase p2;
    Biquad tone = Biquad::lowpass(3000.0, 0.9);
    Biquad rasp = Biquad::bandpass(1800.0, 2.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        double x = kSpeed * (t - kPassAt);
        double range = std::sqrt(x * x + kDistance * kDistance);
        double approach = -x / range * kSpeed;  // towards the listener is positive
        double doppler = kSound / (kSound - approach);
        double engineHz = (290.0 + 25.0 * t) * doppler;
        float a = sawWave(p1.advance(engineHz), p1.step());
        float b = pulseWave(p2.advance(engineHz * 0.5), p2.step(), 0.3);
        float loud = static_cast<float>(kDistance / range);
        tone.setLowpass(900.0 + 4000.0 * loud, 0.9);
        float raw = tone.process(0.7f * a + 0.5f * b) + 0.25f * rasp.process(rng.noise()) * loud;
        out[i] = softClip(2.0f * raw) * loud;
    }
    fadeEdges(out, 0.05, 0.15);
    return out;
}

}  // namespace synth
