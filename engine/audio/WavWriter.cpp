/*
 * Encodes float samples as a 16-bit PCM WAV, a 44-byte header followed by the data, and writes it
 * to disk. The whole file is built in memory first, byte by byte, so the result does not depend on
 * the machine's byte order.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {

namespace {
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Lowest byte first, as WAV requires: 48000 (0xBB80) is written as 80 BB 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> EncodeWav16(const std::vector<float>& interleaved, int channels, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
  const auto ch = static_cast<std::uint16_t>(channels);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The size after this field: the 44 header bytes less the first 8, plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, ch);
  Put32(out, rate);
  // Bytes per second: 48000 Hz stereo gives 192000.
  Put32(out, rate * ch * 2);
  Put16(out, static_cast<std::uint16_t>(ch * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : interleaved) {
    const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    // Clamping first keeps the product within 16 bits: 1.0 gives 32767, -1.0 gives -32767.
    const auto v = static_cast<std::int16_t>(std::lround(c * 32767.0f));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}

bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& interleaved, int channels,
                int sampleRate) {
  const std::vector<std::uint8_t> bytes = EncodeWav16(interleaved, channels, sampleRate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace engine
