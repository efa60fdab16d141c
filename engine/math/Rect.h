#pragma once
// An axis-aligned 2D rectangle: position (x, y) is the minimum corner, size may be negative.
// Contains includes the minimum edges and excludes the maximum ones. Compares exactly.
#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  float xMin() const { return std::min(x, x + width); }
  float yMin() const { return std::min(y, y + height); }
  float xMax() const { return std::max(x, x + width); }
  float yMax() const { return std::max(y, y + height); }

  void set_position(Vector2 p) {
    x = p.x;
    y = p.y;
  }
  void set_size(Vector2 s) {
    width = s.x;
    height = s.y;
  }
  void set_center(Vector2 c) {
    x = c.x - width / 2.0f;
    y = c.y - height / 2.0f;
  }
  // Moving one edge keeps the opposite edge in place.
  void set_xMin(float v) {
    const float oldMax = x + width;
    x = v;
    width = oldMax - x;
  }
  void set_yMin(float v) {
    const float oldMax = y + height;
    y = v;
    height = oldMax - y;
  }
  void set_xMax(float v) { width = v - x; }
  void set_yMax(float v) { height = v - y; }

  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // Open overlap: rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
