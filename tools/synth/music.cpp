#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "clips.hpp"

namespace synth {

namespace {

// A small chiptune sequencer: one chord per bar, a lead line written as note names, bass and
// arpeggio made from the chords, and a one-bar drum pattern. Every note is mixed into the loop
// with wrap-around, so the tails of the last bar ring into the first and the loop is seamless.

struct Chord {
    int root;  // MIDI note of the bass root, e.g. 48 = C3
    bool minor = false;
};

struct Song {
    double bpm;
    std::vector<Chord> bars;
    // Tokens of `leadStep` sixteenths: a note ("C5", "F#5", "Bb4"), "-" to hold, "." for rest.
    std::string lead;
    int leadStep = 2;
    double leadDuty = 0.25;
    // Bass per bar in eighths: semitones above the root, "-" hold, "." rest.
    std::string bass = "0 - 0 12 0 - 7 12";
    int arpStep = 1;  // sixteenths per arpeggio note; 0 for none
    // Sixteen tokens per bar: k kick, s snare, h closed hat, o open hat, . nothing.
    std::string drums = "k . h . s . h . k . h k s . h .";
    float leadLevel = 0.30f;
    float arpLevel = 0.09f;
    float bassLevel = 0.40f;
    float drumLevel = 0.50f;
    uint64_t seed = 1;
};

std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) {
        out.push_back(t);
    }
    return out;
}

int noteNumber(const std::string& name) {
    static const int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad note " + name);
    }
    int pc = kPitch[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        pc += name[i] == '#' ? 1 : -1;
        ++i;
    }
    return 12 * (std::stoi(name.substr(i)) + 1) + pc;
}

struct Voice {
    enum class Wave { pulse, triangle } wave;
    double duty = 0.5;
    double attack = 0.005;
    double decayTau = 0.15;
    float sustain = 0.6f;
    double release = 0.06;
    double vibratoDepth = 0.0;
};

// One note of `held` seconds, release tail included.
Buffer renderNote(const Voice& v, int midi, double held) {
    Buffer b = silence(held + v.release);
    Phase p;
    Biquad soften = Biquad::lowpass(7000.0);
    const double hz = midiToHz(midi);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = timeAt(i);
        double level;
        if (t < v.attack) {
            level = t / v.attack;
        } else {
            level = v.sustain + (1.0 - v.sustain) * std::exp(-(t - v.attack) / v.decayTau);
        }
        if (t > held) {
            level *= std::max(0.0, 1.0 - (t - held) / v.release);
        }
        double vib = t > 0.15 ? v.vibratoDepth * std::sin(kTwoPi * 5.5 * t) : 0.0;
        double step = hz * (1.0 + vib);
        double phase = p.advance(step);
        float s =
            v.wave == Voice::Wave::pulse ? pulseWave(phase, p.step(), v.duty) : triangleWave(phase);
        b[i] = soften.process(s) * static_cast<float>(level);
    }
    return b;
}

// A line of note tokens into the loop; returns nothing, mixes in place.
void renderLine(Buffer& loop, const std::vector<std::string>& line, int stepSixteenths,
                size_t sixteenth, const Voice& voice, float level,
                const std::function<int(size_t index, const std::string&)>& pitchOf) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == "-" || line[i] == ".") {
            continue;
        }
        size_t held = 1;
        while (i + held < line.size() && line[i + held] == "-") {
            ++held;
        }
        double seconds = static_cast<double>(held * stepSixteenths * sixteenth) / kRate * 0.92;
        mixCircular(loop, renderNote(voice, pitchOf(i, line[i]), seconds),
                    i * stepSixteenths * sixteenth, level);
    }
}

Buffer drumHit(char kind, Rng& rng) {
    switch (kind) {
        case 'k': {
            Buffer b = silence(0.3);
            Phase p;
            for (size_t i = 0; i < b.size(); ++i) {
                double t = timeAt(i);
                double hz = 45.0 + 110.0 * std::exp(-t / 0.03);
                b[i] = static_cast<float>(std::sin(kTwoPi * p.advance(hz))) * hit(t, 0.001, 0.09);
            }
            return b;
        }
        case 's': {
            Buffer b = silence(0.25);
            Biquad band = Biquad::bandpass(1900.0, 0.9);
            Phase p;
            for (size_t i = 0; i < b.size(); ++i) {
                double t = timeAt(i);
                float tone =
                    static_cast<float>(std::sin(kTwoPi * p.advance(190.0))) * hit(t, 0.001, 0.04);
                b[i] = 1.4f * band.process(rng.noise()) * hit(t, 0.001, 0.07) + 0.5f * tone;
            }
            return b;
        }
        case 'h':
        case 'o': {
            Buffer b = silence(kind == 'h' ? 0.08 : 0.3);
            Biquad hp = Biquad::highpass(7000.0);
            double tau = kind == 'h' ? 0.015 : 0.09;
            for (size_t i = 0; i < b.size(); ++i) {
                b[i] = 0.5f * hp.process(rng.noise()) * hit(timeAt(i), 0.0005, tau);
            }
            return b;
        }
        default:
            return {};
    }
}

Buffer renderSong(const Song& song) {
    Rng rng(song.seed);
    const size_t sixteenth = static_cast<size_t>(std::lround(kRate * 60.0 / (song.bpm * 4.0)));
    const size_t barSamples = sixteenth * 16;
    Buffer loop(barSamples * song.bars.size(), 0.0f);

    Voice lead{Voice::Wave::pulse, song.leadDuty, 0.004, 0.2, 0.55f, 0.08, 0.004};
    renderLine(loop, tokens(song.lead), song.leadStep, sixteenth, lead, song.leadLevel,
               [](size_t, const std::string& t) { return noteNumber(t); });

    Voice bass{Voice::Wave::triangle, 0.5, 0.003, 0.12, 0.7f, 0.03, 0.0};
    Voice arp{Voice::Wave::pulse, 0.125, 0.002, 0.05, 0.3f, 0.02, 0.0};
    const std::vector<std::string> bassBar = tokens(song.bass);
    const std::vector<std::string> drumBar = tokens(song.drums);
    for (size_t bar = 0; bar < song.bars.size(); ++bar) {
        const Chord& chord = song.bars[bar];
        Buffer barMix(barSamples, 0.0f);
        renderLine(barMix, bassBar, 2, sixteenth, bass, song.bassLevel,
                   [&](size_t, const std::string& t) { return chord.root + std::stoi(t); });
        if (song.arpStep > 0) {
            const int third = chord.minor ? 3 : 4;
            const int shape[] = {0, third, 7, 12, 7, third};
            std::vector<std::string> steps;
            for (int s = 0; s < 16 / song.arpStep; ++s) {
                steps.push_back(std::to_string(shape[s % 6]));
            }
            renderLine(
                barMix, steps, song.arpStep, sixteenth, arp, song.arpLevel,
                [&](size_t, const std::string& t) { return chord.root + 24 + std::stoi(t); });
        }
        for (size_t s = 0; s < drumBar.size() && s < 16; ++s) {
            Buffer drum = drumHit(drumBar[s][0], rng);
            if (!drum.empty()) {
                mixInto(barMix, drum, s * sixteenth, song.drumLevel);
            }
        }
        // Bar tails ring on into the next bar (and the last into the first).
        mixCircular(loop, barMix, bar * barSamples);
    }
    saturate(loop, 1.2f);
    return loop;
}

}  // namespace

Buffer songBackground() {
    // Cheerful and bright: C G Am F, twice, with the melody climbing the second time.
    Song s;
    s.bpm = 120.0;
    s.bars = {{48}, {43}, {45, true}, {41}, {48}, {43}, {45, true}, {41}};
    s.lead =
        "E5 - G5 E5 C6 - G5 - "
        "D5 - G5 D5 B5 - A5 G5 "
        "C5 - E5 C5 A5 - G5 E5 "
        "F5 - A5 F5 C6 - A5 - "
        "G5 - E5 G5 C6 - D6 E6 "
        "D6 - B5 G5 D6 - B5 - "
        "C6 - A5 E5 C6 B5 A5 E5 "
        "F5 - A5 C6 B5 - G5 - ";
    s.seed = 0xB6;
    return renderSong(s);
}

Buffer songMenu() {
    // Relaxed: Am F C G, a sparse melody, slower arpeggio and light drums.
    Song s;
    s.bpm = 100.0;
    s.bars = {{45, true}, {41}, {48}, {43}, {45, true}, {41}, {48}, {43}};
    s.lead =
        "A4 - - C5 E5 - - - "
        "F5 - E5 - C5 - - - "
        "E5 - - G5 C5 - - - "
        "D5 - - - B4 - - - "
        "A4 - C5 - E5 - A5 - "
        "G5 - F5 - E5 - C5 - "
        "E5 - D5 - C5 - G4 - "
        "B4 - - - D5 - - - ";
    s.leadDuty = 0.5;
    s.leadLevel = 0.26f;
    s.bass = "0 - - 7 12 - 7 -";
    s.arpStep = 2;
    s.arpLevel = 0.08f;
    s.drums = "k . . . h . . . k . k . h . . .";
    s.drumLevel = 0.35f;
    s.seed = 0x3E;
    return renderSong(s);
}

Buffer songLevel() {
    // Driving: Em C G D at 140 bpm with a busy lead and four-on-the-floor drums.
    Song s;
    s.bpm = 140.0;
    s.bars = {{40, true}, {48}, {43}, {50}, {40, true}, {48}, {43}, {50}};
    s.lead =
        "E5 G5 B5 G5 E5 - B4 - "
        "C5 E5 G5 E5 C6 - G5 - "
        "D5 G5 B5 D6 B5 - G5 - "
        "A5 - F#5 - D5 - A4 - "
        "B5 - A5 G5 E5 - G5 A5 "
        "G5 - E5 - C5 - E5 G5 "
        "B5 - D6 - B5 A5 G5 - "
        "F#5 - A5 - D6 - - - ";
    s.bass = "0 0 12 0 0 12 7 12";
    s.drums = "k . h . s . h k k . h . s . o h";
    s.drumLevel = 0.55f;
    s.seed = 0x1E;
    return renderSong(s);
}

}  // namespace synth
