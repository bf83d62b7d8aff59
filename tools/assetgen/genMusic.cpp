// The six music tracks: short arranged loops (drums, bass, chords and a
// lead) rendered here, then encoded to MP3 with lame and to Ogg Vorbis with
// sox. The rendered WAV is named after a hash of its samples, so an encoder
// runs again only when the music itself changed.
#include "assetgen/assetGen.h"
#include "assetgen/synth.h"

#include "engine/soundFiles.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace assetgen {

namespace {

using synth::Biquad;
using synth::Buffer;
using synth::kTwoPi;
using synth::Noise;
using synth::Samples;
using synth::Time;

// Picks the branch in Render that synthesises a note; a new voice needs a case there, and also a
// choice of tail and filter cutoff.
enum class Voice { Pad, Organ, Bass, Lead, Pluck, Brass, Power };

// Triad turns this into three notes: the root, a third of 3 or 4 semitones, and a fifth of 7.
struct Chord {
    int root;  // MIDI note of the root, around the third octave
    bool minor;
};

// Holds no start time: Melody places each note where the one before it ended, so changing one
// length shifts everything after it.
struct Note {
    float midi;  // 0: a rest
    float beats;
};

// One note of an instrument, rendered on its own.
Buffer Render(Voice voice, float hz, float length, uint32_t seed) {
    // Extra seconds rendered past the nominal length. Pad and Pluck stretch their envelope over
    // this tail and ring on into the next note; the other voices shape theirs over length alone.
    const float tail = voice == Voice::Pluck ? 0.6f : 0.12f;
    Buffer b(static_cast<size_t>(Samples(length + tail)));
    Noise rnd(seed);
    // One filter per note, created outside the sample loop because it carries state from sample to
    // sample. Organ and Pluck do not use it.
    Biquad lp = Biquad::LowPass(voice == Voice::Bass ? 600.0f : voice == Voice::Lead ? 3200.0f : 2200.0f);
    // Phases count cycles, not radians. Random starts keep stacked notes from lining up, and
    // braces evaluate left to right, so a seed gives the same three values in the same places.
    float phase[3] = {rnd.range(0, 1), rnd.range(0, 1), rnd.range(0, 1)};
    // Three saws slightly apart beat against each other and thicken the pad: at 220 Hz they run at
    // 220, 220.88 and 219.12 Hz.
    const float detune[3] = {1.0f, 1.004f, 0.996f};
    double organ = 0.0;  // the organ's phase in cycles, integrated so its wobble stays small
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = Time(static_cast<int>(i));
        float v = 0.0f;
        switch (voice) {
            case Voice::Pad:
                for (int k = 0; k < 3; ++k) {
                    phase[k] += hz * detune[k] / synth::kRate;
                    v += synth::Saw(phase[k]) * 0.4f;
                }
                v = lp.process(v) * synth::Envelope(t, length + tail, 0.12f, 0.3f);
                break;
            case Voice::Organ: {
                // Pairs of harmonic number and level, summed as sines on one shared phase so that
                // the harmonics stay locked together.
                const float bars[][2] = {{1, 1.0f}, {2, 0.6f}, {3, 0.4f}, {4, 0.3f}, {6, 0.15f}};
                organ += static_cast<double>(hz * (1.0f + 0.003f * std::sin(kTwoPi * 6.0f * t))) / synth::kRate;
                for (const auto& d : bars) v += d[1] * static_cast<float>(std::sin(6.283185307179586 * organ * d[0]));
                v *= 0.5f * synth::Envelope(t, length, 0.01f, 0.05f);
                break;
            }
            case Voice::Bass:
                phase[0] += hz / synth::kRate;
                // The last factor starts at 1.0 and settles toward 0.6 with a 0.15 s time
                // constant, which gives each bass note a firm attack.
                v = lp.process(synth::Saw(phase[0]) + 0.5f * synth::Square(phase[0])) *
                    synth::Envelope(t, length, 0.005f, 0.04f) * (0.6f + 0.4f * std::exp(-t / 0.15f));
                break;
            case Voice::Lead: {
                // Vibrato waits 0.15 s, so short notes stay straight. It changes the phase step
                // rather than the phase itself, so its entry causes no jump in the waveform.
                const float vib = t > 0.15f ? 1.0f + 0.006f * std::sin(kTwoPi * 5.5f * t) : 1.0f;
                phase[0] += hz * vib / synth::kRate;
                v = lp.process(synth::Square(phase[0], 0.3f)) * 0.5f * synth::Envelope(t, length, 0.01f, 0.06f);
                break;
            }
            case Voice::Pluck:
                // The pitch is constant, so the phase can be taken straight from t. The note
                // starts at a zero crossing and dies away exponentially, whatever its nominal
                // length.
                v = (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2.0f * hz * t)) * std::exp(-t / 0.35f) *
                    synth::Envelope(t, length + tail, 0.003f, 0.05f);
                break;
            case Voice::Brass: {
                phase[0] += hz / synth::kRate;
                phase[1] += hz * 1.003f / synth::kRate;
                const float bright = synth::Saw(phase[0]) + synth::Saw(phase[1]);
                const float swell = synth::Envelope(t, length, 0.06f, 0.1f);
                // Besides the envelope, the level climbs from 0.6 to 1.0 over the first 0.2 s, so
                // long notes swell while short ones stay softer.
                v = lp.process(bright) * swell * (0.6f + 0.4f * std::min(1.0f, t / 0.2f)) * 0.5f;
                break;
            }
            case Voice::Power:
                phase[0] += hz / synth::kRate;
                // 1.4983 is seven equal-tempered semitones, 2 to the power 7/12, so this fifth
                // agrees with the one Triad plays.
                phase[1] += hz * 1.4983f / synth::kRate;  // the fifth
                // tanh squashes the tripled sum into -1 to 1, which adds the distortion and bounds
                // the signal at 0.4 before the filter rounds it off.
                v = std::tanh(3.0f * (synth::Saw(phase[0]) + synth::Saw(phase[1]))) * 0.4f;
                v = lp.process(v) * synth::Envelope(t, length, 0.005f, 0.05f);
                break;
        }
        b[i] = v;
    }
    return b;
}

// A mono mix that the track functions fill by placing sounds at beat positions counted from 0, in
// any order, and then close with Finish. Sounds add up without a limit on the way; the level is
// set at the end.
class Arrangement {
public:
    // The initialisers rely on the declaration order of the members: beat_ must be set before mix_
    // is sized from it. At 124 bpm a beat is 0.484 s, so 32 beats make about 15.5 s.
    Arrangement(float bpm, int beats) : beat_(60.0f / bpm), mix_(static_cast<size_t>(Samples(beat_ * beats)), 0.0f) {}

    float beat() const { return beat_; }

    // A rest returns before a seed is drawn. Notes sound for 95% of their beats, leaving a small
    // gap between repeated pitches: half a beat at 124 bpm gives about 0.23 s.
    void Note(Voice v, float midi, float atBeat, float beats, float gain) {
        if (midi <= 0.0f) return;
        synth::MixInto(mix_, Render(v, synth::MidiHz(midi), beats * beat_ * 0.95f, seed_++), Samples(atBeat * beat_),
                       gain);
    }
    // octaveUp shifts the whole chord by 12 semitones per step. Root 50, major, one octave up
    // gives notes 62, 66 and 69, each mixed at the full gain.
    void Triad(Voice v, Chord c, float octaveUp, float atBeat, float beats, float gain) {
        const float base = static_cast<float>(c.root) + 12.0f * octaveUp;
        for (float step : {0.0f, c.minor ? 3.0f : 4.0f, 7.0f}) Note(v, base + step, atBeat, beats, gain);
    }
    // The type is spelled struct Note because the method Note hides it inside this class. atBeat
    // is a local copy that serves as the cursor; rests advance it too.
    void Melody(Voice v, const std::vector<struct Note>& notes, float atBeat, float gain) {
        for (const struct Note& n : notes) {
            Note(v, n.midi, atBeat, n.beats, gain);
            atBeat += n.beats;
        }
    }
    void Kick(float atBeat, float gain = 1.0f) {
        Buffer b(static_cast<size_t>(Samples(0.3f)));
        float phase = 0.0f;
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = Time(static_cast<int>(i));
            // The pitch drops from 138 Hz toward 48 Hz within a few hundredths of a second.
            // Summing the steps keeps the sine continuous while the frequency moves.
            phase += (48.0f + 90.0f * std::exp(-t / 0.03f)) / synth::kRate;
            b[i] = std::sin(kTwoPi * phase) * std::exp(-t / 0.12f);
        }
        synth::MixInto(mix_, b, Samples(atBeat * beat_), 0.9f * gain);
    }
    void Snare(float atBeat, float gain = 1.0f) { NoiseHit(atBeat, 1800.0f, 0.8f, 0.11f, 0.5f * gain, 190.0f); }
    void Hat(float atBeat, float gain = 1.0f) { NoiseHit(atBeat, 8500.0f, 1.2f, 0.025f, 0.18f * gain, 0.0f); }
    void Clap(float atBeat, float gain = 1.0f) {
        // Three bursts 0.02 s apart. Dividing by beat_ turns seconds into beats, which NoiseHit
        // multiplies back, so the spacing is the same at every tempo; at 128 bpm it is about 0.043
        // beats.
        for (int k = 0; k < 3; ++k) NoiseHit(atBeat + 0.02f * static_cast<float>(k) / beat_, 1500.0f, 1.5f, 0.03f, 0.3f * gain, 0.0f);
    }
    // A sine with a partial at 1.5 times its pitch, plus a short burst of low-passed noise for the
    // mallet. Unlike Note, it does not treat midi 0 as a rest.
    void Timpani(float atBeat, float midi, float gain = 1.0f) {
        const float hz = synth::MidiHz(midi);
        Buffer b(static_cast<size_t>(Samples(1.2f)));
        Noise n(seed_++);
        Biquad thud = Biquad::LowPass(300.0f);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = Time(static_cast<int>(i));
            b[i] = (std::sin(kTwoPi * hz * t) + 0.4f * std::sin(kTwoPi * hz * 1.5f * t)) * std::exp(-t / 0.45f) +
                   thud.process(n.next()) * std::exp(-t / 0.05f);
        }
        synth::MixInto(mix_, b, Samples(atBeat * beat_), 0.6f * gain);
    }

    Buffer Finish(float peak) {
        // Cut first, so that the peak is measured on the part that is kept, and declick last,
        // since the cut can fall in the middle of a ringing note.
        mix_.resize(length_, 0.0f);
        synth::Normalize(mix_, peak);
        synth::Declick(mix_, 0.002f);
        return mix_;
    }

private:
    // Shared by snare, hat and clap: band-passed noise with an exponential decay. toneHz adds a
    // drum-body sine, and 0 leaves it out.
    void NoiseHit(float atBeat, float hz, float q, float decay, float gain, float toneHz) {
        // Six decay times bring the level down to about 0.25%, so the end of the buffer is not
        // heard as a cut.
        Buffer b(static_cast<size_t>(Samples(decay * 6.0f)));
        Noise n(seed_++);
        Biquad band = Biquad::BandPass(hz, q);
        for (size_t i = 0; i < b.size(); ++i) {
            const float t = Time(static_cast<int>(i));
            float v = band.process(n.next()) * 2.0f;
            if (toneHz > 0.0f) v += 0.6f * std::sin(kTwoPi * toneHz * t) * std::exp(-t / 0.05f);
            b[i] = v * std::exp(-t / decay);
        }
        synth::MixInto(mix_, b, Samples(atBeat * beat_), gain);
    }

    float beat_;
    Buffer mix_;
    // Taken when the object is built, before any sound is mixed in, and dependent on being
    // declared after mix_.
    size_t length_ = mix_.size();  // whole bars: a note ringing past them would break the loop
    // Advances with each pitched note, timpani stroke and noise hit, so repeats differ within a
    // track while every run produces the same sequence. Inserting a sound early therefore alters
    // the ones after it.
    uint32_t seed_ = 1;
};

// Assumes four beats to a bar and starts at beat 0, so the arrangement needs at least 4 * bars
// beats. The off-beat hats are played at 0.6 of the gain.
void RockDrums(Arrangement& a, int bars, float gain) {
    for (int bar = 0; bar < bars; ++bar) {
        const float b0 = 4.0f * static_cast<float>(bar);
        a.Kick(b0, gain);
        a.Kick(b0 + 2.0f, gain);
        a.Kick(b0 + 2.5f, gain * 0.7f);
        a.Snare(b0 + 1.0f, gain);
        a.Snare(b0 + 3.0f, gain);
        for (int e = 0; e < 8; ++e) a.Hat(b0 + 0.5f * static_cast<float>(e), gain * (e % 2 == 0 ? 1.0f : 0.6f));
    }
}

// Main menu: bright and upbeat, D major.
Buffer MainMenu() {
    // One chord per bar, indexed by the loop below, so the table must keep eight entries as long
    // as the loop runs eight bars.
    const Chord chords[] = {{50, false}, {45, false}, {47, true}, {43, false}, {50, false}, {45, false}, {43, false}, {45, false}};
    Arrangement a(124.0f, 32);
    RockDrums(a, 8, 0.8f);
    for (int bar = 0; bar < 8; ++bar) {
        const float b0 = 4.0f * static_cast<float>(bar);
        a.Triad(Voice::Pad, chords[bar], 1.0f, b0, 4.0f, 0.22f);
        for (int e = 0; e < 8; ++e) a.Note(Voice::Bass, static_cast<float>(chords[bar].root - 12), b0 + 0.5f * e, 0.5f, 0.5f);
    }
    a.Melody(Voice::Lead,
             {{74, 1}, {76, 0.5f}, {78, 1.5f}, {76, 1}, {73, 1}, {69, 1}, {71, 1}, {73, 1}, {74, 1.5f}, {71, 0.5f},
              {78, 2}, {79, 1}, {78, 1}, {74, 2}, {76, 1}, {73, 1}, {74, 1}, {76, 1}, {78, 2}, {79, 1}, {76, 1},
              {73, 2}, {76, 2}},
             0.0f, 0.35f);
    return a.Finish(0.8f);
}

// Pause menu: calm arpeggios over a soft pad, A minor.
Buffer PauseMenu() {
    const Chord chords[] = {{57, true}, {53, false}, {48, false}, {55, false}};
    Arrangement a(84.0f, 16);
    for (int bar = 0; bar < 4; ++bar) {
        const float b0 = 4.0f * static_cast<float>(bar);
        const Chord& c = chords[bar];
        a.Triad(Voice::Pad, c, 0.0f, b0, 4.0f, 0.18f);
        a.Note(Voice::Bass, static_cast<float>(c.root - 24), b0, 4.0f, 0.35f);
        const float third = c.minor ? 3.0f : 4.0f;
        // Semitones above the chord root, climbing and falling back, with the third following the
        // chord's quality. For root 57, minor, the bar plays 69, 76, 81, 84, 88, 84, 81, 76.
        const float arp[] = {0, 7, 12, third + 12, 19, third + 12, 12, 7};
        for (int e = 0; e < 8; ++e) a.Note(Voice::Pluck, static_cast<float>(c.root) + 12.0f + arp[e], b0 + 0.5f * e, 0.5f, 0.25f);
        a.Hat(b0 + 1.0f, 0.3f);
        a.Hat(b0 + 3.0f, 0.3f);
    }
    return a.Finish(0.7f);
}

// Intermission: a stadium organ shuffle, F major.
Buffer Intermission() {
    const Chord chords[] = {{53, false}, {58, false}, {48, false}, {53, false}, {50, true}, {58, false}, {48, false}, {53, false}};
    Arrangement a(112.0f, 32);
    for (int bar = 0; bar < 8; ++bar) {
        const float b0 = 4.0f * static_cast<float>(bar);
        const Chord& c = chords[bar];
        // Short chords half a beat after each bass note give the off-beat organ pulse.
        for (int k = 0; k < 4; ++k) a.Triad(Voice::Organ, c, 1.0f, b0 + static_cast<float>(k) + 0.5f, 0.4f, 0.25f);
        const float walk[] = {0, 4, 7, 9};
        for (int k = 0; k < 4; ++k) a.Note(Voice::Bass, static_cast<float>(c.root - 12) + walk[k], b0 + k, 1.0f, 0.5f);
        a.Kick(b0, 0.6f);
        a.Kick(b0 + 2.0f, 0.6f);
        a.Snare(b0 + 1.0f, 0.4f);
        a.Snare(b0 + 3.0f, 0.4f);
        // 0.66 places the hat near the last third of the beat, which makes the shuffle; 0.5 would
        // play it straight.
        for (int e = 0; e < 4; ++e) a.Hat(b0 + static_cast<float>(e) + 0.66f, 0.5f);
    }
    // The lengths add up to 32 beats, the size of the arrangement, so melody and loop end
    // together.
    a.Melody(Voice::Organ,
             {{77, 1}, {81, 1}, {84, 2}, {82, 1}, {81, 1}, {79, 2}, {76, 1}, {79, 1}, {84, 1}, {81, 1}, {77, 4},
              {74, 1}, {77, 1}, {81, 2}, {79, 1}, {77, 1}, {74, 2}, {72, 1}, {76, 1}, {79, 1}, {76, 1}, {77, 4}},
             0.0f, 0.4f);
    return a.Finish(0.8f);
}

// Start of game: driving power chords, E minor.
Buffer StartOfGame() {
    // Bare roots instead of Chord: the Power voice adds its own fifth, and no third is played.
    const int roots[] = {40, 40, 36, 38, 40, 40, 36, 35};
    Arrangement a(136.0f, 32);
    RockDrums(a, 8, 1.0f);
    for (int bar = 0; bar < 8; ++bar) {
        const float b0 = 4.0f * static_cast<float>(bar);
        for (int e = 0; e < 8; ++e) {
            // The fourth and eighth strokes are held half as long, which leaves a gap before beat
            // 2 and before the next bar.
            a.Note(Voice::Power, static_cast<float>(roots[bar] + 12), b0 + 0.5f * e, e % 4 == 3 ? 0.25f : 0.5f, 0.35f);
            a.Note(Voice::Bass, static_cast<float>(roots[bar]), b0 + 0.5f * e, 0.5f, 0.45f);
        }
        a.Clap(b0 + 1.0f, 0.7f);
        a.Clap(b0 + 3.0f, 0.7f);
    }
    a.Melody(Voice::Lead, {{76, 2}, {79, 2}, {81, 3}, {79, 1}, {76, 2}, {74, 2}, {72, 4}, {76, 2}, {79, 2}, {83, 3}, {81, 1}, {79, 4}, {78, 4}},
             0.0f, 0.3f);
    return a.Finish(0.85f);
}

// In-game arena: stomp, stomp, clap with an organ hook; long enough (about
// two minutes) for the arena sting to start anywhere in its first 120 s.
Buffer IngameArena() {
    const int sectionBars = 8;
    const int repeats = 8;
    // 8 sections of 8 bars are 256 beats, exactly 120 s at 128 bpm. The extra 4 beats bring the
    // track to 121.875 s and start no new notes, so audio remains even for a start at 120 s.
    Arrangement a(128.0f, 4 * sectionBars * repeats + 4);
    const Chord chords[] = {{45, true}, {45, true}, {43, false}, {40, true}};
    for (int r = 0; r < repeats; ++r) {
        for (int bar = 0; bar < sectionBars; ++bar) {
            const float b0 = 4.0f * static_cast<float>(r * sectionBars + bar);
            const Chord& c = chords[bar % 4];
            a.Kick(b0);
            a.Kick(b0 + 0.5f);
            a.Clap(b0 + 1.0f);
            a.Kick(b0 + 2.0f);
            a.Kick(b0 + 2.5f);
            a.Clap(b0 + 3.0f);
            a.Note(Voice::Bass, static_cast<float>(c.root - 12), b0, 2.0f, 0.5f);
            a.Note(Voice::Bass, static_cast<float>(c.root - 12), b0 + 2.0f, 2.0f, 0.5f);
            // Every second section adds distorted chords, so the long track alternates between a
            // thin and a full texture.
            if (r % 2 == 1) a.Triad(Voice::Power, c, 1.0f, b0, 4.0f, 0.12f);
        }
        const float s0 = 4.0f * static_cast<float>(r * sectionBars);
        const std::vector<Note> hook = {{69, 0.5f}, {72, 0.5f}, {76, 1}, {74, 0.5f}, {72, 0.5f}, {69, 1}};
        // The hook lasts 4 beats and comes back every 8, leaving every other bar free of it.
        for (int k = 0; k < 4; ++k) a.Melody(Voice::Organ, hook, s0 + 8.0f * k, 0.35f);
    }
    return a.Finish(0.85f);
}

// Ceremony: a slow fanfare with brass, timpani and a pad, C major.
Buffer Ceremony() {
    const Chord chords[] = {{48, false}, {53, false}, {55, false}, {48, false}, {57, true}, {53, false}, {55, false}, {48, false}};
    Arrangement a(72.0f, 32);
    for (int bar = 0; bar < 8; ++bar) {
        const float b0 = 4.0f * static_cast<float>(bar);
        a.Triad(Voice::Pad, chords[bar], 0.0f, b0, 4.0f, 0.2f);
        a.Note(Voice::Bass, static_cast<float>(chords[bar].root - 12), b0, 4.0f, 0.4f);
        // The drum is tuned to the chord root an octave down; the strokes at 2.5 and 3.0 push
        // toward the next bar.
        a.Timpani(b0, static_cast<float>(chords[bar].root - 12), 0.8f);
        a.Timpani(b0 + 2.5f, static_cast<float>(chords[bar].root - 12), 0.5f);
        a.Timpani(b0 + 3.0f, static_cast<float>(chords[bar].root - 12), 0.6f);
    }
    a.Melody(Voice::Brass,
             {{67, 1.5f}, {67, 0.5f}, {72, 2}, {69, 1}, {72, 1}, {77, 2}, {74, 1.5f}, {72, 0.5f}, {71, 1}, {74, 1},
              {72, 4}, {76, 1.5f}, {76, 0.5f}, {81, 2}, {77, 1}, {76, 1}, {74, 2}, {71, 1}, {72, 1}, {74, 1}, {79, 1}, {72, 4}},
             0.0f, 0.4f);
    return a.Finish(0.8f);
}

// Gives the cached WAV its name. The multiplication wraps modulo 2^64, which is well defined for
// unsigned types. Changing either constant renames every cached WAV.
uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// Wraps s as one POSIX shell word. A single quote cannot appear inside single quotes, so each one
// closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Renders a track to a WAV in the cache and encodes it into the asset.
void EncodeTrack(GenContext& ctx, Track track, const Buffer& mono) {
    // Drops the leading ./assets/ to get a path relative to the output folder. Every entry of
    // kTrackFiles must begin with that prefix, because the characters are cut by count without
    // being compared.
    const std::string asset = std::string(kTrackFiles[static_cast<int>(track)]).substr(std::string("./assets/").size());
    std::vector<int16_t> samples;
    samples.reserve(mono.size());
    // Clamping comes before scaling so that the value fits 16 bits; full scale is 32000, a little
    // under the 32767 limit. A sample of 0.8 becomes 25600.
    for (float v : mono) samples.push_back(static_cast<int16_t>(std::lround(std::max(-1.0f, std::min(1.0f, v)) * 32000.0f)));
    const std::vector<uint8_t> wav = WavBytes(samples, synth::kRate, 1);
    char hash[32];
    std::snprintf(hash, sizeof(hash), "%016llx", static_cast<unsigned long long>(Fnv1a(wav)));
    const std::filesystem::path folder = ctx.cache / "music";
    // The track number keeps two tracks with identical audio in separate files.
    const std::filesystem::path source = folder / (std::to_string(static_cast<int>(track)) + "-" + hash + ".wav");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The name stands for the content, so a file that already exists is not written again.
    if (!std::filesystem::exists(source, ec)) {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        if (!out) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", source.string().c_str());
            // A failure is counted and ends this track only; GenerateMusic carries on with the
            // next one.
            ++ctx.failures;
            return;
        }
    }
    const std::string product = (ctx.out / asset).string();
    // The extension alone selects the encoder, and anything other than .ogg goes to lame. The size
    // test keeps size() - 4 from wrapping on a short name.
    const bool ogg = asset.size() > 4 && asset.compare(asset.size() - 4, 4, ".ogg") == 0;
    const std::string tool = ogg ? "sox" : "lame";
    if (!HaveTool(tool)) {
        std::fprintf(stderr, "assetgen: %s not found (install %s) - %s not made\n", tool.c_str(), tool.c_str(), asset.c_str());
        ++ctx.failures;
        return;
    }
    // sox -R keeps the Ogg stream's serial number fixed, so the file is the
    // same on every run.
    const std::string command = ogg ? "sox -R " + Quoted(source.string()) + " -C 5 " + Quoted(product)
                                    : "lame --quiet --noreplaygain -b 160 " + Quoted(source.string()) + " " + Quoted(product);
    // The command text includes the hashed source name, so changed music also means a changed
    // command.
    RunCached(ctx, asset, command);
}

}  // namespace

// Each track is rendered in full on every run, since its hash is needed to find the cached WAV.
// The tracks share no state, so their order does not affect the sound.
VELMORA_ASSET_GENERATOR(GenerateMusic) {
    EncodeTrack(ctx, Track::MainMenu, MainMenu());
    EncodeTrack(ctx, Track::PauseMenu, PauseMenu());
    EncodeTrack(ctx, Track::Intermission, Intermission());
    EncodeTrack(ctx, Track::StartOfGame, StartOfGame());
    EncodeTrack(ctx, Track::IngameArena, IngameArena());
    EncodeTrack(ctx, Track::Ceremony, Ceremony());
}

}  // namespace assetgen
