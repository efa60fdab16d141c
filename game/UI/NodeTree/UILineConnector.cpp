/*
 * Recomputes a path between two rectangles each frame and stretches one image over each segment.
 * Refresh hides the images when an end is missing or there are no line images; otherwise BuildPath
 * fills _path in world space, LayImages converts it to each image's parent space, and the
 * connector images go to its first and last points. A path has two to four points, so three images
 * cover the longest and spare ones are switched off.
 */
#include "game/UI/NodeTree/UILineConnector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ObjectCalls.h"
#include "engine/math/Quaternion.h"

namespace {

engine::Vector3 DirectionOf(ConnectionPoint location) {
  switch (location) {
    case ConnectionPoint::Top: return {0, 1, 0};
    case ConnectionPoint::Bottom: return {0, -1, 0};
    case ConnectionPoint::Left: return {-1, 0, 0};
    case ConnectionPoint::Right: return {1, 0, 0};
    case ConnectionPoint::Pivot: break;
  }
  return {};
}

bool IsVertical(ConnectionPoint location) {
  return location == ConnectionPoint::Top || location == ConnectionPoint::Bottom;
}

struct WorldBox {
  float left, right, bottom, top;
};

// Opposite corners go through min and max because a negative scale swaps them, and left must stay
// below right for the detour.
WorldBox BoxOf(const engine::RectTransform& rect) {
  const auto c = rect.GetWorldCorners();  // lower-left, upper-left, upper-right, lower-right
  return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y)};
}

// Height and width in world units (rectangle size times world scale).
engine::Vector2 WorldSize(const engine::RectTransform& rect) {
  const engine::Vector3 s = rect.lossyScale();
  const engine::Rect r = rect.rect();
  return {r.width * std::fabs(s.x), r.height * std::fabs(s.y)};
}

void SetEnabledIfDiffers(engine::Image* image, bool enabled) {
  if (image && image->enabled() != enabled) image->SetEnabled(enabled);
}

}  // namespace

// Edge points are midpoints of two world corners, so they follow the rectangle's rotation and
// scale.
engine::Vector3 UILineConnector::PointOf(const engine::RectTransform& rect, ConnectionPoint location) {
  if (location == ConnectionPoint::Pivot) return rect.position();
  const auto c = rect.GetWorldCorners();
  const auto mid = [](engine::Vector3 a, engine::Vector3 b) { return (a + b) * 0.5f; };
  switch (location) {
    case ConnectionPoint::Top: return mid(c[1], c[2]);
    case ConnectionPoint::Bottom: return mid(c[0], c[3]);
    case ConnectionPoint::Left: return mid(c[0], c[1]);
    case ConnectionPoint::Right: return mid(c[2], c[3]);
    case ConnectionPoint::Pivot: break;
  }
  return rect.position();
}

void UILineConnector::SetAllImages(bool enabled) {
  for (const auto& image : lineImages) SetEnabledIfDiffers(image.Get(), enabled);
  SetEnabledIfDiffers(startConnectorImage.Get(), enabled);
  SetEnabledIfDiffers(endConnectorImage.Get(), enabled);
}

void UILineConnector::Refresh() {
  if (!startObject || !endObject || lineImages.empty()) {
    SetAllImages(false);
    return;
  }
  SetAllImages(true);
  BuildPath(*startObject, *endObject);
  LayImages();
  if (startConnectorImage) startConnectorImage->transform().SetPosition(_path.front());
  if (endConnectorImage) endConnectorImage->transform().SetPosition(_path.back());
}

void UILineConnector::BuildPath(const engine::RectTransform& from, const engine::RectTransform& to) {
  _path.clear();
  const engine::Vector3 s = PointOf(from, startPointLocation);
  const engine::Vector3 e = PointOf(to, endPointLocation);
  _path.push_back(s);
  // Added points, the end included, take the start's z, so the path stays in one plane.
  const auto add = [this, &s](float x, float y) { _path.emplace_back(x, y, s.z); };
  if (startPointLocation != ConnectionPoint::Pivot && endPointLocation != ConnectionPoint::Pivot) {
    const engine::Vector3 ds = DirectionOf(startPointLocation), de = DirectionOf(endPointLocation);
    // The dot product of the outward directions sorts the cases: -1 for opposite edges, 1 for the
    // same edge, 0 for a right angle.
    const float d = ds.x * de.x + ds.y * de.y;
    const bool vertical = IsVertical(startPointLocation);
    const float midX = (s.x + e.x) / 2, midY = (s.y + e.y) / 2;
    if (d < -0.9f) {
      // Facing each other: straight when aligned, else one jog through the middle.
      const bool aligned = vertical ? std::fabs(s.x - e.x) < 1 : std::fabs(s.y - e.y) < 1;
      if (!aligned) {
        // From (0,0) to (100,40), Right to Left, the path turns at (50,0) and (50,40).
        if (vertical) {
          add(s.x, midY);
          add(e.x, midY);
        } else {
          add(midX, s.y);
          add(midX, e.y);
        }
      }
    } else if (d > 0.9f) {
      // Same way: around both rectangles when they overlap across the travel.
      const WorldBox a = BoxOf(from), b = BoxOf(to);
      const engine::Vector2 sa = WorldSize(from), sb = WorldSize(to);
      if (!vertical) {
        float x = midX;
        // The detour is taken when the pivots are closer in y than half the summed heights. With
        // right edges at 100 and 160 and a margin of 20 the path turns at x = 180, beyond both;
        // otherwise it turns at the midpoint.
        if (std::fabs(from.position().y - to.position().y) < (sa.y + sb.y) / 2)
          x = ds.x > 0 ? std::max(a.right, b.right) + margin : std::min(a.left, b.left) - margin;
        add(x, s.y);
        add(x, e.y);
      } else {
        float y = midY;
        if (std::fabs(from.position().x - to.position().x) < (sa.x + sb.x) / 2)
          y = ds.y > 0 ? std::max(a.top, b.top) + margin : std::min(a.bottom, b.bottom) - margin;
        add(s.x, y);
        add(e.x, y);
      }
    } else if (vertical) {
      // One corner is enough here: go vertically to the end's height, then across.
      add(s.x, e.y);
    } else {
      add(e.x, s.y);
    }
  }
  add(e.x, e.y);
}

void UILineConnector::LayImages() {
  // BuildPath leaves at least two points, so this unsigned subtraction cannot wrap.
  const std::size_t segments = _path.size() - 1;
  for (std::size_t i = 0; i < lineImages.size(); ++i) {
    engine::Image* image = lineImages[i].Get();
    if (!image) continue;
    if (i >= segments) {
      SetEnabledIfDiffers(image, false);
      continue;
    }
    SetEnabledIfDiffers(image, true);
    engine::Transform& t = image->transform();
    // With the scale at 1, the size set below is a length in the parent's units, like a and b.
    t.SetLocalScale({1, 1, 1});
    engine::Transform* parent = t.parent();
    const engine::Vector3 a = parent ? parent->InverseTransformPoint(_path[i]) : _path[i];
    const engine::Vector3 b = parent ? parent->InverseTransformPoint(_path[i + 1]) : _path[i + 1];
    const float dx = b.x - a.x, dy = b.y - a.y;
    // This is the segment's middle, so the image needs a centred pivot to span it. From (0,0) to
    // (30,40) the length is 50 and the angle about 53 degrees.
    t.SetLocalPosition((a + b) * 0.5f);
    t.SetLocalRotation(engine::Quaternion::Euler(0, 0, std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>));
    if (engine::RectTransform* rt = engine::RectTransformOf(image->gameObject()))
      rt->SetSizeDelta({std::sqrt(dx * dx + dy * dy), lineThickness});
  }
}
