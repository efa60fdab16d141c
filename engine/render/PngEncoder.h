#pragma once
// Encodes an RGBA8 image as a standard PNG (8-bit RGBA, no interlace). Tuned for
// screenshots: one fast filter and a fast deflate level, so writing a 1280x720 frame
// takes a few milliseconds instead of the tens a default-level encoder needs.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Texture2D.h"

namespace engine {

// The PNG file's bytes; empty when the image has no pixels or too few for its size.
std::vector<std::uint8_t> EncodePng(const Texture2D& image);

// Writes an RGBA image as PNG; false (and a log line) on failure.
bool WritePng(const Texture2D& image, const std::filesystem::path& path);

}  // namespace engine
