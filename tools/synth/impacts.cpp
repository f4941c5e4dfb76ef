/*
 * Builds struck, broken and blasted sounds by layering short pieces onto silence: falling sines,
 * filtered noise, ringing partials and scattered clicks. The helpers return buffers of their own,
 * which mixInto adds at an offset, lengthening the clip if they overrun; the generators therefore
 * trim to length before the final fade. One Rng per clip is passed by reference through its random
 * pieces, so adding, removing or reordering a draw changes what follows for the same seed.
 */
#include <algorithm>
#include <array>

#include "clips.hpp"

namespace synth {

namespace {

// A sine whose pitch falls from `fromHz` to `toHz` (tau `dropTau`) while it decays (`tau`).
Buffer thump(double seconds, double fromHz, double toHz, double dropTau, double tau) {
    Buffer b = silence(seconds);
    Phase p;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = timeAt(i);
        // A drop from 95 to 38 Hz with dropTau 0.05 has reached about 59 Hz after 50 ms. Phase
        // sums the steps, so the wave stays continuous while the pitch moves.
        double hz = toHz + (fromHz - toHz) * std::exp(-t / dropTau);
        b[i] = static_cast<float>(std::sin(kTwoPi * p.advance(hz))) * hit(t, 0.002, tau);
    }
    // The start needs no fade because hit rises from 0. The tail fades over a quarter of the
    // length, at most 50 ms.
    fadeEdges(b, 0.0, std::min(0.05, seconds * 0.25));
    return b;
}

// Noise through a lowpass, shaped by a hit envelope.
Buffer noiseBurst(Rng& rng, double seconds, double lowpassHz, double attack, double tau) {
    Buffer b = silence(seconds);
    Biquad lp = Biquad::lowpass(lowpassHz);
    for (size_t i = 0; i < b.size(); ++i) {
        // The envelope comes after the filter, so the filter's own ringing cannot outlast the
        // decay.
        b[i] = lp.process(rng.noise()) * hit(timeAt(i), attack, tau);
    }
    fadeEdges(b, 0.0, seconds * 0.25);
    return b;
}

// Inharmonic partials of struck metal or glass.
Buffer ring(Rng& rng, double seconds, double baseHz, const std::vector<double>& ratios,
            double tau) {
    Buffer b = silence(seconds);
    for (size_t k = 0; k < ratios.size(); ++k) {
        double hz = baseHz * ratios[k] * rng.uniform(0.97, 1.03);
        // Higher partials die sooner and start quieter: at k = 5 the decay time is divided by 2.5
        // and the level is 0.25.
        double partTau = tau * rng.uniform(0.5, 1.2) / (1.0 + 0.3 * k);
        double phase = rng.unit();
        float level = static_cast<float>(1.0 / (1.0 + k * 0.6));
        for (size_t i = 0; i < b.size(); ++i) {
            double t = timeAt(i);
            // The pitch is fixed within a partial, so hz * t is enough here; phase is in cycles,
            // hence inside the product with kTwoPi.
            b[i] += level * static_cast<float>(std::sin(kTwoPi * (hz * t + phase))) *
                    expDecay(t, partTau);
        }
    }
    fadeEdges(b, 0.0, seconds * 0.3);
    return b;
}

// Sparse clicks thinning out over `seconds`: debris, rattle, crackle.
Buffer debris(Rng& rng, double seconds, int count, double lowHz, double highHz, double tau) {
    Buffer b = silence(seconds);
    for (int n = 0; n < count; ++n) {
        // Inverts an exponential distribution cut off at `seconds`, so clicks crowd the start and
        // none begins after the end. With seconds 1.3 and tau 0.35, a draw of 0.5 lands at about
        // 0.23 s.
        double at = -tau * std::log(1.0 - rng.unit() * (1.0 - std::exp(-seconds / tau)));
        Biquad band = Biquad::bandpass(rng.uniform(lowHz, highHz), 3.0);
        // 30 ms is over seven decay times of 4 ms, so the grain has all but vanished where it is
        // cut.
        Buffer grain = silence(0.03);
        float level = static_cast<float>(rng.uniform(0.3, 1.0));
        for (size_t i = 0; i < grain.size(); ++i) {
            grain[i] = band.process(rng.noise()) * level * expDecay(timeAt(i), 0.004);
        }
        mixInto(b, grain, samplesFor(at));
    }
    // A click near the end pushes the buffer up to 30 ms past its length.
    b.resize(samplesFor(seconds));
    return b;
}

// The dry sound plus a later, darker copy of itself.
Buffer echo(const Buffer& dry, double delay, float gain, double lowpassHz) {
    Buffer out = dry;
    Biquad lp = Biquad::lowpass(lowpassHz);
    Buffer wet(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        wet[i] = lp.process(dry[i]);
    }
    // The result is longer than the dry sound by the delay, so callers must trim it.
    mixInto(out, wet, samplesFor(delay), gain);
    return out;
}

}  // namespace

Buffer carCrash(uint64_t seed, int hits) {
    Rng rng(seed);
    constexpr double kSeconds = 1.6;
    Buffer out = silence(kSeconds);
    const std::vector<double> panel = {1.0, 1.71, 2.43, 3.89, 5.12, 6.93};
    for (int h = 0; h < hits; ++h) {
        // The first hit is at 0 and draws no number. The second falls 0.14 to 0.26 s in, and later
        // ones scale with h.
        const size_t at = samplesFor(h == 0 ? 0.0 : rng.uniform(0.14, 0.26) * h);
        const float level = h == 0 ? 1.0f : 0.6f;
        mixInto(out, thump(0.5, 95.0, 38.0, 0.05, 0.12), at, 1.1f * level);
        mixInto(out, noiseBurst(rng, 0.6, 5000.0, 0.001, 0.09), at, 0.9f * level);
        mixInto(out, noiseBurst(rng, 0.9, 900.0, 0.003, 0.25), at, 0.7f * level);
        mixInto(out, ring(rng, 1.0, rng.uniform(260.0, 380.0), panel, 0.16), at, 0.3f * level);
    }
    mixInto(out, debris(rng, 1.3, 70, 1800.0, 6500.0, 0.35), samplesFor(0.03), 0.55f);
    // With more hits the tails could overrun: a fourth may start at 0.78 s and ring for a full
    // second.
    out.resize(samplesFor(kSeconds));
    saturate(out, 1.4f);
    // Fading after the saturation brings the finished waveform to zero at both ends.
    fadeEdges(out, 0.001, 0.2);
    return out;
}

Buffer glassBreak(uint64_t seed) {
    Rng rng(seed);
    constexpr double kSeconds = 1.3;
    Buffer out = silence(kSeconds);
    // The crack: a bright snap.
    Buffer snap = silence(0.08);
    Biquad hp = Biquad::highpass(2500.0);
    for (size_t i = 0; i < snap.size(); ++i) {
        snap[i] = hp.process(rng.noise()) * hit(timeAt(i), 0.0005, 0.012);
    }
    mixInto(out, snap, 0, 1.0f);
    // Then shards: short high rings, denser at first.
    const std::vector<double> shard = {1.0, 1.53, 2.31};
    for (int n = 0; n < 55; ++n) {
        // The factor 0.97 keeps the logarithm finite and the latest shard at about 0.88 s, so its
        // 0.25 s ring still fits in the clip.
        double at = -0.25 * std::log(1.0 - rng.unit() * 0.97);
        float level = static_cast<float>(rng.uniform(0.2, 0.8) * std::exp(-at * 1.5));
        mixInto(out, ring(rng, 0.25, rng.uniform(2500.0, 6500.0), shard, rng.uniform(0.02, 0.09)),
                samplesFor(at), level);
    }
    mixInto(out, debris(rng, 1.0, 40, 4000.0, 9000.0, 0.3), samplesFor(0.02), 0.4f);
    out.resize(samplesFor(kSeconds));
    fadeEdges(out, 0.0005, 0.2);
    return out;
}

Buffer boneCrack(uint64_t seed) {
    Rng rng(seed);
    constexpr double kSeconds = 0.35;
    Buffer out = silence(kSeconds);
    // A few splintering snaps within 40 ms...
    double at = 0.0;
    for (int n = 0; n < 5; ++n) {
        Buffer snap = silence(0.02);
        Biquad bright = Biquad::bandpass(rng.uniform(2200.0, 3800.0), 1.5);
        Biquad mid = Biquad::bandpass(rng.uniform(900.0, 1400.0), 2.0);
        for (size_t i = 0; i < snap.size(); ++i) {
            // Here the envelope comes before the filters, so both ring on briefly after the burst,
            // which gives each snap its pitch.
            float x = rng.noise() * hit(timeAt(i), 0.0002, 0.0015);
            snap[i] = 1.6f * bright.process(x) + 1.2f * mid.process(x);
        }
        mixInto(out, snap, samplesFor(at),
                n == 0 ? 1.0f : static_cast<float>(rng.uniform(0.4, 0.8)));
        // The gaps add up, so the fifth snap starts between 20 and 48 ms.
        at += rng.uniform(0.005, 0.012);
    }
    // ...over a dry, woody knock and a short crunch.
    mixInto(out, thump(0.2, 240.0, 130.0, 0.02, 0.03), 0, 0.4f);
    Buffer crunch = silence(0.1);
    Biquad band = Biquad::bandpass(1600.0, 0.8);
    for (size_t i = 0; i < crunch.size(); ++i) {
        // About 15 in 100 samples carry noise and the rest are zero, which makes the crunch grainy
        // instead of a smooth hiss.
        float grit = rng.unit() < 0.15 ? rng.noise() : 0.0f;
        crunch[i] = band.process(grit) * hit(timeAt(i), 0.001, 0.03);
    }
    mixInto(out, crunch, samplesFor(0.004), 1.2f);
    out.resize(samplesFor(kSeconds));
    fadeEdges(out, 0.0002, 0.05);
    return out;
}

Buffer bodyImpact(uint64_t seed, const ImpactTone& tone) {
    Rng rng(seed);
    // Leaves room for the bounce and a slower decay: a bounce at 0.11 s with thumpTau 0.08 gives
    // 0.62 s.
    const double seconds = 0.35 + tone.bounceAt + tone.thumpTau * 2.0;
    Buffer out = silence(seconds);
    // Both hits share the thump's shape, but the slap draws fresh noise each time.
    auto one = [&](size_t at, float level) {
        mixInto(out, thump(seconds, tone.thumpHz, tone.thumpHz * 0.45, 0.03, tone.thumpTau), at,
                level);
        mixInto(out, noiseBurst(rng, 0.2, tone.slapHz, 0.0008, 0.018), at,
                level * static_cast<float>(tone.slapLevel));
    };
    one(0, 1.0f);
    if (tone.bounceAt > 0.0) {
        one(samplesFor(tone.bounceAt), 0.45f);
    }
    // The bounce's thump is as long as the whole clip and starts late, so it always overruns.
    out.resize(samplesFor(seconds));
    saturate(out, 1.3f);
    fadeEdges(out, 0.0005, 0.05);
    return out;
}

Buffer explosion(uint64_t seed) {
    Rng rng(seed);
    constexpr double kSeconds = 3.0;
    Buffer out = silence(kSeconds);
    // The blast: noise whose lowpass closes from bright to a rumble.
    Biquad lp = Biquad::lowpass(4000.0, 0.8);
    Biquad lp2 = Biquad::lowpass(4000.0, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        // Falls from 3920 Hz at the start to about 1520 Hz after 0.25 s, then settles towards 120
        // Hz.
        double cutoff = 120.0 + 3800.0 * std::exp(-t / 0.25);
        lp.setLowpass(cutoff, 0.8);
        lp2.setLowpass(cutoff, 0.8);
        // Two lowpasses in series cut the highs more steeply than one; each needs its own history,
        // hence two objects.
        out[i] = 2.2f * lp2.process(lp.process(rng.noise())) * hit(t, 0.006, 0.7);
    }
    mixInto(out, thump(2.0, 70.0, 28.0, 0.15, 0.45), 0, 1.2f);
    mixInto(out, noiseBurst(rng, 0.1, 9000.0, 0.0005, 0.01), 0, 0.8f);
    mixInto(out, debris(rng, 2.2, 90, 600.0, 4000.0, 0.6), samplesFor(0.05), 0.35f);
    out.resize(samplesFor(kSeconds));
    saturate(out, 1.6f);
    fadeEdges(out, 0.0005, 0.6);
    return out;
}

Buffer cannonShot(uint64_t seed) {
    Rng rng(seed);
    Buffer dry = silence(1.0);
    mixInto(dry, thump(1.0, 110.0, 42.0, 0.04, 0.2), 0, 1.2f);
    mixInto(dry, noiseBurst(rng, 0.6, 2200.0, 0.0008, 0.08), 0, 1.2f);
    mixInto(dry, noiseBurst(rng, 0.05, 10000.0, 0.0002, 0.006), 0, 0.7f);
    // Saturated before the echoes, so the reflections are softer copies of the driven shot and do
    // not distort against it.
    saturate(dry, 1.8f);
    // Reflections from the terrain.
    Buffer out = echo(echo(dry, 0.26, 0.35f, 1200.0), 0.58, 0.2f, 800.0);
    // The second echo also repeats the first, giving copies at 0.26, 0.58 and 0.84 s. The buffer
    // is then 1.84 s long and is cut to 1.6 s.
    out.resize(samplesFor(1.6));
    fadeEdges(out, 0.0005, 0.3);
    return out;
}

Buffer waterSplash(uint64_t seed) {
    Rng rng(seed);
    constexpr double kSeconds = 1.1;
    Buffer out = silence(kSeconds);
    // The body entering the water: a soft slap and a wash of spray.
    Biquad slapBand = Biquad::bandpass(1200.0, 0.6);
    Biquad sprayLp = Biquad::lowpass(3500.0);
    OnePole grainSmooth(40.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = timeAt(i);
        float slap = slapBand.process(rng.noise()) * hit(t, 0.002, 0.06);
        // Random spikes of 4 on about 2% of samples, smoothed at 40 Hz, become a slow flicker
        // around 0.08 that breaks the spray into droplets.
        float grains = grainSmooth.process(rng.unit() < 0.02 ? 4.0f : 0.0f);
        // Shifting the time by 0.02 holds the spray back until the slap has begun, as hit returns
        // 0 for negative times.
        float spray = sprayLp.process(rng.noise()) * grains * hit(t - 0.02, 0.05, 0.3);
        out[i] = 1.5f * slap + 0.8f * spray;
    }
    mixInto(out, thump(0.3, 160.0, 70.0, 0.03, 0.06), 0, 0.5f);
    // Bubbles: short sine chirps that rise as they close.
    for (int n = 0; n < 28; ++n) {
        double at = rng.uniform(0.04, 0.8);
        double hz = rng.uniform(450.0, 1500.0);
        double tau = rng.uniform(0.015, 0.05);
        // Five decay times bring the chirp below 1% of its level before it is cut. The longest is
        // 0.25 s, so even one starting at 0.8 s fits.
        Buffer bubble = silence(tau * 5.0);
        Phase p;
        for (size_t i = 0; i < bubble.size(); ++i) {
            double t = timeAt(i);
            // The pitch climbs with time: a 1000 Hz bubble reaches 1600 Hz after 0.1 s.
            bubble[i] = static_cast<float>(std::sin(kTwoPi * p.advance(hz * (1.0 + 6.0 * t)))) *
                        hit(t, 0.002, tau);
        }
        mixInto(out, bubble, samplesFor(at), static_cast<float>(0.35 * std::exp(-at * 2.0)));
    }
    out.resize(samplesFor(kSeconds));
    fadeEdges(out, 0.001, 0.2);
    return out;
}

}  // namespace synth
