#pragma once
// A decoded image kept on the CPU side (RGBA8, rows top to bottom), so a renderer can
// upload it later and tests can read pixels without a GPU.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture2D {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, R G B A
};

}  // namespace engine
