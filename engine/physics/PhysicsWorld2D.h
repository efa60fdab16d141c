#pragma once
// The 2D physics world of one engine, on Box2D's collision module: one broad phase per
// object layer holding the colliders' shapes (LayerBroadphase2D.h), bodies moved by velocity, the layer
// collision matrix, trigger pairs found by our own pass after each step (any body kinds,
// static and kinematic included), the report queue and the queries. Made with each
// engine and stepped in its PhysicsStep slot (see FrameLoop.h), so it keeps stepping
// while the game pauses its own hooks. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerBroadphase2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SpareLists.h"

namespace engine {

class Component;
class Engine;
class Rigidbody2D;
class Transform;
class TriggerListener2D;

class PhysicsWorld2D {
 public:
  // Box2D's polygon skin, which every polygon carries.
  static constexpr float kDefaultContactOffset = 0.01f;

  explicit PhysicsWorld2D(Engine& engine);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // The world of the running engine.
  static PhysicsWorld2D& Current();
  static std::shared_ptr<PhysicsWorld2D> CurrentShared();

  // One physics step: read the transforms, move the bodies, find the trigger pairs,
  // then deliver the queued reports. The engine calls it in every fixed step.
  void Step(float dt);
  bool IsInsideStep() const { return insideStep_; }
  // Scaled time of the current (or last) physics step.
  double stepTime() const;

  // --- Layer collision matrix (trigger reports and solid separation; all on at first).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  std::uint32_t GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, std::uint32_t mask);

  // --- Queries: into results (cleared first), each collider once, in creation order.
  int OverlapCircle(Vector2 centre, float radius, const ContactFilter2D& filter,
                    std::vector<Ref<Collider2D>>& results);
  // A box of the given size turned by angle degrees about its centre.
  int OverlapBox(Vector2 centre, Vector2 size, float angle, const ContactFilter2D& filter,
                 std::vector<Ref<Collider2D>>& results);
  // The axis-aligned box with corners a and b.
  int OverlapArea(Vector2 a, Vector2 b, const ContactFilter2D& filter, std::vector<Ref<Collider2D>>& results);
  int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                      std::vector<Ref<Collider2D>>& results);

  // --- Debug drawing of every collider through DebugDraw (this frame only).
  void SetDebugDrawEnabled(bool enabled) { debugDraw_ = enabled; }
  bool debugDrawEnabled() const { return debugDraw_; }
  void DrawColliders(Color solid = Color(0.3f, 1.0f, 0.6f, 1.0f),
                     Color trigger = Color(1.0f, 0.8f, 0.2f, 1.0f)) const;

  std::size_t colliderCount() const { return liveCount_; }
  std::size_t queuedReportCount() const { return queue_.size(); }

  // Used by colliders and bodies as they join and leave.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider, bool report);
  void Rebuild(Collider2D& collider);
  void BodiesChanged() {
    ++bodyVersion_;
    pairsDirty_ = true;
  }
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  // Its object moved in the hierarchy: the body carrying it is looked for again.
  void ParentChanged(const Collider2D& collider);

 private:
  enum class ReportKind : std::uint8_t { Exit, Enter };
  struct Report {
    ReportKind kind;
    Ref<Collider2D> receiver;
    Ref<Collider2D> other;
    Ref<GameObject> otherObject;
  };
  struct PairEvent {
    ReportKind kind;
    std::int64_t orderA, orderB;  // creation order of the two colliders
    Collider2D* owner;
    Collider2D::Partner partner;
  };
  // A collider in the move buffer: it moved, joined or changed how it pairs since the last
  // pass; before is where its shapes stood then (on its layer then).
  struct Moved {
    int slot;
    std::uint32_t serial;
    int layer;
    bool hadShapes;
    b2AABB before;
  };
  // A box a collider stood in before it left, on its layer: the triggers there may have
  // paired with it.
  struct Vacated {
    b2AABB box;
    int layer;
    std::uint32_t serial;
    bool trigger;
  };

  // What every step reads of each collider, by slot beside slots_: one whose transform (and
  // every transform above it) is unchanged since the last read and whose body needs no new
  // look is passed over without reading the collider or its object. Kept small: the step
  // walks all of them.
  struct StepRecord {
    Collider2D* collider = nullptr;
    const Transform* transform = nullptr;
    // The newest change stamp of the transform and its ancestors at the last read.
    std::uint64_t syncedStamp = 0;
    std::uint32_t bodyVersion = 0;  // bodyVersion_ when its body was last looked for
    bool poseValid = false;         // the collider's poseValid_
    bool hasBody = false;           // a body carried it at that look
  };
  // What the trigger pass reads of each collider, by slot beside slots_: mirrors of the
  // collider's fields, written where those are, so a search tests a partner and takes it from
  // here alone and a crowd is found without reading its colliders or their shapes. One cache
  // line each.
  struct alignas(64) PairRecord {
    Ref<Collider2D> ref;
    b2AABB box{};                // around its shapes' boxes, when it has proxies
    b2Vec2 centre{0.0f, 0.0f};   // its circle's world centre, when its one shape is a circle
    b2Vec2 local{0.0f, 0.0f};    // and that centre in the collider's frame
    float radius = 0.0f;
    std::uint32_t serial = 0;    // the collider's serial_; 0: the slot is free
    std::uint32_t object = 0;    // its object's handle slot: one object, one number
    int proxy = -1;              // its circle's proxy id
    std::uint8_t layer = 0;      // the collider's treeLayer_
    bool poseValid : 1 = false;  // the collider's poseValid_
    bool hasBody : 1 = false;    // a body carried it at the last look
    bool trigger : 1 = false;    // the collider's isTrigger_
    bool leaving : 1 = false;    // the collider's leaving_
    // One shape, a circle: centre, radius and proxy hold it, and box is its box (its
    // shape's own box is left as it was placed, so a move reads nothing of the shape).
    bool circle : 1 = false;
    bool hasBox : 1 = false;     // box holds its proxies' boxes
    bool moved : 1 = false;      // in the move buffer
    bool refresh : 1 = false;    // its pairs are searched again in the running pass
  };
  static_assert(sizeof(PairRecord) == 64);

  LayerBroadphase2D& Broadphase(int layer) {
    const auto& b = layers_[static_cast<std::size_t>(layer)];
    return b ? *b : MakeBroadphase(layer);
  }
  LayerBroadphase2D& MakeBroadphase(int layer);
  // Colliders whose destruction was asked for take no new pairs from now on.
  void MarkLeaving();
  void SyncPose(StepRecord& r);
  void BuildShapes(Collider2D& c);
  void InsertProxies(Collider2D& c);
  void DestroyProxies(Collider2D& c);
  void MoveProxies(Collider2D& c);
  void ResolveBody(Collider2D& c);
  void MoveBodies(float dt);
  void Separate(Rigidbody2D& body, Vector2& position);
  void TriggerPass();
  // Searches one trigger's pairs again and queues the differences.
  void RefreshPairs(Collider2D& t);
  // Puts c into the move buffer (before its boxes change), so the next pass searches again
  // only around the colliders that changed.
  void MarkMoved(Collider2D& c) {
    // A full search is due anyway, or it is in the buffer already with its old boxes.
    if (pairsDirty_ || c.slot_ < 0 || pairs_[static_cast<std::size_t>(c.slot_)].moved) return;
    Buffer(c);
  }
  void Buffer(Collider2D& c);
  void Vacate(const Collider2D& c);
  // Flags the resting triggers whose pairs with the collider of that serial may have changed.
  void FlagTriggersAround(const b2AABB& box, int layer, std::uint32_t serial, bool trigger,
                          std::uint32_t restingLayers);
  void EndPairs(Collider2D& c);
  void QueuePair(ReportKind kind, Collider2D& owner, const Collider2D::Partner& partner);
  void Deliver();
  // What the world asks of a component's kind, found once per kind (a cast per component
  // per report or per joining collider costs more than the rest of the delivery).
  struct Kind {
    bool listener = false;
    bool body = false;
    // Where its TriggerListener2D part sits from its Component part: the same in every
    // object of one kind.
    std::ptrdiff_t listenerOffset = 0;
  };
  const Kind& KindOf(const Component& component);
  // The trigger listener a component is, without a cast for the kinds known not to be one.
  TriggerListener2D* AsListener(Component& component);
  // The nearest Rigidbody2D on the collider's object or above (inactive ones too).
  Rigidbody2D* FindBody(const Collider2D& c);
  static bool Participates(const Collider2D& c);
  // Participates() as a trigger pass sees it: the pose of every collider was read at the
  // start of the step with no hook run since, and MarkLeaving marked those whose destruction
  // is asked for, so neither the collider's nor its object's destroy flag is read again.
  static bool InPass(const Collider2D& c);
  // Parts of one object or one body never pair with each other.
  // The same answer for two colliders in the world, from their records first: one transform
  // is one object, and only colliders a body carried have a body to share.
  bool SameBody(const PairRecord& a, const PairRecord& b) const;
  // The pair record's box, centre and radius from the collider's shapes, after they were placed.
  void RecordShapes(const Collider2D& c);
  template <class Fn>
  void QueryLayers(std::uint32_t mask, const b2AABB& box, Fn&& fn);
  // Appends to hits_ every collider whose shapes overlap or touch the shape.
  void Collect(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter,
               const Collider2D* skip);

  // A layer holding at most this many shapes has its triggers search again in every pass
  // that has anything to do, rather than being looked for by each collider that moved.
  static constexpr std::size_t kFewShapes = 8;

  Engine& engine_;
  std::array<std::unique_ptr<LayerBroadphase2D>, LayerMask::kLayerCount> layers_;
  std::array<std::uint32_t, LayerMask::kLayerCount> matrix_;
  std::vector<Collider2D*> slots_;  // exact: each collider leaves it in OnDisable or its destructor
  std::vector<StepRecord> records_;  // beside slots_
  std::vector<PairRecord> pairs_;    // beside slots_
  // GameObject::layerChanges() at the start of the last step, and whether it differed then.
  std::uint64_t layerChangesSeen_ = 0;
  bool layersChanged_ = true;
  std::uint64_t transformReplacementsSeen_ = 0;  // detail::transformReplacements then
  std::vector<int> freeSlots_;
  std::size_t liveCount_ = 0;
  std::uint32_t nextSerial_ = 1;
  std::vector<Rigidbody2D*> bodies_;  // exact, like slots_
  std::uint32_t bodyVersion_ = 1;
  bool insideStep_ = false;
  // Something every pair may depend on changed since the last pass (the set of bodies or the
  // matrix): the next pass searches from every trigger. Otherwise it
  // searches only around the move buffer, and a step in which nothing moved (the later steps
  // of a fast-forwarded frame) keeps last step's pairs without searching at all.
  bool pairsDirty_ = true;
  bool delivering_ = false;
  bool debugDraw_ = false;
  std::vector<Report> queue_;
  std::vector<PairEvent> events_;
  std::vector<Collider2D::Partner> scratch_;
  std::vector<Collider2D::Partner> spareEnded_;
  // Room for the triggers' partner lists, handed from those whose pairs ended to those
  // that need more.
  SpareLists<Collider2D::Partner> partnerRoom_;
  std::vector<Collider2D*> hits_;
  // The move buffer: what changed since the last pass, when a full search is not due.
  std::vector<Moved> moved_;
  std::vector<Vacated> vacated_;
  std::vector<Collider2D*> refresh_;
  // Trigger colliders in each layer's broad phase.
  std::array<int, LayerMask::kLayerCount> triggerCount_{};
  // Component kinds by type (never erased: the cache below points into it), and the last
  // kind looked up in each of a few slots by type.
  std::unordered_map<const std::type_info*, Kind> kinds_;
  struct KindSlot {
    const std::type_info* type = nullptr;
    const Kind* kind = nullptr;
  };
  std::array<KindSlot, 64> kindCache_{};
};

}  // namespace engine
