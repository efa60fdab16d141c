#pragma once
// 16-bit PCM WAV encoding of float samples (clamped to [-1, 1]), for the capture backend
// and the sound tools.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

std::vector<std::uint8_t> EncodeWav16(const std::vector<float>& interleaved, int channels, int sampleRate);
// False when the file can't be written.
bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& interleaved, int channels,
                int sampleRate);

}  // namespace engine
