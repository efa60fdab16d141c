/*
 * Turns end points and optional waypoints into a route, the route into a polyline of horizontal
 * and vertical segments, and the polyline into mesh vertices. The three Build functions feed each
 * other in that order, and nothing is kept between calls: results go into the vectors or vertex
 * helper the caller passes. PlaceLineOverlay works from the same polyline, so an overlay's segment
 * index counts polyline segments, elbows included, not route pairs.
 */
#include "game/UI/NodeTree/NodeLineGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
using engine::Vector2;

// Squared so that AppendDistinct needs no square root: 1e-6 stands for a distance of 0.001.
constexpr float kPointEpsilonSq = 1e-6f;
constexpr float kAxisEpsilon = 0.001f;
constexpr float kMinPiece = 0.0001f;
constexpr float kPi = 3.14159265358979f;

void AppendDistinct(std::vector<Vector2>& out, Vector2 p) {
  if (out.empty()) {
    out.push_back(p);
    return;
  }
  const Vector2 d = p - out.back();
  if (d.x * d.x + d.y * d.y > kPointEpsilonSq) out.push_back(p);
}

struct Segment {
  bool horizontal;
  Vector2 dir;  // unit, along the travelled axis
  float length;
};

// Expects an axis-aligned pair, as BuildNodeLinePolyline produces: a slanted pair would count as
// vertical and lose its x travel. Equal points give length 0 pointing right, so dir is a unit
// vector even then.
Segment SegmentOf(Vector2 a, Vector2 b) {
  Segment s{};
  s.horizontal = std::fabs(a.y - b.y) < kAxisEpsilon;
  if (s.horizontal) {
    s.dir = Vector2{b.x >= a.x ? 1.0f : -1.0f, 0.0f};
    s.length = std::fabs(b.x - a.x);
  } else {
    s.dir = Vector2{0.0f, b.y >= a.y ? 1.0f : -1.0f};
    s.length = std::fabs(b.y - a.y);
  }
  return s;
}

void AddBarPiece(Vector2 s, const Segment& seg, float u0, float u1, float half, engine::Color32 color,
                 engine::VertexHelper& vh) {
  const Vector2 a = s + seg.dir * u0;
  const Vector2 b = s + seg.dir * u1;
  const Vector2 side = seg.horizontal ? Vector2{0.0f, half} : Vector2{half, 0.0f};
  const engine::UIVertex quad[4] = {
      {{a.x - side.x, a.y - side.y, 0}, color, {}},
      {{a.x + side.x, a.y + side.y, 0}, color, {}},
      {{b.x + side.x, b.y + side.y, 0}, color, {}},
      {{b.x - side.x, b.y - side.y, 0}, color, {}},
  };
  vh.AddUIVertexQuad(quad);
}

struct Gap {
  float centre;
  float half;
};

// Draws the straight bar minus its gaps: collects the gaps of this segment, sorts them by centre,
// then sweeps a cursor along the bar and draws what lies between them. With length 100 and one
// 20-wide gap at t 0.5, the pieces run from 0 to 40 and from 60 to 100.
void AddBar(Vector2 s, const Segment& seg, float length, int segmentIndex, float half,
            const std::vector<LineOverlayImage>* overlays, engine::Color32 color, engine::VertexHelper& vh) {
  std::vector<Gap> gaps;
  if (overlays) {
    for (const LineOverlayImage& o : *overlays) {
      if (!o.enabled || !o.cutout || o.segmentIndex != segmentIndex) continue;
      const float gapLength = (o.useImageSizeForCutout && o.size.x > 0.0f) ? o.size.x : o.cutoutLength;
      if (gapLength <= 0.0f) continue;
      float centre = 0.0f;
      if (o.useAbsoluteDistance) {
        const float d = std::clamp(o.distance, 0.0f, length);
        centre = o.distanceFromEnd ? length - d : d;
      } else {
        centre = length * std::clamp(o.t, 0.0f, 1.0f);
      }
      gaps.push_back({centre, std::max(gapLength / 2.0f, kMinPiece)});
    }
  }
  if (gaps.empty()) {
    AddBarPiece(s, seg, 0.0f, length, half, color, vh);
    return;
  }
  std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.centre < b.centre; });
  float cursor = 0.0f;
  for (const Gap& g : gaps) {
    const float centre = std::clamp(g.centre, 0.0f, length);
    // Caps a gap at 98% of the bar: centred on a 100-long bar, a 200-wide gap still leaves 1 at
    // each end.
    const float h = std::min(g.half, 0.49f * length);
    const float from = centre - h;
    if (from - cursor > kMinPiece) AddBarPiece(s, seg, cursor, from, half, color, vh);
    // The max keeps the cursor from moving back when a narrow gap lies inside a wider one.
    cursor = std::max(cursor, centre + h);
  }
  if (length - cursor > kMinPiece) AddBarPiece(s, seg, cursor, length, half, color, vh);
}

// Draws a quarter ring that begins at the angle of `from` and turns 90 degrees, towards growing
// angles when sweepSign is 1. Every step adds an outer and an inner vertex, and two triangles join
// them to the previous pair.
void AddCornerArc(Vector2 centre, Vector2 from, float sweepSign, float r, float half, int steps,
                  engine::Color32 color, engine::VertexHelper& vh) {
  const float inner = std::max(r - half, 0.0f);
  const float outer = r + half;
  const float startAngle = std::atan2(from.y - centre.y, from.x - centre.x);
  // Bars and earlier corners already sit in the same buffer, so the triangle indices must start at
  // its current count.
  const int base = vh.currentVertCount();
  for (int k = 0; k <= steps; ++k) {
    const float a = startAngle + sweepSign * (kPi / 2.0f) * static_cast<float>(k) / static_cast<float>(steps);
    const Vector2 d{std::cos(a), std::sin(a)};
    vh.AddVert({centre.x + d.x * outer, centre.y + d.y * outer, 0}, color, {});
    vh.AddVert({centre.x + d.x * inner, centre.y + d.y * inner, 0}, color, {});
    if (k > 0) {
      const int o0 = base + 2 * (k - 1);
      const int i0 = o0 + 1;
      const int o1 = o0 + 2;
      const int i1 = o0 + 3;
      vh.AddTriangle(o0, o1, i1);
      vh.AddTriangle(i1, i0, o0);
    }
  }
}
}  // namespace

// A list that holds only unset waypoints is not empty: it gets no corner here, and the polyline
// step bends the direct start-to-end pair instead.
void BuildNodeLineRoute(Vector2 start, Vector2 end, const std::vector<std::optional<Vector2>>& waypoints,
                        bool horizontalFirst, std::vector<Vector2>& out) {
  out.clear();
  out.push_back(start);
  if (waypoints.empty()) {
    out.push_back(horizontalFirst ? Vector2{end.x, start.y} : Vector2{start.x, end.y});
  } else {
    for (const auto& w : waypoints) {
      if (w) out.push_back(*w);
    }
  }
  out.push_back(end);
}

// From (0,0) to (100,50), a horizontal pair gets its elbow at (100,0). On a straight pair the
// elbow falls on one of its ends, and AppendDistinct drops the repeat. Pairs past the end of
// segmentAxes follow horizontalFirst.
void BuildNodeLinePolyline(const std::vector<Vector2>& route, const std::vector<SegmentAxis>& segmentAxes,
                           bool horizontalFirst, std::vector<Vector2>& out) {
  out.clear();
  if (route.empty()) return;
  out.push_back(route.front());
  for (std::size_t i = 0; i + 1 < route.size(); ++i) {
    const Vector2 p = route[i];
    const Vector2 q = route[i + 1];
    const bool horizontal =
        i < segmentAxes.size() ? segmentAxes[i] == SegmentAxis::Horizontal : horizontalFirst;
    AppendDistinct(out, horizontal ? Vector2{q.x, p.y} : Vector2{p.x, q.y});
    AppendDistinct(out, q);
  }
}

void BuildNodeLineMesh(const std::vector<Vector2>& poly, const NodeLineStyle& style,
                       const std::vector<LineOverlayImage>* overlays, engine::Color32 color,
                       engine::VertexHelper& vh) {
  vh.Clear();
  if (style.thickness <= 0.01f || poly.size() < 2) return;
  const float half = style.thickness / 2.0f;
  const int steps = std::max(style.cornerSegments, 2);
  Vector2 s = poly.front();
  for (std::size_t i = 0; i + 1 < poly.size(); ++i) {
    const Vector2 c = poly[i + 1];
    const Segment in = SegmentOf(s, c);
    float r = 0.0f;
    Segment out{};
    const bool hasNext = i + 2 < poly.size();
    if (hasNext) {
      out = SegmentOf(c, poly[i + 2]);
      const float dot = in.dir.x * out.dir.x + in.dir.y * out.dir.y;
      if (std::fabs(dot) < 0.01f) {
        // At most half of either neighbour, so the corners at both ends of a segment cannot
        // overlap: a radius of 30 before a 40-long segment becomes 20.
        r = std::min({style.cornerRadius, in.length / 2.0f, out.length / 2.0f});
      }
    }
    const bool corner = r > 0.001f;
    const float barLength = corner ? in.length - r : in.length;
    AddBar(s, in, barLength, static_cast<int>(i), half, overlays, color, vh);
    if (corner) {
      const Vector2 barEnd = s + in.dir * barLength;
      // Going right into c = (100,0) and then up with r 10, the bar ends at (90,0), the centre is
      // (90,10) and cross is 1. The arc then ends at (100,10), which is where the next bar starts.
      const Vector2 centre = c + (out.dir - in.dir) * r;
      const float cross = in.dir.x * out.dir.y - in.dir.y * out.dir.x;
      AddCornerArc(centre, barEnd, cross >= 0.0f ? 1.0f : -1.0f, r, half, steps, color, vh);
      s = c + out.dir * r;
    } else {
      s = c;
    }
  }
}

// On a 200-long segment, a distance of 50 from the end gives along 150, and syncing writes t 0.75.
// With fewer than two points the overlay is left untouched.
OverlayPlacement PlaceLineOverlay(const std::vector<Vector2>& poly, LineOverlayImage& overlay) {
  OverlayPlacement placement;
  if (poly.size() < 2) return placement;
  const int last = static_cast<int>(poly.size()) - 2;
  const auto seg = static_cast<std::size_t>(std::clamp(overlay.segmentIndex, 0, last));
  const Vector2 a = poly[seg];
  const Vector2 b = poly[seg + 1];
  const Vector2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  float along = 0.0f;
  if (overlay.useAbsoluteDistance) {
    const float dist = std::clamp(overlay.distance, 0.0f, length);
    along = overlay.distanceFromEnd ? length - dist : dist;
  } else {
    along = length * std::clamp(overlay.t, 0.0f, 1.0f);
  }
  if (overlay.syncTAndDistance) {
    if (overlay.useAbsoluteDistance) {
      overlay.t = length > 0.0f ? along / length : 0.0f;
    } else {
      overlay.distance = overlay.distanceFromEnd ? length - along : along;
    }
  }
  const float f = length > 0.0f ? along / length : 0.0f;
  placement.position = a + d * f;
  const float angle = overlay.alignToSegment ? std::atan2(d.y, d.x) * 180.0f / kPi : 0.0f;
  placement.rotation = angle + overlay.rotationOffset;
  return placement;
}
