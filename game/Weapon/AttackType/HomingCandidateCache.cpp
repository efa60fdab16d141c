/*
 * Finds the nearest homing target without a physics query per projectile, from static arrays that
 * all callers share. TrySelect first asks EnsureBuilt for a current copy; when its keys have
 * changed, Build gathers the colliders, AddCandidate flattens their shapes into world space and
 * BuildGrid indexes their boxes by cell. The query then walks the wide list and the cells around
 * the point, and Visit sorts each candidate into certain, undecided or out of reach. An undecided
 * candidate that could still win, or an exact tie, ends in a non-zero code instead of a guess.
 * Candidate indices and array offsets hold good until the next Build.
 */
#include "game/Weapon/AttackType/HomingCandidateCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"

namespace {
constexpr float HomingCandidateCache_kCell = 4.0f;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The x cell fills the upper 32 bits and the y cell the lower 32. The mask stops the sign bits of
// a negative y from flipping the x half: cell (1, -1) becomes 0x00000001FFFFFFFF.
std::int64_t CellKey(std::int64_t ix, std::int64_t iy) { return (ix << 32) ^ (iy & 0xFFFFFFFF); }
// Floor keeps cells equally wide across zero, where a plain cast would merge both sides into cell
// 0: -0.5 lands in cell -1 and 7.9 in cell 1.
std::int64_t CellOf(float v) { return static_cast<std::int64_t>(std::floor(v / HomingCandidateCache_kCell)); }
}  // namespace

std::vector<std::pair<std::int64_t, std::int32_t>> HomingCandidateCache::cellEntries;
std::vector<std::int32_t> HomingCandidateCache::wideCandidates;
// One mark per candidate. A mark equal to queryStamp means the running query has already visited
// that candidate through another cell.
std::vector<std::uint32_t> HomingCandidateCache::visitStamp;
std::uint32_t HomingCandidateCache::queryStamp = 0;

std::vector<engine::Ref<engine::Collider2D>> HomingCandidateCache::queryResults;
engine::PhysicsShapeGroup2D HomingCandidateCache::shapeGroup;
// Live entries are the first candidateCount slots. These arrays grow by doubling, so the starting
// sizes must not be zero.
std::vector<HomingCandidateCache::Candidate> HomingCandidateCache::candidates =
    std::vector<HomingCandidateCache::Candidate>(256);
std::vector<HomingCandidateCache::Shape> HomingCandidateCache::shapes =
    std::vector<HomingCandidateCache::Shape>(256);
std::vector<engine::Vector2> HomingCandidateCache::vertices = std::vector<engine::Vector2>(512);
std::int32_t HomingCandidateCache::shapeCount = 0;
std::int32_t HomingCandidateCache::vertexCount = 0;
std::unordered_map<engine::Ref<engine::Collider2D>, HomingCandidateCache::BodyInfo>
    HomingCandidateCache::bodyInfos;
// Filled during a build and then swapped in, which drops colliders that the latest overlap no
// longer returned.
std::unordered_map<engine::Ref<engine::Collider2D>, HomingCandidateCache::BodyInfo>
    HomingCandidateCache::bodyInfosNext;
bool HomingCandidateCache::isBuilt = false;
double HomingCandidateCache::builtFixedTime = 0.0;
std::int32_t HomingCandidateCache::builtVersion = 0;
std::uint32_t HomingCandidateCache::builtBodyVersion = 0;
std::int32_t HomingCandidateCache::builtLayerMask = 0;
float HomingCandidateCache::builtContactOffset = 0.0f;
std::int32_t HomingCandidateCache::version = 0;

// The contents of shapes and vertices may stay because their counts are zero, and visitStamp may
// stay because BuildGrid zeroes it. The candidates are overwritten so that they keep no
// references.
void HomingCandidateCache::ResetStatics() {
  isBuilt = false;
  candidateCount = shapeCount = vertexCount = 0;
  queryResults.clear();
  bodyInfos.clear();
  bodyInfosNext.clear();
  std::fill(candidates.begin(), candidates.end(), Candidate{});
  cellEntries.clear();
  wideCandidates.clear();
}

void HomingCandidateCache::DropBuild() {
  if (!isBuilt) return;
  isBuilt = false;
  const std::int32_t previous = candidateCount;
  // The count must drop first, because ClearCandidateTail empties the slots from the current count
  // up to the previous one.
  candidateCount = 0;
  ClearCandidateTail(previous);
  bodyInfos.clear();
}

// Returns false when no copy may be used. Otherwise it reuses the copy while step time, dirty
// version, marker version and layer mask all match. The filter itself is not compared, so callers
// must pass the same filter for the same mask.
bool HomingCandidateCache::EnsureBuilt(std::int32_t layerMask, const engine::ContactFilter2D& filter) {
  // The step time is the key that stands for movement, so the copy is refused in modes where
  // shapes could move without that time changing.
  if (engine::Physics2D::autoSyncTransforms() || !engine::Physics2D::simulatesInFixedStep() ||
      engine::Physics2D::IsInsideStep()) {
    DropBuild();
    return false;
  }
  const double now = engine::Physics2D::stepTime();
  // Body markers appearing, going or dying count as a dirty mark too.
  const std::uint32_t bodies = CollisionTriggerBody::ChangeVersion();
  if (isBuilt && now == builtFixedTime && version == builtVersion && bodies == builtBodyVersion &&
      layerMask == builtLayerMask)
    return true;
  builtFixedTime = now;
  builtVersion = version;
  builtBodyVersion = bodies;
  builtLayerMask = layerMask;
  isBuilt = true;
  Build(filter);
  return true;
}

void HomingCandidateCache::Build(const engine::ContactFilter2D& filter) {
  ++buildCount;
  // Kept with the build because TrySelect widens its search by it; a negative offset would narrow
  // the search instead.
  builtContactOffset = std::max(0.0f, engine::Physics2D::defaultContactOffset());
  queryResults.clear();
  engine::Physics2D::OverlapArea({-WORLD_EXTENT, -WORLD_EXTENT}, {WORLD_EXTENT, WORLD_EXTENT}, filter,
                                 queryResults);
  const std::int32_t previous = candidateCount;
  candidateCount = shapeCount = vertexCount = 0;
  bodyInfosNext.clear();
  for (const auto& ref : queryResults) {
    engine::Collider2D* collider = ref.Get();
    if (!collider) continue;
    BodyInfo info;
    // A collider known from the last build keeps its looked-up components, which saves a
    // GetComponent call on each rebuild.
    if (auto it = bodyInfos.find(ref); it != bodyInfos.end()) {
      info = it->second;
    } else {
      info.triggerBody = collider->GetComponent<CollisionTriggerBody>();
      info.transform = &collider->transform();
    }
    bodyInfosNext[ref] = info;
    if (info.triggerBody) AddCandidate(*collider, info);
  }
  // New candidates overwrite old slots from the front. If the count falls from 10 to 7, slots 7 to
  // 9 are emptied here.
  ClearCandidateTail(previous);
  queryResults.clear();
  std::swap(bodyInfos, bodyInfosNext);
  bodyInfosNext.clear();
  BuildGrid();
}

// Enters each box in every cell it touches. A box from x 3 to 9 and y 1 to 2 covers x cells 0 to 2
// in y cell 0, so it gets three entries.
void HomingCandidateCache::BuildGrid() {
  cellEntries.clear();
  wideCandidates.clear();
  for (std::int32_t i = 0; i < candidateCount; ++i) {
    const Candidate& c = candidates[static_cast<std::size_t>(i)];
    // Unmeasurable candidates carry an infinite box. They must leave before CellOf, since casting
    // infinity to an integer is undefined.
    if (!std::isfinite(c.minX) || !std::isfinite(c.minY) || !std::isfinite(c.maxX) ||
        !std::isfinite(c.maxY)) {
      wideCandidates.push_back(i);
      continue;
    }
    const std::int64_t x0 = CellOf(c.minX), x1 = CellOf(c.maxX), y0 = CellOf(c.minY), y1 = CellOf(c.maxY);
    // A box may span 16 cells on an axis (0 to 15); from 17 on it goes to the wide list, which
    // bounds the number of entries per candidate.
    if (x1 - x0 >= kMaxCellsPerAxis || y1 - y0 >= kMaxCellsPerAxis) {
      wideCandidates.push_back(i);
      continue;
    }
    for (std::int64_t x = x0; x <= x1; ++x)
      for (std::int64_t y = y0; y <= y1; ++y) cellEntries.emplace_back(CellKey(x, y), i);
  }
  // TrySelect finds a cell by binary search, so the pairs must be in key order.
  std::sort(cellEntries.begin(), cellEntries.end());
  if (visitStamp.size() < static_cast<std::size_t>(candidateCount))
    visitStamp.resize(static_cast<std::size_t>(candidateCount));
  // Candidate indices mean something new after a build, so old marks must go. The first query uses
  // stamp 1 and matches none of these zeros.
  std::fill(visitStamp.begin(), visitStamp.end(), 0u);
  queryStamp = 0;
}

void HomingCandidateCache::ClearCandidateTail(std::int32_t previousCount) {
  for (std::int32_t i = candidateCount; i < previousCount && i < static_cast<std::int32_t>(candidates.size());
       ++i)
    candidates[static_cast<std::size_t>(i)] = Candidate{};
}

// Tells whether a shape has enough vertices for the formula SurfaceDistance uses for its type: a
// point for 0, a segment for 1, a polygon for 2, a polyline for 3. Both this switch and that one
// must know a new type.
bool HomingCandidateCache::IsMeasurable(std::int32_t type, std::int32_t count) {
  switch (type) {
    case 0:
    case 2:
    case 3: return count >= 1;
    case 1: return count >= 2;
    default: return false;
  }
}

void HomingCandidateCache::AddCandidate(engine::Collider2D& collider, const BodyInfo& info) {
  shapeGroup.Clear();
  const int n = collider.GetShapes(shapeGroup);
  const engine::Matrix4x4& m = shapeGroup.localToWorldMatrix;
  // Growing must come before the reference below is taken, because a resize moves the elements.
  if (static_cast<std::size_t>(candidateCount) >= candidates.size()) candidates.resize(candidates.size() * 2);
  Candidate& c = candidates[static_cast<std::size_t>(candidateCount)];
  // The box starts inside out, so the first vertex sets all four bounds.
  c = Candidate{info.triggerBody, info.transform, kInf, kInf, -kInf, -kInf, shapeCount, 0};
  bool unmeasurable = n == 0;
  for (int s = 0; s < n; ++s) {
    const auto& src = shapeGroup.shapes[static_cast<std::size_t>(s)];
    if (static_cast<std::size_t>(shapeCount) >= shapes.size()) shapes.resize(shapes.size() * 2);
    // One shape may need more than one doubling, hence a loop.
    while (static_cast<std::size_t>(vertexCount) + static_cast<std::size_t>(src.vertexCount) >
           vertices.size())
      vertices.resize(vertices.size() * 2);
    shapes[static_cast<std::size_t>(shapeCount)] =
        Shape{static_cast<std::int32_t>(src.type), src.radius, vertexCount, src.vertexCount};
    // The box has to enclose the shape, or Visit would reject reachable candidates; a negative
    // radius must not shrink it.
    const float r = std::max(0.0f, src.radius);
    for (int v = 0; v < src.vertexCount; ++v) {
      const engine::Vector2 local =
          shapeGroup.vertices[static_cast<std::size_t>(src.vertexStart) + static_cast<std::size_t>(v)];
      const engine::Vector3 w = m.MultiplyPoint3x4({local.x, local.y, 0.0f});
      vertices[static_cast<std::size_t>(vertexCount) + static_cast<std::size_t>(v)] = {w.x, w.y};
      c.minX = std::min(c.minX, w.x - r);
      c.minY = std::min(c.minY, w.y - r);
      c.maxX = std::max(c.maxX, w.x + r);
      c.maxY = std::max(c.maxY, w.y + r);
    }
    if (!IsMeasurable(static_cast<std::int32_t>(src.type), src.vertexCount)) unmeasurable = true;
    ++shapeCount;
    vertexCount += src.vertexCount;
    ++c.shapeCount;
  }
  // One shape that cannot be measured makes the whole collider undecided. The infinite box passes
  // the box test in Visit, and SurfaceDistance then answers NaN.
  if (unmeasurable) {
    c.minX = c.minY = -kInf;
    c.maxX = c.maxY = kInf;
  }
  ++candidateCount;
}

float HomingCandidateCache::Distance(engine::Vector2 a, engine::Vector2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Projects the point onto the line and clamps to the ends. For q (5,4) and the segment (0,0) to
// (2,0), t is 2.5, clamped to 1, so the distance is measured to (2,0) and is 5. A segment of zero
// length measures to its start.
float HomingCandidateCache::SegmentDistance(engine::Vector2 q, engine::Vector2 a, engine::Vector2 b) {
  const float abx = b.x - a.x;
  const float aby = b.y - a.y;
  const float len2 = abx * abx + aby * aby;
  float t = len2 > 0.0f ? ((q.x - a.x) * abx + (q.y - a.y) * aby) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return Distance(q, {a.x + t * abx, a.y + t * aby});
}

// The line stays open: no edge joins the last vertex to the first. A single vertex gives infinity
// here, so SurfaceDistance handles that case itself.
float HomingCandidateCache::PolylineDistance(engine::Vector2 q, const engine::Vector2* v, int count) {
  if (count < 2) return kInf;
  float best = kInf;
  for (int i = 0; i + 1 < count; ++i) best = std::min(best, SegmentDistance(q, v[i], v[i + 1]));
  return best;
}

// Returns 0 inside and the nearest edge distance outside. A point inside a convex polygon lies on
// the same side of each edge, whichever way the vertices wind, so mixed signs mean outside. The
// test relies on convex input.
float HomingCandidateCache::PolygonDistance(engine::Vector2 q, const engine::Vector2* v, int count) {
  if (count == 1) return Distance(q, v[0]);
  float best = kInf;
  bool positive = false;
  bool negative = false;
  for (int i = 0; i < count; ++i) {
    const engine::Vector2 a = v[i];
    const engine::Vector2 b = v[(i + 1) % count];
    best = std::min(best, SegmentDistance(q, a, b));
    const float cross = (q.y - a.y) * (b.x - a.x) - (q.x - a.x) * (b.y - a.y);
    if (cross > 0.0f) positive = true;
    if (cross < 0.0f) negative = true;
  }
  if ((positive && negative) || count < 3) return best;
  return 0.0f;
}

// Gives the smallest distance over the candidate's shapes, or NaN when it cannot tell. Inside a
// rounded shape the result is negative: 0.2 from the centre of a circle of radius 0.5 gives -0.3.
float HomingCandidateCache::SurfaceDistance(const Candidate& c, float qx, float qy) {
  if (c.shapeCount == 0) return kNaN;
  const engine::Vector2 q{qx, qy};
  float best = kInf;
  for (std::int32_t s = 0; s < c.shapeCount; ++s) {
    const Shape& shape = shapes[static_cast<std::size_t>(c.shapeStart) + static_cast<std::size_t>(s)];
    if (!IsMeasurable(shape.type, shape.vertexCount)) return kNaN;
    const engine::Vector2* v = &vertices[static_cast<std::size_t>(shape.vertexStart)];
    float d = kNaN;
    switch (shape.type) {
      case 0: d = Distance(q, v[0]); break;
      case 1: d = SegmentDistance(q, v[0], v[1]); break;
      case 2: d = PolygonDistance(q, v, shape.vertexCount); break;
      case 3:
        d = shape.vertexCount == 1 ? Distance(q, v[0]) : PolylineDistance(q, v, shape.vertexCount);
        break;
      default: return kNaN;
    }
    best = std::min(best, d - shape.radius);
  }
  return best;
}

// Returns 0 when the answer is final, even if the target is empty because nobody is in range. With
// any other code the target is empty too, but the caller must run its own query.
int HomingCandidateCache::TrySelect(engine::Vector3 p, float R, std::int32_t layerMask,
                                    const engine::ContactFilter2D& filter, const CharacterSet& ignore,
                                    const CharacterSet* excluded,
                                    engine::Ref<BaseCharacterBehaviour>& target) {
  target.Reset();
  if (!EnsureBuilt(layerMask, filter)) return static_cast<int>(Fallback::Mode);
  // Written as a negated conjunction so that NaN also falls back. The limit stays one unit inside
  // WORLD_EXTENT: x 9990 with radius 10 reaches 10000 and is refused.
  if (!(p.x - R > -9999.0f && p.x + R < 9999.0f && p.y - R > -9999.0f && p.y + R < 9999.0f))
    return static_cast<int>(Fallback::Area);
  // A surface farther than M is a miss and one nearer than m is a hit; between them the answer is
  // left to physics. Radius 5 with a contact offset of 0.01 gives M 5.021 and m 4.999.
  const float M = R + SKIN_MARGIN_SCALE * builtContactOffset + OVERLAP_EPSILON;
  const float m = R - OVERLAP_EPSILON;
  // B starts finite while A starts infinite, so with no candidates at all the A <= B test below
  // fails and the result is an empty target, not an ambiguity.
  float B = std::numeric_limits<float>::max();
  float A = kInf;
  BaseCharacterBehaviour* bestOwner = nullptr;
  bool tie = false;
  // Every candidate once, whichever cells hold it; the answer does not depend on the order.
  if (++queryStamp == 0) {
    std::fill(visitStamp.begin(), visitStamp.end(), 0u);
    queryStamp = 1;
  }
  for (std::int32_t i : wideCandidates) Visit(i, p, M, m, ignore, excluded, B, A, bestOwner, tie);
  // The cells cover M and not just the radius, or undecided candidates on the rim would be missed.
  const std::int64_t x0 = CellOf(p.x - M), x1 = CellOf(p.x + M), y0 = CellOf(p.y - M), y1 = CellOf(p.y + M);
  for (std::int64_t x = x0; x <= x1; ++x) {
    for (std::int64_t y = y0; y <= y1; ++y) {
      const std::int64_t key = CellKey(x, y);
      // Index -1 sorts before every real index, so the search lands on the first entry of the
      // cell.
      auto it =
          std::lower_bound(cellEntries.begin(), cellEntries.end(), std::make_pair(key, std::int32_t{-1}));
      for (; it != cellEntries.end() && it->first == key; ++it) {
        std::uint32_t& stamp = visitStamp[static_cast<std::size_t>(it->second)];
        if (stamp == queryStamp) continue;
        stamp = queryStamp;
        Visit(it->second, p, M, m, ignore, excluded, B, A, bestOwner, tie);
      }
    }
  }
  if (tie) return static_cast<int>(Fallback::Tie);
  // An undecided candidate at least as near as the best certain one might be the real answer. If
  // it is farther, it cannot win and is ignored.
  if (A <= B) return static_cast<int>(Fallback::Ambiguous);
  target = bestOwner;
  return static_cast<int>(Fallback::None);
}

bool HomingCandidateCache::Visit(std::int32_t i, engine::Vector3 p, float M, float m,
                                 const CharacterSet& ignore, const CharacterSet* excluded, float& B, float& A,
                                 BaseCharacterBehaviour*& bestOwner, bool& tie) {
  const Candidate& c = candidates[static_cast<std::size_t>(i)];
  // Gap between the point and the box on each axis, zero when the point is within it. For a box
  // from 2 to 4 and a point at 7, the first try gives -5 and the second gives 3.
  float gx = c.minX - p.x;
  if (gx < 0.0f) gx = p.x - c.maxX;
  if (gx < 0.0f) gx = 0.0f;
  float gy = c.minY - p.y;
  if (gy < 0.0f) gy = p.y - c.maxY;
  if (gy < 0.0f) gy = 0.0f;
  if (gx * gx + gy * gy > M * M) return false;
  const float d = SurfaceDistance(c, p.x, p.y);
  bool ambiguous = false;
  if (std::isnan(d)) {
    ambiguous = true;
  } else {
    if (d > M) return false;
    ambiguous = d >= m;
  }
  CollisionTriggerBody* body = c.triggerBody.Get();
  BaseCharacterBehaviour* owner = body ? body->OwnerCharacter() : nullptr;
  if (!owner) return false;
  const engine::Ref<BaseCharacterBehaviour> ownerRef(owner);
  if (ignore.count(ownerRef) || (excluded && excluded->count(ownerRef))) return false;
  engine::Transform* t = c.transform.Get();
  if (!t) return false;
  // Ranking uses the distance to the collider's transform, not to its surface, as the physics
  // search in ProjectileBase::FindHomingTarget does. Both must rank alike, or the target would
  // depend on which path ran.
  const float s = (t->position() - p).sqrMagnitude();
  if (ambiguous) {
    A = std::min(A, s);
  } else if (s < B) {
    B = s;
    bestOwner = owner;
    // A nearer owner voids an earlier tie: two owners at 9 no longer matter once a third is found
    // at 4.
    tie = false;
  } else if (s == B && bestOwner && bestOwner != owner) {
    tie = true;
  }
  return true;
}
