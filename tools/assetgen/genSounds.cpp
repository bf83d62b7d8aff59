// The rink's sound effects, synthesised: referee whistle, goal horn, board
// crash, wrist shot, crowd cheer, "let's go" chant, penalty-clock tick, the
// organ riffs, arena ambience, crowd reactions and the cash register.
#include "assetgen/assetGen.h"
#include "assetgen/synth.h"

#include "engine/soundFiles.h"

#include <cstdio>
#include <string>

namespace assetgen {

namespace {

using synth::Biquad;
using synth::Buffer;
using synth::kTwoPi;
using synth::Noise;
using synth::Samples;
using synth::Time;

constexpr int kOrganRiffs = 8;
constexpr int kCrowdReactions = 6;

// "./assets/sfx/x.wav" -> "sfx/x.wav"; a pool's name gets its number.
std::string AssetName(Sfx sfx, int number = 0) {
    char name[96];
    std::snprintf(name, sizeof(name), kSfxFiles[static_cast<int>(sfx)].path, number);
    std::string s = name;
    const std::string prefix = "./assets/";
    return s.rfind(prefix, 0) == 0 ? s.substr(prefix.size()) : s;
}

// A pea whistle: a bright tone near 3 kHz warbled by the pea, with breath.
Buffer Whistle() {
    const float length = 0.9f;
    Buffer b(static_cast<size_t>(Samples(length)));
    Noise noise(11);
    Biquad breath = Biquad::BandPass(3200.0f, 2.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        const float trill = std::sin(kTwoPi * 31.0f * t);
        const float hz = 3050.0f + 260.0f * trill + 40.0f * std::sin(kTwoPi * 3.0f * t);
        phase += hz / synth::kRate;
        const float tone = std::sin(kTwoPi * phase) + 0.18f * std::sin(2.0f * kTwoPi * phase);
        const float flutter = 0.65f + 0.35f * std::fabs(trill);
        const float env = synth::Envelope(t, length, 0.02f, 0.08f);
        b[i] = env * (tone * flutter * 0.8f + breath.process(noise.next()) * 0.6f);
    }
    synth::Normalize(b, 0.85f);
    return b;
}

// An arena goal horn: a loud two-tone air horn (a major third, low) that
// comes up to pitch, holds and dies away. Built from band-limited harmonics
// so it stays a clear, brassy tone rather than a buzz.
Buffer GoalHorn() {
    const float length = 3.6f;
    Buffer b(static_cast<size_t>(Samples(length)));
    const float notes[] = {138.6f, 174.6f};
    double phases[2] = {0.0, 0.0};  // in cycles; double keeps the pitch steady
    Biquad brass = Biquad::BandPass(650.0f, 0.8f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        // The air column comes up to pitch over the first tenth of a second.
        const float bend = 1.0f - 0.05f * std::exp(-t / 0.05f);
        const float wobble = 1.0f + 0.002f * std::sin(kTwoPi * 4.5f * t);
        float v = 0.0f;
        for (int n = 0; n < 2; ++n) {
            const float f = notes[n] * bend * wobble;
            phases[n] += static_cast<double>(f) / synth::kRate;
            const double cycle = phases[n] - std::floor(phases[n]);
            for (int k = 1; static_cast<float>(k) * f < 4000.0f; ++k) {
                const double turns = cycle * k;
                v += static_cast<float>(std::sin(6.283185307179586 * (turns - std::floor(turns)))) /
                     std::pow(static_cast<float>(k), 0.9f);
            }
        }
        const double low = phases[0] * 0.5;
        v += 0.4f * static_cast<float>(std::sin(6.283185307179586 * (low - std::floor(low))));  // the low body
        const float env = synth::Envelope(t, length, 0.08f, 0.4f);
        b[i] = env * (0.6f * v + 0.9f * brass.process(v));
    }
    synth::Normalize(b, 1.0f);
    synth::SoftClip(b, 1.4f);
    synth::Normalize(b, 0.9f);
    return b;
}

// A body check into the boards: a low thump, a smack and the glass rattling.
Buffer Crash() {
    const float length = 0.9f;
    Buffer b(static_cast<size_t>(Samples(length)));
    Noise noise(23);
    Biquad smack = Biquad::LowPass(2500.0f);
    Biquad glass[3] = {Biquad::BandPass(720.0f, 9.0f), Biquad::BandPass(1130.0f, 11.0f),
                       Biquad::BandPass(1720.0f, 12.0f)};
    float phase = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        phase += (45.0f + 70.0f * std::exp(-t / 0.05f)) / synth::kRate;
        const float thump = std::sin(kTwoPi * phase) * std::exp(-t / 0.16f);
        const float n = noise.next();
        const float hit = smack.process(n) * std::exp(-t / 0.035f);
        const float rattle = 0.6f + 0.4f * std::sin(kTwoPi * 37.0f * t);
        float ring = 0.0f;
        for (Biquad& g : glass) ring += g.process(n);
        b[i] = 1.1f * thump + 0.9f * hit + 2.2f * ring * rattle * std::exp(-t / 0.28f);
    }
    synth::Declick(b);
    synth::Normalize(b, 0.9f);
    return b;
}

// A wrist shot: the blade sweeping the ice, then the crack on the puck.
Buffer WristShot() {
    const float length = 0.35f;
    const float impact = 0.09f;
    Buffer b(static_cast<size_t>(Samples(length)));
    Noise noise(37);
    Biquad swish = Biquad::BandPass(3500.0f, 1.0f);
    Biquad click = Biquad::HighPass(1500.0f);
    Biquad tock = Biquad::BandPass(950.0f, 6.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        const float n = noise.next();
        const float sweep = t < impact ? (t / impact) * (t / impact) : std::exp(-(t - impact) / 0.02f);
        float v = 0.35f * swish.process(n) * sweep;
        if (t >= impact) {
            const float after = t - impact;
            v += click.process(n) * std::exp(-after / 0.006f) * 1.4f;
            v += tock.process(n) * std::exp(-after / 0.04f) * 3.0f;
        } else {
            click.process(n);
            tock.process(n);
        }
        b[i] = v;
    }
    synth::Declick(b);
    synth::Normalize(b, 0.85f);
    return b;
}

// Many voices singing one vowel (two formants), each with its own pitch,
// vibrato and swell: the raw material of every crowd sound.
struct Vowel {
    float f1, f2;
};

Buffer Voices(uint32_t seed, int count, float length, float lowHz, float highHz, Vowel vowel, float glide,
              float envAttack, float envRelease) {
    Buffer b(static_cast<size_t>(Samples(length)), 0.0f);
    Noise rnd(seed);
    for (int v = 0; v < count; ++v) {
        const float hz = rnd.range(lowHz, highHz);
        const float start = rnd.range(0.0f, envAttack);
        const float end = length - rnd.range(0.0f, envRelease);
        const float vibHz = rnd.range(4.0f, 7.0f);
        const float gain = rnd.range(0.5f, 1.0f);
        Biquad f1 = Biquad::BandPass(vowel.f1 * rnd.range(0.9f, 1.1f), 5.0f);
        Biquad f2 = Biquad::BandPass(vowel.f2 * rnd.range(0.9f, 1.1f), 6.0f);
        float phase = rnd.range(0.0f, 1.0f);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = Time(static_cast<int>(i));
            const float progress = t / length;
            phase += hz * (1.0f + glide * progress) * (1.0f + 0.01f * std::sin(kTwoPi * vibHz * t)) / synth::kRate;
            const float src = synth::Saw(phase);
            const float env = synth::Envelope(t - start, end - start, 0.25f, 0.4f);
            b[i] += gain * env * (f1.process(src) + 0.6f * f2.process(src));
        }
    }
    return b;
}

// A roaring crowd: wide-band hiss shaped like voices, under a body of voices.
Buffer CrowdRoar(uint32_t seed, float length, float level) {
    Buffer b(static_cast<size_t>(Samples(length)));
    Noise noise(seed);
    Biquad lo = Biquad::HighPass(250.0f);
    Biquad hi = Biquad::LowPass(3200.0f);
    Biquad formant = Biquad::BandPass(900.0f, 1.5f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        const float n = hi.process(lo.process(noise.next()));
        const float surge = 0.8f + 0.2f * std::sin(kTwoPi * 0.7f * t) * std::sin(kTwoPi * 1.9f * t);
        b[i] = level * surge * (n + 1.5f * formant.process(n));
    }
    return b;
}

Buffer CrowdCheer() {
    const float length = 4.5f;
    Buffer b = CrowdRoar(41, length, 1.0f);
    synth::MixInto(b, Voices(43, 48, length, 150.0f, 380.0f, {750.0f, 1250.0f}, 0.08f, 0.4f, 1.4f), 0, 0.5f);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= synth::Envelope(Time(static_cast<int>(i)), length, 0.35f, 1.6f);
    synth::Normalize(b, 0.8f);
    return b;
}

// Crowd claps: a burst of many slightly scattered hand claps on a beat.
void AddClap(Buffer& b, float at, uint32_t seed) {
    Noise rnd(seed);
    for (int hand = 0; hand < 24; ++hand) {
        const float offset = at + rnd.range(0.0f, 0.03f);
        Buffer clap(static_cast<size_t>(Samples(0.06f)));
        Biquad band = Biquad::BandPass(rnd.range(1000.0f, 2200.0f), 2.0f);
        for (size_t i = 0; i < clap.size(); ++i) {
            clap[i] = band.process(rnd.next()) * std::exp(-Time(static_cast<int>(i)) / 0.012f);
        }
        synth::MixInto(b, clap, Samples(offset), 0.5f);
    }
}

// "Let's go!" twice, each followed by two claps, at 120 beats a minute.
Buffer Chant() {
    const float beat = 0.5f;
    Buffer b(static_cast<size_t>(Samples(8 * beat)), 0.0f);
    for (int bar = 0; bar < 2; ++bar) {
        const float t0 = static_cast<float>(bar) * 4.0f * beat;
        Buffer lets = Voices(50 + bar, 36, 0.3f, 190.0f, 205.0f, {560.0f, 1800.0f}, 0.0f, 0.03f, 0.05f);
        Buffer go = Voices(60 + bar, 36, 0.55f, 160.0f, 170.0f, {460.0f, 820.0f}, -0.04f, 0.03f, 0.1f);
        // The "ts" of let's: a short hiss at the end of the first syllable.
        Buffer ts(static_cast<size_t>(Samples(0.08f)));
        Noise hiss(70 + bar);
        Biquad high = Biquad::HighPass(4500.0f);
        for (size_t i = 0; i < ts.size(); ++i) {
            ts[i] = high.process(hiss.next()) * synth::Envelope(Time(static_cast<int>(i)), 0.08f, 0.01f, 0.04f);
        }
        synth::MixInto(b, lets, Samples(t0));
        synth::MixInto(b, ts, Samples(t0 + 0.24f), 0.6f);
        synth::MixInto(b, go, Samples(t0 + beat));
        AddClap(b, t0 + 2.0f * beat, 80 + bar);
        AddClap(b, t0 + 3.0f * beat, 90 + bar);
    }
    synth::MixInto(b, CrowdRoar(99, 4.0f, 0.15f), 0);
    synth::Declick(b);
    synth::Normalize(b, 0.8f);
    return b;
}

// The penalty clock's tick: a short wooden click.
Buffer Tick() {
    const float length = 0.05f;
    Buffer b(static_cast<size_t>(Samples(length)));
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        b[i] = (std::sin(kTwoPi * 1850.0f * t) + 0.6f * std::sin(kTwoPi * 920.0f * t)) * std::exp(-t / 0.008f);
    }
    synth::Declick(b, 0.001f);
    synth::Normalize(b, 0.7f);
    return b;
}

// A stadium organ note: drawbar harmonics with a little rotary wobble.
Buffer OrganNote(float hz, float length) {
    const float drawbars[][2] = {{0.5f, 0.6f}, {1.0f, 1.0f}, {2.0f, 0.7f}, {3.0f, 0.5f}, {4.0f, 0.4f}, {6.0f, 0.2f}, {8.0f, 0.15f}};
    Buffer b(static_cast<size_t>(Samples(length)));
    double phase = 0.0;  // cycles of the fundamental, integrated so the wobble stays small
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        phase += static_cast<double>(hz * (1.0f + 0.004f * std::sin(kTwoPi * 6.2f * t))) / synth::kRate;
        float v = 0.0f;
        for (const auto& d : drawbars) v += d[1] * static_cast<float>(std::sin(6.283185307179586 * phase * d[0]));
        b[i] = v * synth::Envelope(t, length, 0.008f, 0.04f) * (0.85f + 0.15f * std::sin(kTwoPi * 6.2f * t));
    }
    return b;
}

struct Note {
    float midi;   // 0: a rest
    float beats;
};

// The organ riffs every arena knows the shape of: fanfares and climbs.
const std::vector<std::vector<Note>>& OrganRiffs() {
    static const std::vector<std::vector<Note>> riffs = {
        {{67, 0.5f}, {72, 0.5f}, {76, 0.5f}, {79, 1.0f}, {76, 0.5f}, {79, 2.0f}},                       // charge
        {{60, 0.5f}, {61, 0.5f}, {62, 0.5f}, {63, 0.5f}, {64, 0.5f}, {65, 0.5f}, {66, 0.5f}, {67, 1.5f}},  // the climb
        {{62, 0.75f}, {62, 0.25f}, {69, 0.5f}, {0, 0.5f}, {62, 0.75f}, {62, 0.25f}, {69, 0.5f}, {0, 0.5f},
         {71, 0.5f}, {69, 0.5f}, {67, 0.5f}, {66, 1.0f}},                                                  // stomp
        {{72, 0.5f}, {71, 0.5f}, {69, 0.5f}, {67, 0.5f}, {65, 0.5f}, {64, 0.5f}, {62, 0.5f}, {60, 1.5f}},  // the fall
        {{64, 0.25f}, {64, 0.25f}, {64, 0.5f}, {0, 0.5f}, {64, 0.25f}, {64, 0.25f}, {64, 0.5f}, {0, 0.5f},
         {67, 0.5f}, {67, 0.5f}, {72, 1.5f}},                                                              // knock
        {{55, 0.5f}, {59, 0.5f}, {62, 0.5f}, {67, 0.5f}, {71, 0.5f}, {74, 0.5f}, {79, 2.0f}},               // arpeggio
        {{69, 0.5f}, {72, 0.5f}, {69, 0.5f}, {72, 0.5f}, {74, 0.5f}, {76, 0.5f}, {74, 0.5f}, {72, 0.5f},
         {69, 1.5f}},                                                                                      // swing
        {{60, 1.0f}, {64, 1.0f}, {67, 1.0f}, {72, 0.5f}, {67, 0.5f}, {72, 2.0f}},                           // hail
    };
    return riffs;
}

Buffer OrganRiff(int index) {
    const std::vector<Note>& notes = OrganRiffs()[static_cast<size_t>(index) % OrganRiffs().size()];
    const float beat = 60.0f / (140.0f + 10.0f * static_cast<float>(index % 4));
    Buffer b;
    float at = 0.0f;
    for (const Note& n : notes) {
        const float length = n.beats * beat;
        if (n.midi > 0.0f) {
            const float hz = synth::MidiHz(n.midi);
            Buffer note = OrganNote(hz, length * 0.92f);
            synth::MixInto(note, OrganNote(hz * 0.5f, length * 0.92f), 0, 0.5f);  // the pedal an octave down
            synth::MixInto(b, note, Samples(at));
        }
        at += length;
    }
    b.resize(static_cast<size_t>(Samples(at + 0.3f)), 0.0f);
    synth::Normalize(b, 0.75f);
    return b;
}

// The building between plays: a soft murmur, built to loop.
Buffer Ambience() {
    const float length = 8.5f;
    Buffer b(static_cast<size_t>(Samples(length)));
    Noise noise(101);
    Biquad low = Biquad::LowPass(700.0f);
    Biquad hum = Biquad::BandPass(120.0f, 3.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        const float n = noise.next();
        b[i] = 0.9f * low.process(n) * (0.85f + 0.15f * std::sin(kTwoPi * 0.23f * t)) + 0.5f * hum.process(n);
    }
    synth::MixInto(b, Voices(103, 16, length, 110.0f, 260.0f, {600.0f, 1500.0f}, 0.0f, 2.0f, 2.0f), 0, 0.08f);
    synth::MakeLoop(b, 0.5f);
    synth::Normalize(b, 0.45f);
    return b;
}

// Crowd reactions: "ooh" at a near miss, "aah", a groan, a gasp.
Buffer CrowdReaction(int index) {
    struct Shape {
        Vowel vowel;
        float length, lowHz, highHz, glide;
    };
    const Shape shapes[kCrowdReactions] = {
        {{320.0f, 870.0f}, 1.8f, 190.0f, 320.0f, -0.25f},  // ooh, falling
        {{760.0f, 1200.0f}, 1.6f, 170.0f, 330.0f, -0.15f}, // aah
        {{450.0f, 800.0f}, 2.0f, 140.0f, 260.0f, -0.35f},  // groan
        {{320.0f, 870.0f}, 1.2f, 240.0f, 380.0f, 0.1f},    // rising ooh
        {{650.0f, 1100.0f}, 0.9f, 220.0f, 360.0f, -0.1f},  // gasp
        {{380.0f, 950.0f}, 2.2f, 160.0f, 300.0f, -0.3f},   // long ooh
    };
    const Shape& s = shapes[index % kCrowdReactions];
    Buffer b = Voices(200 + static_cast<uint32_t>(index), 40, s.length, s.lowHz, s.highHz, s.vowel, s.glide,
                      0.12f, 0.5f);
    synth::MixInto(b, CrowdRoar(300 + static_cast<uint32_t>(index), s.length, 0.1f), 0);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= synth::Envelope(Time(static_cast<int>(i)), s.length, 0.15f, 0.7f);
    synth::Normalize(b, 0.75f);
    return b;
}

// A cash register: the drawer's clunk, then the bell.
Buffer CashRegister() {
    const float length = 1.2f;
    Buffer b(static_cast<size_t>(Samples(length)));
    Noise noise(401);
    Biquad clunk = Biquad::LowPass(900.0f);
    const float bell = 1780.0f;
    const float partials[][3] = {{1.0f, 1.0f, 0.55f}, {2.0f, 0.5f, 0.4f}, {2.76f, 0.45f, 0.3f},
                                 {5.4f, 0.25f, 0.15f}, {8.93f, 0.12f, 0.08f}};
    const float ding = 0.09f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        float v = 1.4f * clunk.process(noise.next()) * std::exp(-t / 0.03f);
        v += 0.8f * std::sin(kTwoPi * 160.0f * t) * std::exp(-t / 0.05f);
        if (t >= ding) {
            const float after = t - ding;
            for (const auto& p : partials) v += p[1] * std::sin(kTwoPi * bell * p[0] * after) * std::exp(-after / p[2]);
        }
        b[i] = v;
    }
    synth::Declick(b);
    synth::Normalize(b, 0.8f);
    return b;
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateSounds) {
    WriteWav(ctx, AssetName(Sfx::Whistle), Whistle());
    WriteWav(ctx, AssetName(Sfx::GoalHorn), GoalHorn());
    WriteWav(ctx, AssetName(Sfx::Crash), Crash());
    WriteWav(ctx, AssetName(Sfx::WristShot), WristShot());
    WriteWav(ctx, AssetName(Sfx::Crowd), CrowdCheer());
    WriteWav(ctx, AssetName(Sfx::Chant), Chant());
    WriteWav(ctx, AssetName(Sfx::Tick), Tick());
    for (int n = 1; n <= kOrganRiffs; ++n) WriteWav(ctx, AssetName(Sfx::Organ, n), OrganRiff(n - 1));
    WriteWav(ctx, AssetName(Sfx::Ambience), Ambience());
    for (int n = 1; n <= kCrowdReactions; ++n) WriteWav(ctx, AssetName(Sfx::CrowdReaction, n), CrowdReaction(n - 1));
    WriteWav(ctx, AssetName(Sfx::CashRegister), CashRegister());
}

}  // namespace assetgen
