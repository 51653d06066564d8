/*
 * Renders short mono instrument notes as blocks of float samples and mixes them into one buffer. A
 * voice sizes its block from a duration, fills it sample by sample from decaying sines, a triangle
 * or noise, and passes it through Edges to silence both ends. MixBuffer then sums blocks at chosen
 * offsets, either wrapping or cutting what runs past the end. Sums are not limited while mixing,
 * so Normalize belongs after the last Add.
 */
#include "tools/contentgen/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen::sound {

namespace {

constexpr double kTau = 6.283185307179586;

// Negative durations count as zero and fractions are dropped: 0.5 s at 44100 gives 22050 frames.
size_t Frames(double seconds, int rate) { return static_cast<size_t>(std::max(0.0, seconds) * rate); }

// Attack ramp and a short fade at the end so every block begins and ends at zero.
void Edges(std::vector<float>& block, int rate, double attack, double release) {
  // At least one sample, which avoids dividing by zero below and still forces the block's first
  // and last samples to zero. In a block shorter than the ramps, both apply to the same samples.
  const size_t a = std::max<size_t>(1, Frames(attack, rate));
  const size_t r = std::max<size_t>(1, Frames(release, rate));
  const size_t n = block.size();
  for (size_t i = 0; i < n && i < a; ++i) block[i] *= static_cast<float>(static_cast<double>(i) / a);
  for (size_t i = 0; i < n && i < r; ++i) block[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / r);
}

// xorshift32: deterministic noise, so every build writes the same files.
class Noise {
 public:
  // Zero is a fixed point of xorshift, so a zero seed would yield -1 for ever; a nonzero constant
  // replaces it.
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto the range from -1 to 1.
    return static_cast<double>(state_) / 4294967295.0 * 2.0 - 1.0;
  }

 private:
  uint32_t state_;
};

}  // namespace

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles it, so 81 gives 880 Hz.
double MidiToHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

std::vector<float> Bell(double hz, double seconds, int rate) {
  std::vector<float> block(Frames(seconds, rate));
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The fundamental outlasts the higher partials, whose faster decays make the strike bright and
    // the tail plain. The three can add up to 1.47, so a block may exceed 1 before normalizing.
    const double body = std::sin(kTau * hz * t) * std::exp(-t * 4.5);
    const double shimmer = 0.35 * std::sin(kTau * hz * 2.0 * t) * std::exp(-t * 9.0) +
                           0.12 * std::sin(kTau * hz * 3.01 * t) * std::exp(-t * 16.0);
    block[i] = static_cast<float>(body + shimmer);
  }
  Edges(block, rate, 0.004, 0.03);
  return block;
}

std::vector<float> Marimba(double hz, double seconds, int rate) {
  std::vector<float> block(Frames(seconds, rate));
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The partial four times higher fades at rate 22 against 6, leaving just a brief knock at the
    // start.
    const double v = std::sin(kTau * hz * t) * std::exp(-t * 6.0) +
                     0.25 * std::sin(kTau * hz * 4.0 * t) * std::exp(-t * 22.0);
    block[i] = static_cast<float>(v);
  }
  Edges(block, rate, 0.003, 0.03);
  return block;
}

std::vector<float> SoftBass(double hz, double seconds, int rate) {
  std::vector<float> block(Frames(seconds, rate));
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double phase = std::fmod(hz * t, 1.0);
    // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1. The wave therefore starts at its lowest
    // point, and the attack ramp is what removes that jump.
    const double triangle = 1.0 - 4.0 * std::abs(phase - 0.5);
    const double v = (0.6 * triangle + 0.5 * std::sin(kTau * hz * t)) * std::exp(-t * 2.2);
    block[i] = static_cast<float>(v);
  }
  Edges(block, rate, 0.008, 0.06);
  return block;
}

std::vector<float> Pad(double hz, double seconds, int rate) {
  std::vector<float> block(Frames(seconds, rate));
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The slightly raised second sine beats against the first at 0.004 of the pitch, once a second
    // at 250 Hz.
    const double v = std::sin(kTau * hz * t) + std::sin(kTau * hz * 1.004 * t) +
                     0.3 * std::sin(kTau * hz * 2.0 * t);
    // 2.3 is the sum of the three amplitudes, which keeps the result within -1 to 1.
    block[i] = static_cast<float>(v / 2.3);
  }
  Edges(block, rate, 0.25, 0.4);
  return block;
}

std::vector<float> Kick(int rate) {
  std::vector<float> block(Frames(0.22, rate));
  double phase = 0;
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = 48.0 + 90.0 * std::exp(-t * 30.0);
    // The pitch falls from 138 toward 48 Hz, so phase is accumulated step by step. Multiplying the
    // current pitch by t would bend the sweep.
    phase += kTau * hz / rate;
    block[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 14.0));
  }
  Edges(block, rate, 0.002, 0.02);
  return block;
}

std::vector<float> Snap(int rate, uint32_t seed) {
  std::vector<float> block(Frames(0.16, rate));
  Noise noise(seed);
  double low = 0;
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double n = noise.Next();
    // One-pole low-pass: from 0, two inputs of 1 give 0.35 and then 0.5775.
    low += (n - low) * 0.35;  // soften the hiss a little
    const double tone = 0.4 * std::sin(kTau * 220.0 * t) * std::exp(-t * 30.0);
    block[i] = static_cast<float>((low * 0.9 + tone) * std::exp(-t * 24.0));
  }
  Edges(block, rate, 0.001, 0.02);
  return block;
}

std::vector<float> Hat(int rate, uint32_t seed) {
  std::vector<float> block(Frames(0.06, rate));
  Noise noise(seed);
  double prev = 0;
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double n = noise.Next();
    const double high = n - prev;  // first difference: keeps only the bright part
    prev = n;
    // The difference of two noise values can reach 2 in size, and the 0.5 brings it back to 1.
    block[i] = static_cast<float>(high * 0.5 * std::exp(-t * 70.0));
  }
  Edges(block, rate, 0.0005, 0.01);
  return block;
}

std::vector<float> Click(int rate) {
  std::vector<float> block(Frames(0.07, rate));
  double phase = 0;
  // A fixed seed makes the click identical on each call.
  Noise noise(7);
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = 900.0 + 900.0 * std::exp(-t * 60.0);
    phase += kTau * hz / rate;
    const double tick = 0.15 * noise.Next() * std::exp(-t * 400.0);
    block[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 55.0) + tick);
  }
  Edges(block, rate, 0.001, 0.015);
  return block;
}

MixBuffer::MixBuffer(size_t length, bool loop) : samples_(length, 0.0f), loop_(loop) {}

// Adds to what is already there, so blocks may overlap freely. An empty buffer returns early,
// which also protects the modulo below from a zero divisor.
void MixBuffer::Add(size_t start, const std::vector<float>& block, double gain) {
  const size_t n = samples_.size();
  if (n == 0) return;
  for (size_t i = 0; i < block.size(); ++i) {
    size_t at = start + i;
    if (at >= n) {
      if (!loop_) break;
      // In a looping buffer of 100, a block of 10 at 95 fills 95 to 99 and then 0 to 4. The modulo
      // also copes with blocks longer than the buffer.
      at %= n;
    }
    samples_[at] += static_cast<float>(block[i] * gain);
  }
}

void MixBuffer::Normalize(double peak) {
  float maxAbs = 0;
  for (float s : samples_) maxAbs = std::max(maxAbs, std::abs(s));
  // Silence is left as it is, since there is no peak to divide by.
  if (maxAbs <= 0) return;
  // Quiet mixes are raised as well as loud ones lowered: a peak of 2 with a target of 0.5 gives a
  // factor of 0.25.
  const float k = static_cast<float>(peak / maxAbs);
  for (float& s : samples_) s *= k;
}

}  // namespace contentgen::sound
