#include <algorithm>
#include <array>

#include "clips.hpp"

namespace synth {

namespace {

struct Vowel {
    double f1, f2, f3;
};

// Open vowels carry a scream best: "aa", "ae", "ah", "eh", "oh".
constexpr std::array<Vowel, 5> kVowels = {{
    {850.0, 1250.0, 2700.0},
    {750.0, 1750.0, 2600.0},
    {700.0, 1100.0, 2550.0},
    {560.0, 1900.0, 2650.0},
    {600.0, 950.0, 2500.0},
}};

double lerp(double a, double b, double u) {
    return a + (b - a) * u;
}

// Pitch over the scream, as a factor of the voice's base pitch: a fast break upwards, a shaky
// hold, and a fall as the breath runs out.
double contour(double u) {
    if (u < 0.12) {
        return lerp(0.7, 1.08, std::sin(u / 0.12 * kPi / 2.0));
    }
    if (u < 0.7) {
        return lerp(1.08, 0.98, (u - 0.12) / 0.58);
    }
    double v = (u - 0.7) / 0.3;
    return lerp(0.98, 0.72, v * v);
}

double loudness(double u) {
    if (u < 0.06) {
        return u / 0.06;
    }
    if (u < 0.75) {
        return 1.0 - 0.15 * (u - 0.06) / 0.69;
    }
    double v = (u - 0.75) / 0.25;
    return 0.85 * (1.0 - v) * (1.0 - v);
}

}  // namespace

Buffer scream(const ScreamVoice& voice) {
    Rng rng(voice.seed);
    Buffer out = silence(voice.seconds);
    Phase glottis;
    Phase growl;
    Biquad f1, f2, f3;
    Biquad breath = Biquad::bandpass(3000.0, 0.8);
    OnePole tilt(4500.0);
    double jitter = 0.0;
    const Vowel& from = kVowels[voice.vowelFrom % kVowels.size()];
    const Vowel& to = kVowels[voice.vowelTo % kVowels.size()];
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        double u = t / voice.seconds;
        if (i % 32 == 0) {
            // Formants glide from one vowel to the other; a higher voice opens them a little.
            double open = 1.0 + 0.15 * (voice.baseHz - 250.0) / 300.0;
            double v = std::clamp((u - 0.1) / 0.8, 0.0, 1.0);
            f1.setBandpass(lerp(from.f1, to.f1, v) * open, 6.0);
            f2.setBandpass(lerp(from.f2, to.f2, v) * open, 9.0);
            f3.setBandpass(lerp(from.f3, to.f3, v), 12.0);
        }
        jitter = 0.999 * jitter + 0.0008 * rng.noise();
        double vibrato =
            1.0 + 0.035 * std::sin(kTwoPi * voice.vibratoHz * t) * std::min(1.0, u * 4.0);
        double hz = voice.baseHz * contour(u) * vibrato * (1.0 + jitter);
        float source = sawWave(glottis.advance(hz), glottis.step());
        // Growl: the voice folds against its own subharmonic.
        float sub = static_cast<float>(std::sin(kTwoPi * growl.advance(hz * 0.5)));
        source *= static_cast<float>(1.0 + voice.roughness * 0.6 * sub);
        source = tilt.process(source);
        float voiced =
            1.0f * f1.process(source) + 0.7f * f2.process(source) + 0.35f * f3.process(source);
        float air = 0.06f * breath.process(rng.noise());
        float strain = static_cast<float>(loudness(u));
        out[i] = softClip(2.5f * (voiced + air) * strain);
    }
    fadeEdges(out, 0.01, 0.05);
    return out;
}

}  // namespace synth
