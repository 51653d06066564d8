#pragma once
// A minimal RIFF/WAVE writer: 16-bit PCM, mono. The game's audio loader reads these clips.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace contentgen::sound {

// Converts samples in [-1, 1] to 16-bit PCM (values outside are clipped).
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

// Writes a mono 16-bit PCM WAV file, creating the parent folders. Throws
// std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace contentgen::sound
