/*
 * Turns float samples into a mono 16-bit WAV file. WriteWav converts the samples, assembles the
 * 44-byte header and the data in memory with the Put helpers, and writes the result in one go. The
 * helpers append in call order, so that order is the file layout.
 */
#include "tools/contentgen/sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace contentgen::sound {

namespace {

// Lowest byte first, as RIFF requires: 44100 (0xAC44) becomes 44 AC 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

// Reads exactly four characters, so the tag "fmt " needs its trailing space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm;
  pcm.reserve(samples.size());
  for (float s : samples) {
    // Clamping comes before scaling because larger values would not fit in 16 bits. Full scale
    // maps to 32767 and -32767.
    const double clipped = std::clamp(static_cast<double>(s), -1.0, 1.0);
    pcm.push_back(static_cast<int16_t>(std::lround(clipped * 32767.0)));
  }
  return pcm;
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
  const std::vector<int16_t> pcm = ToPcm16(samples);
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // Counts what follows this field: 1000 samples give 2000 data bytes, 2036 here and a 2044-byte
  // file.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);                                       // chunk size
  PutU16(bytes, 1);                                        // PCM
  PutU16(bytes, 1);                                        // mono
  PutU32(bytes, static_cast<uint32_t>(sampleRate));        // frames per second
  PutU32(bytes, static_cast<uint32_t>(sampleRate) * 2);    // bytes per second
  PutU16(bytes, 2);                                        // bytes per frame
  PutU16(bytes, 16);                                       // bits per sample
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (int16_t v : pcm) PutU16(bytes, static_cast<uint16_t>(v));

  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this test covers both steps.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace contentgen::sound
