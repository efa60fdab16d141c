#pragma once
// An RGBA colour of bytes (textures, vertex colours, HTML colour texts). Compares exactly.
#include <cstdint>

namespace engine {

struct Color;

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
      : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to 0..1, times 255, rounded with halves to even (NaN gives 0).
  Color32(Color c);

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
