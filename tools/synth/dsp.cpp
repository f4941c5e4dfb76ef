/*
 * Implements the filters, oscillators and buffer operations that the clip generators combine. A
 * filter setter only replaces coefficients, while process carries the history from sample to
 * sample, so a sweep can retune between samples. The oscillators hold no state: the caller
 * supplies phase and step.
 */
#include "dsp.hpp"

#include <algorithm>

namespace synth {

// Dividing by a0 here spares process that division on every sample. The history stays untouched.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

namespace {

// Keeps sweeps below Nyquist, where the RBJ formulas break down.
double safeHz(double hz) {
    // The ceiling is 19845 Hz. The floor matters too: at 0 Hz the poles would sit on the unit
    // circle and the filter would never settle.
    return std::clamp(hz, 10.0, kRate * 0.45);
}

}  // namespace

void Biquad::setLowpass(double hz, double q) {
    double w = kTwoPi * safeHz(hz) / kRate;
    double alpha = std::sin(w) / (2.0 * q);
    double c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setHighpass(double hz, double q) {
    double w = kTwoPi * safeHz(hz) / kRate;
    double alpha = std::sin(w) / (2.0 * q);
    double c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setBandpass(double hz, double q) {
    double w = kTwoPi * safeHz(hz) / kRate;
    double alpha = std::sin(w) / (2.0 * q);
    double c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Shift the older value first, or x1_ would be overwritten before x2_ receives it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// Smooths a jump at phase 0 over one step on either side. With dt 0.01, phase 0.995 gives 0.25,
// phase 0 gives -1 and phase 0.005 gives -0.25.
float polyBlep(double t, double dt) {
    if (dt <= 0.0) {
        return 0.0f;
    }
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

float sawWave(double phase, double step) {
    return static_cast<float>(2.0 * phase - 1.0) - polyBlep(phase, step);
}

float pulseWave(double phase, double step, double duty) {
    // Moves the falling edge to phase 0, where polyBlep expects it: with duty 0.25, phase 0.25
    // becomes 1.0 and wraps to 0.
    double shifted = phase + (1.0 - duty);
    shifted -= std::floor(shifted);
    float v = phase < duty ? 1.0f : -1.0f;
    return v + polyBlep(phase, step) - polyBlep(shifted, step);
}

float triangleWave(double phase) {
    return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
}

double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void scale(Buffer& b, float gain) {
    for (float& s : b) {
        s *= gain;
    }
}

void saturate(Buffer& b, float drive) {
    for (float& s : b) {
        s = softClip(drive * s);
    }
}

void normalize(Buffer& b, float peak) {
    float top = 0.0f;
    for (float s : b) {
        top = std::max(top, std::abs(s));
    }
    // A silent or empty buffer is left alone, since its gain would divide by zero.
    if (top > 0.0f) {
        scale(b, peak / top);
    }
}

void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    // Capped so a short clip is not overrun; overlapping ramps multiply.
    const size_t in = std::min(b.size(), samplesFor(inSeconds));
    const size_t out = std::min(b.size(), samplesFor(outSeconds));
    for (size_t i = 0; i < in; ++i) {
        b[i] *= static_cast<float>(i) / in;
    }
    for (size_t i = 0; i < out; ++i) {
        b[b.size() - 1 - i] *= static_cast<float>(i) / out;
    }
}

void mixInto(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    if (dst.size() < offset + src.size()) {
        dst.resize(offset + src.size(), 0.0f);
    }
    for (size_t i = 0; i < src.size(); ++i) {
        dst[offset + i] += src[i] * gain;
    }
}

void mixCircular(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    // An empty loop has no length to wrap by.
    if (dst.empty()) {
        return;
    }
    for (size_t i = 0; i < src.size(); ++i) {
        dst[(offset + i) % dst.size()] += src[i] * gain;
    }
}

Buffer filterCircular(const Buffer& in, const std::function<float(float)>& filter) {
    // This pass only warms up the filter, so the callable must keep its state between calls.
    for (float s : in) {
        filter(s);
    }
    Buffer out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        out[i] = filter(in[i]);
    }
    return out;
}

}  // namespace synth
