/*
 * Synthesizes short clips sample by sample, with no recorded input. Two helpers each render one
 * pulse-wave note or bell into its own buffer, and the chime and the jingle mix those into a
 * single output at sample offsets; the click and the buzz compute their waves directly. Filters,
 * phases and noise generators are local to each call, and the noise seeds are fixed. The chime and
 * the jingle set their final length after the last mix and fade only then.
 */
#include <vector>

#include "clips.hpp"

namespace synth {

namespace {

// A soft pulse-wave note with a quick attack and an exponential fall.
Buffer chipNote(double hz, double seconds, double duty, double tau, double attack = 0.003) {
    Buffer b = silence(seconds);
    Phase p;
    Biquad soften = Biquad::lowpass(6000.0);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = timeAt(i);
        b[i] = soften.process(pulseWave(p.advance(hz), p.step(), duty)) * hit(t, attack, tau);
    }
    fadeEdges(b, 0.0, 0.01);
    return b;
}

// A small bell: partials in the ratios of a struck bar.
Buffer bell(double hz, double seconds, double tau) {
    Buffer b = silence(seconds);
    const double ratios[] = {1.0, 2.76, 5.40};
    const float levels[] = {1.0f, 0.45f, 0.2f};
    // Higher partials die sooner: a tau of 0.35 gives 0.35, 0.175 and about 0.117 s. The top
    // partial lies at 5.4 times hz, so at 44.1 kHz a note above about 4083 Hz would alias.
    for (int k = 0; k < 3; ++k) {
        for (size_t i = 0; i < b.size(); ++i) {
            double t = timeAt(i);
            b[i] += levels[k] * static_cast<float>(std::sin(kTwoPi * hz * ratios[k] * t)) *
                    hit(t, 0.001, tau / (1.0 + k));
        }
    }
    return b;
}

}  // namespace

Buffer buttonClick() {
    Rng rng(0x636C6B);
    Buffer out = silence(0.08);
    Biquad hp = Biquad::highpass(3000.0);
    Phase blip;
    Phase body;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        float tick = hp.process(rng.noise()) * hit(t, 0.0001, 0.0012);
        // The pitch glides from 1900 to 1300 Hz, so the phase is accumulated. Multiplying the
        // changing frequency by t instead would drop the pitch to 700 Hz by the end.
        float tone =
            static_cast<float>(std::sin(kTwoPi * blip.advance(1900.0 - 600.0 * t / 0.08))) *
            hit(t, 0.0005, 0.012);
        float knock =
            static_cast<float>(std::sin(kTwoPi * body.advance(850.0))) * hit(t, 0.0005, 0.02);
        out[i] = 0.9f * tick + 0.6f * tone + 0.35f * knock;
    }
    fadeEdges(out, 0.0, 0.01);
    return out;
}

Buffer purchaseChime() {
    // "Ka-ching": the drawer's knock, a coin blip up a fourth, and a ringing bell over it.
    Rng rng(0x7075726368);
    Buffer out = silence(1.0);
    Buffer knock = silence(0.05);
    Biquad band = Biquad::bandpass(700.0, 1.5);
    for (size_t i = 0; i < knock.size(); ++i) {
        knock[i] = band.process(rng.noise()) * hit(timeAt(i), 0.0005, 0.01);
    }
    mixInto(out, knock, 0, 1.5f);
    mixInto(out, chipNote(midiToHz(83), 0.08, 0.5, 0.2), samplesFor(0.04), 0.3f);  // B5
    mixInto(out, chipNote(midiToHz(88), 0.6, 0.5, 0.18), samplesFor(0.11), 0.3f);  // E6
    mixInto(out, bell(midiToHz(100), 0.9, 0.35), samplesFor(0.11), 0.25f);         // E7
    mixInto(out, bell(midiToHz(95), 0.8, 0.3), samplesFor(0.16), 0.15f);           // B6
    // The E7 bell spans 0.11 to 1.01 s, just past the end. Fixing the length first makes the fade
    // cover the samples that really close the clip.
    out.resize(samplesFor(1.0));
    fadeEdges(out, 0.0, 0.1);
    return out;
}

Buffer noMoneyBuzz() {
    // Two low, falling buzzes: "uh-uh".
    Buffer out = silence(0.5);
    auto buzz = [](double fromHz, double toHz) {
        Buffer b = silence(0.17);
        Phase square;
        Phase saw;
        Biquad lp = Biquad::lowpass(1800.0);
        for (size_t i = 0; i < b.size(); ++i) {
            double u = static_cast<double>(i) / b.size();
            double hz = fromHz + (toHz - fromHz) * u;
            // A slightly detuned saw beats against the square: the buzz.
            float a = pulseWave(square.advance(hz), square.step(), 0.5);
            float c = sawWave(saw.advance(hz * 1.01), saw.step());
            b[i] = lp.process(a + 0.5f * c);
        }
        fadeEdges(b, 0.005, 0.03);
        return b;
    };
    mixInto(out, buzz(165.0, 150.0), 0, 0.8f);
    // The first buzz ends at 0.17 s, which leaves a 0.07 s gap; this one ends at 0.41 s.
    mixInto(out, buzz(130.0, 105.0), samplesFor(0.24), 0.8f);
    out.resize(samplesFor(0.5));
    return out;
}

Buffer winJingle() {
    // Up the C major arpeggio, then the chord rings with a sparkle on top.
    Buffer out = silence(2.0);
    const int run[] = {72, 76, 79, 84, 88};
    for (int k = 0; k < 5; ++k) {
        mixInto(out, chipNote(midiToHz(run[k]), 0.35, 0.25, 0.12), samplesFor(0.09 * k), 0.35f);
    }
    const double chordAt = 0.5;
    for (int note : {72, 76, 79, 84}) {
        mixInto(out, chipNote(midiToHz(note), 1.4, 0.5, 0.55, 0.01), samplesFor(chordAt), 0.22f);
    }
    Buffer bass = silence(1.4);
    Phase p;
    for (size_t i = 0; i < bass.size(); ++i) {
        bass[i] = triangleWave(p.advance(midiToHz(48))) * hit(timeAt(i), 0.01, 0.6);
    }
    mixInto(out, bass, samplesFor(chordAt), 0.5f);
    // Bells three semitones apart enter from 0.5 to 0.74 s. The last, note 105 at 3520 Hz, has its
    // top partial near 19 kHz, so there is little room to go higher.
    for (int k = 0; k < 4; ++k) {
        mixInto(out, bell(midiToHz(96 + 3 * k), 0.5, 0.15), samplesFor(chordAt + 0.08 * k), 0.1f);
    }
    out.resize(samplesFor(2.0));
    fadeEdges(out, 0.0, 0.3);
    return out;
}

}  // namespace synth
