/*
 * Holds the point lists of the shapes and turns them into line renderers. Outlines gives the
 * strokes of a shape, Draw lays each one down as a glow and a core under an "Art" child, and
 * DrawBossMark builds a separate hidden child from the first stroke plus a fixed ring. The number
 * of points decides how a stroke is drawn: more than two make a closed loop, two stay an open
 * line. Points are local to the character, so the art follows its transform.
 */
#include "content/characters/CharacterArt.h"

#include <cmath>

#include "engine/render/LineRenderer.h"

namespace CharacterArt {

namespace {
constexpr float kPi = 3.14159265f;

// Places n points counter-clockwise round c, starting at angle phase. The first point is not
// repeated at the end, so the line must be drawn as a loop to close. With n = 6 and phase = kPi /
// 6 the corners fall at 30, 90, 150 degrees and so on, which puts one corner straight up.
Outline Polygon(int n, float r, float phase = 0, engine::Vector3 c = {}) {
  Outline o;
  for (int i = 0; i < n; ++i) {
    const float a = phase + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    o.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r, 0});
  }
  return o;
}
// Alternates outer and inner radii over twice as many points as spikes: 8 spikes give 16 points,
// 22.5 degrees apart, with the even ones at the tips.
Outline Star(int spikes, float outer, float inner) {
  Outline o;
  for (int i = 0; i < spikes * 2; ++i) {
    const float a = kPi * static_cast<float>(i) / static_cast<float>(spikes);
    const float r = i % 2 == 0 ? outer : inner;
    o.push_back({std::cos(a) * r, std::sin(a) * r, 0});
  }
  return o;
}
Outline Rect(float x0, float y0, float x1, float y1) {
  return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}
}  // namespace

// Put the silhouette's outer loop first in each list, because DrawBossMark traces only the front
// outline. A value without a case yields an empty list, for which Draw adds no lines.
std::vector<Outline> Outlines(Shape shape) {
  switch (shape) {
    case Shape::Player:
      return {{{0, 0.55f, 0}, {0.42f, -0.4f, 0}, {0, -0.18f, 0}, {-0.42f, -0.4f, 0}},
              Polygon(6, 0.14f, kPi / 6)};
    case Shape::Malware: return {Star(8, 0.5f, 0.24f), Polygon(8, 0.12f)};
    case Shape::Ransom:
      return {Rect(-0.36f, -0.42f, 0.36f, 0.12f),
              {{-0.22f, 0.12f, 0},
               {-0.22f, 0.3f, 0},
               {-0.12f, 0.44f, 0},
               {0.12f, 0.44f, 0},
               {0.22f, 0.3f, 0},
               {0.22f, 0.12f, 0}},
              Polygon(10, 0.08f, 0, {0, -0.12f, 0})};
    case Shape::Worm:
      return {Polygon(12, 0.24f, 0, {0, 0.3f, 0}), Polygon(12, 0.19f, 0, {0, -0.08f, 0}),
              Polygon(12, 0.14f, 0, {0, -0.38f, 0})};
    case Shape::Trojan:
      return {
          Rect(-0.4f, -0.4f, 0.4f, 0.25f), Rect(-0.46f, 0.25f, 0.46f, 0.42f), {{0, -0.4f, 0}, {0, 0.42f, 0}}};
    case Shape::Spybot:
      return {{{-0.5f, 0, 0}, {0, 0.3f, 0}, {0.5f, 0, 0}, {0, -0.3f, 0}},
              Polygon(12, 0.14f),
              {{-0.5f, 0, 0}, {-0.62f, 0.16f, 0}},
              {{0.5f, 0, 0}, {0.62f, 0.16f, 0}}};
    case Shape::Rootkit:
      return {{{0, 0.52f, 0},
               {0.38f, 0.1f, 0},
               {0.3f, -0.45f, 0},
               {0, -0.3f, 0},
               {-0.3f, -0.45f, 0},
               {-0.38f, 0.1f, 0}},
              {{-0.16f, 0.02f, 0}, {-0.04f, 0.02f, 0}},
              {{0.04f, 0.02f, 0}, {0.16f, 0.02f, 0}}};
    case Shape::Firewall:
      return {Rect(-1.1f, -0.45f, 1.1f, 0.45f),
              {{-1.1f, 0, 0}, {1.1f, 0, 0}},
              {{-0.37f, 0.45f, 0}, {-0.37f, 0, 0}},
              {{0.37f, 0.45f, 0}, {0.37f, 0, 0}},
              {{0, 0, 0}, {0, -0.45f, 0}},
              {{-0.74f, 0, 0}, {-0.74f, -0.45f, 0}},
              {{0.74f, 0, 0}, {0.74f, -0.45f, 0}},
              {{-1.1f, 0.45f, 0},
               {-0.8f, 0.62f, 0},
               {-0.55f, 0.5f, 0},
               {-0.2f, 0.68f, 0},
               {0.1f, 0.5f, 0},
               {0.45f, 0.66f, 0},
               {0.75f, 0.5f, 0},
               {1.1f, 0.6f, 0}}};
    case Shape::Dummy:
      return {Polygon(24, 0.5f),
              Polygon(24, 0.3f),
              Polygon(16, 0.1f),
              {{-0.62f, 0, 0}, {0.62f, 0, 0}},
              {{0, -0.62f, 0}, {0, 0.62f, 0}}};
    case Shape::Repeater: return {Polygon(12, 0.12f), Polygon(20, 0.28f), {{0, 0.12f, 0}, {0, 0.5f, 0}}};
    case Shape::Bit: return {Rect(-0.1f, -0.1f, 0.1f, 0.1f)};
    case Shape::Byte: return {{{0, 0.14f, 0}, {0.1f, 0, 0}, {0, -0.14f, 0}, {-0.1f, 0, 0}}};
    case Shape::ModuleBox: return {Rect(-0.2f, -0.2f, 0.2f, 0.2f), {{-0.2f, 0.08f, 0}, {0.2f, 0.08f, 0}}};
    case Shape::Shot: return {{{0, 0.2f, 0}, {0, -0.2f, 0}}};
  }
  return {};
}

namespace {
void AddLine(engine::GameObject& art, const Outline& o, engine::Color c, float width, int order, bool loop) {
  engine::GameObject& line = engine::CreateObject("Line", &engine::TransformOf(art));
  auto& r = engine::AddComponentTo<engine::LineRenderer>(line);
  // Local positions keep the line attached to its character as that moves, turns or scales.
  r.SetUseWorldSpace(false);
  r.SetPositions(o);
  r.SetLoop(loop);
  r.SetWidths(width, width);
  r.SetColors(c, c);
  r.SetNumCornerVertices(2);
  r.SetBlendMode(engine::BlendMode::Additive);
  r.SetSortingOrder(order);
}
}  // namespace

void Draw(engine::GameObject& object, Shape shape, engine::Color color, float lineWidth, bool alter) {
  engine::GameObject& art = engine::CreateObject("Art", &engine::TransformOf(object));
  auto add = [&art](const Outline& o, engine::Color c, float width, int order, bool loop) {
    AddLine(art, o, c, width, order, loop);
  };
  const engine::Color glow{color.r, color.g, color.b, 0.22f};
  for (const Outline& o : Outlines(shape)) {
    const bool loop = o.size() > 2;
    // The glow is four times the core's width and sorts at 0, so the core at order 1 is drawn over
    // it.
    add(o, glow, lineWidth * 4, 0, loop);
    add(o, color, lineWidth, 1, loop);
    if (alter && loop) {
      Outline outer;
      // Scaling is about the object's origin, not the outline's own centre, so off-centre parts
      // also shift outwards: a ring centred at y = 0.3 moves to 0.375.
      for (const auto& p : o) outer.push_back(p * 1.25f);
      add(outer, CharacterArt::kBoss, lineWidth * 0.7f, 1, true);
    }
  }
}

engine::GameObject& DrawBossMark(engine::GameObject& object, Shape shape, float lineWidth) {
  engine::GameObject& mark = engine::CreateObject("BossMark", &engine::TransformOf(object));
  const engine::Color glow{kBoss.r, kBoss.g, kBoss.b, 0.25f};
  // A violet second outline round the silhouette's outer loop...
  const std::vector<Outline> outlines = Outlines(shape);
  if (!outlines.empty() && outlines.front().size() > 2) {
    Outline outer;
    for (const auto& p : outlines.front()) outer.push_back(p * 1.22f);
    AddLine(mark, outer, glow, lineWidth * 4, 0, true);
    AddLine(mark, outer, kBoss, lineWidth, 1, true);
  }
  // ...and a ring with a dashed inner track, clear of the silhouette.
  AddLine(mark, Polygon(40, 0.78f), glow, lineWidth * 5, 0, true);
  AddLine(mark, Polygon(40, 0.78f), kBoss, lineWidth * 0.8f, 1, true);
  for (int i = 0; i < 8; ++i) {
    // Dashes start every 45 degrees, about 0.785 radians, and each spans 0.3, leaving a gap of
    // about 0.485 before the next.
    const float a = 2 * kPi * static_cast<float>(i) / 8;
    AddLine(mark,
            {{std::cos(a) * 0.66f, std::sin(a) * 0.66f, 0},
             {std::cos(a + 0.3f) * 0.66f, std::sin(a + 0.3f) * 0.66f, 0}},
            kBoss, lineWidth * 0.7f, 1, false);
  }
  // The mark is hidden only once it is complete; the caller keeps the returned reference to show
  // it later.
  engine::SetActive(mark, false);
  return mark;
}

}  // namespace CharacterArt
