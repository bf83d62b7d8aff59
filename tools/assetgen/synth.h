// Small sound-synthesis kit for the sound and music generators: a seeded
// noise source, filters, oscillators and envelopes over mono float buffers.
// Everything is deterministic, so the generated files are the same each run.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Buffer = std::vector<float>;

inline int Samples(float seconds) { return static_cast<int>(seconds * static_cast<float>(kRate)); }
inline float Time(int i) { return static_cast<float>(i) / static_cast<float>(kRate); }
inline float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// White noise in [-1, 1) from a 32-bit LCG: the same sequence every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }
    // A value in [lo, hi).
    float range(float lo, float hi) { return lo + (next() * 0.5f + 0.5f) * (hi - lo); }

private:
    uint32_t state_;
};

// The RBJ biquad: band-pass (constant peak gain), low-pass and high-pass.
class Biquad {
public:
    static Biquad BandPass(float hz, float q) { return Make(hz, q, 0); }
    static Biquad LowPass(float hz, float q = 0.707f) { return Make(hz, q, 1); }
    static Biquad HighPass(float hz, float q = 0.707f) { return Make(hz, q, 2); }

    float process(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    static Biquad Make(float hz, float q, int kind) {
        Biquad f;
        const float w = kTwoPi * std::min(hz, 0.45f * kRate) / static_cast<float>(kRate);
        const float alpha = std::sin(w) / (2.0f * q);
        const float c = std::cos(w);
        const float a0 = 1.0f + alpha;
        if (kind == 0) {
            f.b0_ = alpha / a0;
            f.b1_ = 0.0f;
            f.b2_ = -alpha / a0;
        } else if (kind == 1) {
            f.b0_ = (1.0f - c) / 2.0f / a0;
            f.b1_ = (1.0f - c) / a0;
            f.b2_ = f.b0_;
        } else {
            f.b0_ = (1.0f + c) / 2.0f / a0;
            f.b1_ = -(1.0f + c) / a0;
            f.b2_ = f.b0_;
        }
        f.a1_ = -2.0f * c / a0;
        f.a2_ = (1.0f - alpha) / a0;
        return f;
    }
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack, hold at 1, then release to 0, over a note of the given length.
inline float Envelope(float t, float length, float attack, float release) {
    if (t < 0.0f || t >= length) return 0.0f;
    if (t < attack) return t / attack;
    if (t > length - release) return std::max(0.0f, (length - t) / release);
    return 1.0f;
}

// A naive sawtooth from a running phase in cycles.
inline float Saw(float phase) { return 2.0f * (phase - std::floor(phase)) - 1.0f; }
inline float Square(float phase, float duty = 0.5f) { return (phase - std::floor(phase)) < duty ? 1.0f : -1.0f; }

// Adds src into dst starting at a sample offset, growing dst as needed.
inline void MixInto(Buffer& dst, const Buffer& src, int offset, float gain = 1.0f) {
    if (offset < 0) return;
    if (dst.size() < static_cast<size_t>(offset) + src.size()) dst.resize(static_cast<size_t>(offset) + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(offset) + i] += src[i] * gain;
}

// Scales so the loudest sample reaches peak.
inline void Normalize(Buffer& b, float peak) {
    float m = 0.0f;
    for (float v : b) m = std::max(m, std::fabs(v));
    if (m <= 0.0f) return;
    for (float& v : b) v *= peak / m;
}

// Gentle saturation that keeps a loud signal from clipping hard.
inline void SoftClip(Buffer& b, float drive) {
    const float norm = std::tanh(drive);
    for (float& v : b) v = std::tanh(v * drive) / norm;
}

// Short fades at both ends so a sound starts and stops without a click.
inline void Declick(Buffer& b, float seconds = 0.004f) {
    const int n = std::min(Samples(seconds), static_cast<int>(b.size()) / 2);
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        b[static_cast<size_t>(i)] *= g;
        b[b.size() - 1 - static_cast<size_t>(i)] *= g;
    }
}

// Makes a buffer loop seamlessly: its last `seconds` are cross-faded into
// its start and then dropped.
inline void MakeLoop(Buffer& b, float seconds) {
    const int n = Samples(seconds);
    if (static_cast<int>(b.size()) <= 2 * n) return;
    const size_t tail = b.size() - static_cast<size_t>(n);
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        b[static_cast<size_t>(i)] = b[static_cast<size_t>(i)] * g + b[tail + static_cast<size_t>(i)] * (1.0f - g);
    }
    b.resize(tail);
}

}  // namespace synth
