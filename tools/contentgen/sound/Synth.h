#pragma once
// Tiny additive synthesis for the game's generated sounds: a few soft instruments rendered
// as sample blocks, and a mixing buffer that can wrap around so a loop joins seamlessly.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace contentgen::sound {

double MidiToHz(int midiNote);

// Each voice renders one note as a block starting at its onset; every block starts and
// ends at silence, so placing it anywhere adds no click.
std::vector<float> Bell(double hz, double seconds, int rate);       // music-box lead
std::vector<float> Marimba(double hz, double seconds, int rate);    // warm mallet
std::vector<float> SoftBass(double hz, double seconds, int rate);   // round low pluck
std::vector<float> Pad(double hz, double seconds, int rate);        // slow swell
std::vector<float> Kick(int rate);
std::vector<float> Snap(int rate, uint32_t seed);  // soft clap / snare
std::vector<float> Hat(int rate, uint32_t seed);
std::vector<float> Click(int rate);                // interface tap

// A mixing buffer. When looping, blocks that run past the end continue at the start, so
// the buffer played again and again equals one long performance: the seam is
// sample-continuous by construction.
class MixBuffer {
 public:
  MixBuffer(size_t length, bool loop);
  void Add(size_t start, const std::vector<float>& block, double gain);
  // Scales the whole buffer so its peak is `peak`.
  void Normalize(double peak);
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::vector<float> samples_;
  bool loop_;
};

}  // namespace contentgen::sound
