#pragma once
// Nearest valid homing target within a radius, served for every homing projectile from one
// copy per physics step of the world-space shapes of every body marker on the queried
// layers. Where its own geometry cannot decide safely it answers a fallback code and the
// projectile runs the physics circle query itself. One cache for the whole process.
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsShape2D.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Character/CollisionTriggerBody.h"

class HomingCandidateCache {
 public:
  static constexpr float WORLD_EXTENT = 10000.0f;
  static constexpr float OVERLAP_EPSILON = 0.001f;
  static constexpr float SKIN_MARGIN_SCALE = 2.0f;

  struct Candidate {
    engine::Ref<CollisionTriggerBody> triggerBody;
    engine::Ref<engine::Transform> transform;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::int32_t shapeStart = 0;
    std::int32_t shapeCount = 0;
  };
  struct Shape {
    std::int32_t type = 0;
    float radius = 0.0f;
    std::int32_t vertexStart = 0;
    std::int32_t vertexCount = 0;
  };
  struct BodyInfo {
    engine::Ref<CollisionTriggerBody> triggerBody;
    engine::Ref<engine::Transform> transform;
  };
  enum class Fallback : std::int32_t { None = 0, Mode = 1, Area = 2, Ambiguous = 3, Tie = 4, Count = 5 };
  using CharacterSet = std::unordered_set<engine::Ref<BaseCharacterBehaviour>>;

  static int TrySelect(engine::Vector3 position, float radius, std::int32_t layerMask,
                       const engine::ContactFilter2D& filter, const CharacterSet& fragmentIgnoreTargets,
                       const CharacterSet* excludedHitTargets, engine::Ref<BaseCharacterBehaviour>& target);
  static void MarkDirty() { ++version; }
  static bool IsEnabled() { return true; }
  static void ResetStatics();
  static bool EnsureBuilt(std::int32_t layerMask, const engine::ContactFilter2D& filter);
  static float SurfaceDistance(const Candidate& candidate, float qx, float qy);
  static bool IsMeasurable(std::int32_t shapeType, std::int32_t vertexCount);
  static float Distance(engine::Vector2 a, engine::Vector2 b);
  static float SegmentDistance(engine::Vector2 q, engine::Vector2 a, engine::Vector2 b);
  static float PolygonDistance(engine::Vector2 q, const engine::Vector2* vertices, int count);
  static float PolylineDistance(engine::Vector2 q, const engine::Vector2* vertices, int count);

  // Builds so far (inspection for tests).
  static inline std::int64_t buildCount = 0;
  static inline std::int32_t candidateCount = 0;

 private:
  static void Build(const engine::ContactFilter2D& filter);
  static void AddCandidate(engine::Collider2D& collider, const BodyInfo& info);
  static void ClearCandidateTail(std::int32_t previousCount);
  static void DropBuild();
  static void BuildGrid();
  static bool Visit(std::int32_t index, engine::Vector3 p, float M, float m, const CharacterSet& ignore,
                    const CharacterSet* excluded, float& B, float& A, BaseCharacterBehaviour*& bestOwner,
                    bool& tie);

  // A coarse grid over the candidates' boxes, so a query walks only the cells around it:
  // (cell key, candidate) pairs sorted by key, and the candidates too wide for the grid.
  static constexpr float kCellSize = 4.0f;
  static constexpr int kMaxCellsPerAxis = 16;
  static std::vector<std::pair<std::int64_t, std::int32_t>> cellEntries;
  static std::vector<std::int32_t> wideCandidates;
  static std::vector<std::uint32_t> visitStamp;
  static std::uint32_t queryStamp;

  static std::vector<engine::Ref<engine::Collider2D>> queryResults;
  static engine::PhysicsShapeGroup2D shapeGroup;
  static std::vector<Candidate> candidates;
  static std::vector<Shape> shapes;
  static std::vector<engine::Vector2> vertices;
  static std::int32_t shapeCount;
  static std::int32_t vertexCount;
  static std::unordered_map<engine::Ref<engine::Collider2D>, BodyInfo> bodyInfos;
  static std::unordered_map<engine::Ref<engine::Collider2D>, BodyInfo> bodyInfosNext;
  static bool isBuilt;
  static double builtFixedTime;
  static std::int32_t builtVersion;
  static std::uint32_t builtBodyVersion;
  static std::int32_t builtLayerMask;
  static float builtContactOffset;
  static std::int32_t version;
};
