/*
 * Paints a shape by asking, at every pixel centre, how far it lies from the shape's edge, with
 * negative values inside. The polygon and ring makers differ only in the distance function they
 * hand to the shared rasteriser, which picks line, fill or glow from the result and wraps the
 * pixels in a new sprite. Outlines from the polygon and star helpers use the same -1..1
 * coordinates.
 */
#include "engine/render/NeonShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // Clamping t makes points past an end measure to that endpoint; an edge of zero length uses a
  // instead of dividing by zero.
  const float t =
      len2 > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  const Vector2 q = a + ab * t;
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

bool Inside(Vector2 p, const std::vector<Vector2>& poly) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 a = poly[i], b = poly[j];
    // Even-odd rule: each edge crossed to the right of p flips the result. Comparing both ends
    // with > counts a shared corner once and skips level edges, so the division never meets zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Shades each pixel by its signed distance to the shape (negative inside).
std::shared_ptr<const Sprite> Rasterise(const std::function<float(Vector2)>& signedDistance, Color color,
                                        int pixels) {
  auto tex = std::make_shared<Texture2D>();
  tex->name = "neon";
  tex->width = tex->height = pixels;
  const auto side = static_cast<std::size_t>(pixels);
  tex->pixels.resize(side * side * 4);
  const float px = 2.0f / static_cast<float>(pixels);  // one pixel in shape units
  // Stroke and glow are set in pixels, so they look equally wide at any texture size; the line
  // covers 2.5 pixels on each side of the edge.
  const float stroke = 2.5f * px;
  const float glow = 10.0f * px;
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      // Samples at pixel centres, with row 0 at the top (y near +1), since shape y points up and
      // rows run down.
      const Vector2 p((static_cast<float>(x) + 0.5f) * px - 1.0f, 1.0f - (static_cast<float>(y) + 0.5f) * px);
      const float d = signedDistance(p);
      Color c = Color::clear;
      if (std::abs(d) <= stroke) {
        // The bright line, a touch whiter at its centre.
        const float core = 1.0f - std::abs(d) / stroke;
        c = Color::Lerp(color, Color::white, 0.35f * core);
        c.a = 1.0f;
      } else if (d < 0.0f) {
        c = color * 0.28f;
        c.a = 0.92f;
      } else {
        // Alpha starts at 0.55 where the line ends and fades to about 0.045 ten pixels further
        // out.
        const float g = std::exp(-(d - stroke) / glow * 2.5f) * 0.55f;
        c = color;
        c.a = g;
      }
      std::uint8_t* out =
          &tex->pixels[(static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)) * 4];
      out[0] = Byte(c.r);
      out[1] = Byte(c.g);
      out[2] = Byte(c.b);
      out[3] = Byte(c.a);
    }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "neon";
  sprite->texture = tex;
  sprite->rect = Rect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels));
  // Matching the pixel count keeps the sprite one unit wide, so a larger texture adds detail, not
  // size.
  sprite->pixelsPerUnit = static_cast<float>(pixels);
  return sprite;
}

}  // namespace

std::vector<Vector2> RegularPolygon(int sides, float radius, float rotationDegrees) {
  std::vector<Vector2> out;
  for (int i = 0; i < sides; ++i) {
    const float a =
        (rotationDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * kPi / 180.0f;
    out.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
  }
  return out;
}

std::vector<Vector2> Star(int points, float outer, float inner, float rotationDegrees) {
  std::vector<Vector2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // Outer and inner corners alternate, half a point's angle apart: 36 degrees for 5 points.
    const float a =
        (rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180.0f;
    out.emplace_back(std::cos(a) * r, std::sin(a) * r);
  }
  return out;
}

std::shared_ptr<const Sprite> MakeNeonPolygon(const std::vector<Vector2>& outline, Color color, int pixels) {
  return Rasterise(
      [&outline](Vector2 p) {
        // With an empty outline d stays at the maximum, so the glow's alpha falls to 0 and the
        // sprite is fully transparent.
        float d = std::numeric_limits<float>::max();
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
          d = std::min(d, SegmentDistance(p, outline[j], outline[i]));
        return Inside(p, outline) ? -d : d;
      },
      color, pixels);
}

std::shared_ptr<const Sprite> MakeNeonRing(float radius, float width, Color color, int pixels) {
  return Rasterise(
      [radius, width](Vector2 p) {
        // Distance to the ring's centre line less half its width: for radius 0.7 and width 0.2, a
        // point 0.8 out is exactly on the edge.
        return std::abs(std::sqrt(p.x * p.x + p.y * p.y) - radius) - width * 0.5f;
      },
      color, pixels);
}

}  // namespace engine
