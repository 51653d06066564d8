// The game's sounds, synthesised: the looping background tune, the seven note clips of the
// tap-for-money game and the button click.

#include <array>
#include <string>

#include "tools/contentgen/Modules.h"
#include "tools/contentgen/sound/Synth.h"
#include "tools/contentgen/sound/Wav.h"

namespace contentgen {

namespace {

// The mixer runs at 44.1 kHz: clips at that rate load without resampling, which for the
// background loop cost more than the rest of start-up.
constexpr int kRate = 44100;
// 120 beats a minute gives a whole number of samples per beat, so bars line up exactly.
constexpr int kSamplesPerBeat = kRate / 2;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;

struct NoteEvent {
  double beat;    // onset within the bar
  double length;  // in beats
  int midi;
};

// Chord roots and qualities per bar: C G Am F | C G F G | Am F C G | F G C G.
// The last bar sits on G so the loop falls back onto the opening C.
struct Chord {
  int root;  // midi note of the root in the bass octave
  bool minor;
};

constexpr std::array<Chord, kBars> kChords = {{{48, false}, {43, false}, {45, true}, {41, false},
                                              {48, false}, {43, false}, {41, false}, {43, false},
                                              {45, true}, {41, false}, {48, false}, {43, false},
                                              {41, false}, {43, false}, {48, false}, {43, false}}};

// Note names: C4 = 60.
enum : int { B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, A4 = 69 };

std::vector<std::vector<NoteEvent>> Melody() {
  return {
      {{0, .5, E5}, {.5, .5, G5}, {1, 1, C6}, {2, .5, B5}, {2.5, .5, G5}, {3, 1, E5}},
      {{0, .5, D5}, {.5, .5, G5}, {1, 1, B5}, {2, .5, A5}, {2.5, .5, G5}, {3, 1, D5}},
      {{0, .5, C5}, {.5, .5, E5}, {1, 1, A5}, {2, .5, G5}, {2.5, .5, E5}, {3, 1, C5}},
      {{0, .5, F5}, {.5, .5, A5}, {1, 1, C6}, {2, 1, A5}, {3, 1, G5}},
      {{0, 1, E5}, {1, .5, G5}, {1.5, .5, E5}, {2, 1, C6}, {3, 1, G5}},
      {{0, .5, B4}, {.5, .5, D5}, {1, 1, G5}, {2, .5, F5}, {2.5, .5, D5}, {3, 1, B4}},
      {{0, .5, A4}, {.5, .5, C5}, {1, 1, F5}, {2, .5, E5}, {2.5, .5, F5}, {3, 1, A5}},
      {{0, 1.5, G5}, {1.5, .5, F5}, {2, 1, E5}, {3, 1, D5}},
      {{0, .5, E5}, {.5, .5, A5}, {1, 1, C6}, {2, .5, B5}, {2.5, .5, A5}, {3, 1, E5}},
      {{0, .5, F5}, {.5, .5, A5}, {1, 1, C6}, {2, 1, D6}, {3, 1, C6}},
      {{0, .5, G5}, {.5, .5, E5}, {1, 1, G5}, {2, .5, C6}, {2.5, .5, B5}, {3, 1, G5}},
      {{0, .5, D5}, {.5, .5, G5}, {1, 1, B5}, {2, 1, D6}, {3, 1, B5}},
      {{0, .5, C6}, {.5, .5, A5}, {1, 1, F5}, {2, .5, A5}, {2.5, .5, C6}, {3, 1, A5}},
      {{0, .5, B5}, {.5, .5, G5}, {1, 1, D5}, {2, .5, G5}, {2.5, .5, A5}, {3, 1, B5}},
      {{0, 1.5, C6}, {1.5, .5, B5}, {2, .5, A5}, {2.5, .5, G5}, {3, 1, E5}},
      {{0, 1, D5}, {1, .5, E5}, {1.5, .5, F5}, {2, 2, G5}},
  };
}

size_t At(int bar, double beat) {
  return static_cast<size_t>(bar * kBeatsPerBar * kSamplesPerBeat + beat * kSamplesPerBeat);
}

std::vector<float> BackgroundTune() {
  const double beatSeconds = static_cast<double>(kSamplesPerBeat) / kRate;
  sound::MixBuffer mix(static_cast<size_t>(kBars * kBeatsPerBar * kSamplesPerBeat), true);
  const auto melody = Melody();
  uint32_t seed = 1;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord chord = kChords[static_cast<size_t>(bar)];
    const int third = chord.minor ? 3 : 4;
    // Pad: the triad held for the bar, a soft bed under everything.
    for (int interval : {12, 12 + third, 19}) {
      mix.Add(At(bar, 0), sound::Pad(sound::MidiToHz(chord.root + interval), beatSeconds * 4.2, kRate), 0.05);
    }
    // Bass: root, fifth, root, a bouncy octave.
    const NoteEvent bass[] = {{0, 1, chord.root}, {1.5, .5, chord.root + 7}, {2, 1, chord.root}, {3, .5, chord.root + 12},
                              {3.5, .5, chord.root + 7}};
    for (const NoteEvent& n : bass) {
      mix.Add(At(bar, n.beat), sound::SoftBass(sound::MidiToHz(n.midi), n.length * beatSeconds + 0.15, kRate), 0.32);
    }
    // Off-beat marimba chords.
    for (double beat : {0.5, 1.5, 2.5, 3.5}) {
      for (int interval : {12, 12 + third, 19}) {
        mix.Add(At(bar, beat), sound::Marimba(sound::MidiToHz(chord.root + 12 + interval), 0.35, kRate), 0.06);
      }
    }
    // Lead.
    for (const NoteEvent& n : melody[static_cast<size_t>(bar)]) {
      mix.Add(At(bar, n.beat), sound::Bell(sound::MidiToHz(n.midi), n.length * beatSeconds + 0.5, kRate), 0.22);
    }
    // Drums: kick on 1 and 3, snap on 2 and 4, hats on the eighths.
    for (double beat : {0.0, 2.0}) mix.Add(At(bar, beat), sound::Kick(kRate), 0.45);
    for (double beat : {1.0, 3.0}) mix.Add(At(bar, beat), sound::Snap(kRate, seed++), 0.16);
    for (int e = 0; e < 8; ++e) mix.Add(At(bar, e * 0.5), sound::Hat(kRate, seed++), e % 2 ? 0.1 : 0.06);
  }
  mix.Normalize(0.85);
  return mix.Samples();
}

std::vector<float> NoteClip(int midi) {
  sound::MixBuffer mix(static_cast<size_t>(kRate * 0.9), false);
  mix.Add(0, sound::Bell(sound::MidiToHz(midi), 0.9, kRate), 1.0);
  mix.Add(0, sound::Marimba(sound::MidiToHz(midi + 12), 0.5, kRate), 0.2);
  mix.Normalize(0.7);
  return mix.Samples();
}

}  // namespace

void WriteSounds(const std::filesystem::path& resourcesDir) {
  const std::filesystem::path dir = resourcesDir / "Sounds";
  sound::WriteWav(dir / "Bgm.wav", BackgroundTune(), kRate);
  // The money game's note names, one clip each ("ti" is drawn twice as often, not a clip).
  const std::pair<const char*, int> notes[] = {{"do", C5}, {"re", D5}, {"me", E5}, {"fa", F5},
                                               {"so", G5}, {"la", A5}, {"ti", B5}};
  for (const auto& [name, midi] : notes) {
    sound::WriteWav(dir / (std::string(name) + "_sound.wav"), NoteClip(midi), kRate);
  }
  sound::MixBuffer click(static_cast<size_t>(kRate * 0.07), false);
  click.Add(0, sound::Click(kRate), 1.0);
  click.Normalize(0.5);
  sound::WriteWav(dir / "Click.wav", click.Samples(), kRate);
}

}  // namespace contentgen
