#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <map>
#include <typeinfo>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformReplacements.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Worlds by engine. The engine's slot hooks own the world, so it goes with its engine;
// a new engine at a recycled address replaces the expired entry when it starts.
std::map<const Engine*, std::weak_ptr<PhysicsWorld2D>>& Worlds() {
  static std::map<const Engine*, std::weak_ptr<PhysicsWorld2D>> worlds;
  return worlds;
}

std::shared_ptr<PhysicsWorld2D> MakeWorld(Engine& engine) {
  auto world = std::make_shared<PhysicsWorld2D>(engine);
  Worlds()[&engine] = world;
  engine.AddSlotHook(FrameSlot::PhysicsStep,
                     [world, &engine] { world->Step(static_cast<float>(engine.time().fixedDeltaTime)); });
  engine.AddSlotHook(FrameSlot::Animation, [world] {
    if (world->debugDrawEnabled()) world->DrawColliders();
  });
  return world;
}

const bool kRegistered = RuntimeInitialize::Register(InitializePhase::StaticReset, "PhysicsWorld2D",
                                                     [] { MakeWorld(Engine::Current()); });

int ClampLayer(int layer) {
  return layer >= 0 && layer < LayerMask::kLayerCount ? layer : LayerMask::kDefault;
}

// Broad-phase data: the collider's slot and the shape's index, never a pointer.
std::uint32_t EncodeProxy(int slot, int shape) {
  return static_cast<std::uint32_t>(slot) * 256u + static_cast<std::uint32_t>(shape);
}

// The turn about z of a rotation. A turn in the plane (no x or y part, as everything the
// stage moves) gives its sine and cosine from the quaternion directly; others are projected
// onto z through the angle.
bool PlaneRotation(const Quaternion& q, b2Rot& rot) {
  if (q.x == 0.0f && q.y == 0.0f) {
    const float n = q.w * q.w + q.z * q.z;
    if (!std::isfinite(n)) return false;
    if (n == 0.0f) {
      rot.SetIdentity();
      return true;
    }
    rot.c = (q.w * q.w - q.z * q.z) / n;
    rot.s = 2.0f * q.w * q.z / n;
    return true;
  }
  const float angle = 2.0f * std::atan2(q.z, q.w);
  if (!std::isfinite(angle)) return false;
  rot.Set(angle);
  return true;
}

// False, leaving xf and scale alone, when the transform holds a NaN or an infinity.
bool ReadPose(const Transform& t, b2Transform& xf, Vector2& scale) {
  const Vector3 p = t.position();
  const Vector3 s = t.lossyScale();
  b2Rot rot;
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !PlaneRotation(t.rotation(), rot) ||
      !std::isfinite(s.x) || !std::isfinite(s.y))
    return false;
  xf.p.Set(p.x, p.y);
  xf.q = rot;
  scale = Vector2(s.x, s.y);
  return true;
}

// b2TestOverlap for two circles, to the bit: Box2D's distance of two points less the radii,
// touching below ten epsilons. Shots against enemies are nearly all such pairs.
bool CirclesTouch(b2Vec2 a, float ra, b2Vec2 b, float rb) {
  float d = b2Distance(a, b);
  const float r = ra + rb;
  if (d > r && d > b2_epsilon) d -= r;
  else d = 0.0f;
  return d < 10.0f * b2_epsilon;
}
bool CirclesTouch(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                  const b2Transform& xb) {
  return CirclesTouch(b2Mul(xa, a.m_p), a.m_radius, b2Mul(xb, b.m_p), b.m_radius);
}

// A circle's world box, as b2CircleShape::ComputeAABB makes it from the same centre.
b2AABB CircleBox(b2Vec2 centre, float radius) {
  b2AABB box;
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  return box;
}

// The newest change stamp of a transform and its ancestors: every write gets a stamp newer
// than all before it, so this changes exactly when something in the chain was written.
std::uint64_t ChainStamp(const Transform& t) {
  std::uint64_t stamp = t.changeStamp();
  for (const Transform* p = t.parent(); p; p = p->parent()) stamp = std::max(stamp, p->changeStamp());
  return stamp;
}

template <class Fn>
void Guarded(const char* what, const Collider2D& c, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("{} on '{}' threw: {}", what, c.name(), e.what()));
  } catch (...) {
    Log::Error(fmt::format("{} on '{}' threw an unknown exception", what, c.name()));
  }
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : engine_(engine) { matrix_.fill(LayerMask::kEverything); }

PhysicsWorld2D::~PhysicsWorld2D() {
  for (Collider2D* c : slots_)
    if (c) c->slot_ = -1;
  for (Rigidbody2D* b : bodies_) b->registered_ = false;
}

std::shared_ptr<PhysicsWorld2D> PhysicsWorld2D::CurrentShared() {
  (void)kRegistered;
  Engine& engine = Engine::Current();
  auto& worlds = Worlds();
  if (auto it = worlds.find(&engine); it != worlds.end())
    if (auto w = it->second.lock()) return w;
  return MakeWorld(engine);
}

PhysicsWorld2D& PhysicsWorld2D::Current() { return *CurrentShared(); }

double PhysicsWorld2D::stepTime() const { return engine_.time().fixedTime; }

// ---------------------------------------------------------------- matrix

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
  pairsDirty_ = true;
  if (ignore) {
    matrix_[static_cast<std::size_t>(a)] &= ~LayerMask::Bit(b);
    matrix_[static_cast<std::size_t>(b)] &= ~LayerMask::Bit(a);
  } else {
    matrix_[static_cast<std::size_t>(a)] |= LayerMask::Bit(b);
    matrix_[static_cast<std::size_t>(b)] |= LayerMask::Bit(a);
  }
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return true;
  return (matrix_[static_cast<std::size_t>(a)] & LayerMask::Bit(b)) == 0;
}

std::uint32_t PhysicsWorld2D::GetLayerCollisionMask(int layer) const {
  return layer >= 0 && layer < LayerMask::kLayerCount ? matrix_[static_cast<std::size_t>(layer)] : 0u;
}

void PhysicsWorld2D::SetLayerCollisionMask(int layer, std::uint32_t mask) {
  if (layer < 0 || layer >= LayerMask::kLayerCount) return;
  // The matrix stays symmetric: a pair collides both ways or not at all.
  for (int other = 0; other < LayerMask::kLayerCount; ++other)
    IgnoreLayerCollision(layer, other, (mask & LayerMask::Bit(other)) == 0);
}

// ---------------------------------------------------------------- membership

LayerBroadphase2D& PhysicsWorld2D::MakeBroadphase(int layer) {
  auto& b = layers_[static_cast<std::size_t>(layer)];
  b = std::make_unique<LayerBroadphase2D>();
  return *b;
}

bool PhysicsWorld2D::SameBody(const PairRecord& a, const PairRecord& b) const {
  if (a.object == b.object) return true;
  if (!a.hasBody || !b.hasBody) return false;
  const Collider2D& ca = *slots_[static_cast<std::size_t>(&a - pairs_.data())];
  const Collider2D& cb = *slots_[static_cast<std::size_t>(&b - pairs_.data())];
  return ca.body_.IsAlive() && ca.body_ == cb.body_;
}

bool PhysicsWorld2D::Participates(const Collider2D& c) {
  return c.slot_ >= 0 && c.poseValid_ && !c.leaving_ && !c.IsPendingDestroy() &&
         !c.gameObject().IsPendingDestroy();
}

bool PhysicsWorld2D::InPass(const Collider2D& c) { return c.slot_ >= 0 && c.poseValid_ && !c.leaving_; }

void PhysicsWorld2D::Add(Collider2D& c) {
  if (c.slot_ >= 0) return;
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(slots_.size());
    slots_.push_back(nullptr);
    records_.emplace_back();
    pairs_.emplace_back();
  }
  slots_[static_cast<std::size_t>(slot)] = &c;
  StepRecord& r = records_[static_cast<std::size_t>(slot)];
  r = StepRecord{&c, &c.transform(), 0, 0, false, false};  // the first step reads it again
  PairRecord& pr = pairs_[static_cast<std::size_t>(slot)];
  pr = PairRecord{};
  pr.ref = Ref<Collider2D>(&c);
  pr.object = Ref<GameObject>(&c.gameObject()).Slot();
  ++liveCount_;
  c.slot_ = slot;
  c.serial_ = nextSerial_++;
  pr.serial = c.serial_;
  pr.trigger = c.isTrigger_;
  c.leaving_ = false;
  c.partners_.clear();
  // A trigger's first partners find room already: the first touch happens in a step, which
  // then allocates nothing.
  if (c.isTrigger_) partnerRoom_.Fit(c.partners_, 1);
  c.xf_.SetIdentity();
  const Vector2 builtScale = c.bakedScale_;
  c.bakedScale_ = Vector2(1.0f, 1.0f);
  c.poseValid_ = ReadPose(c.transform(), c.xf_, c.bakedScale_);
  r.poseValid = c.poseValid_;
  pr.poseValid = c.poseValid_;
  c.treeLayer_ = ClampLayer(c.gameObject().layer());
  pr.layer = static_cast<std::uint8_t>(c.treeLayer_);
  if (c.shapesStale_ || c.shapes_.empty() || c.bakedScale_.x != builtScale.x ||
      c.bakedScale_.y != builtScale.y)
    BuildShapes(c);
  InsertProxies(c);
  ResolveBody(c);
  MarkMoved(c);
}

void PhysicsWorld2D::Remove(Collider2D& c, bool report) {
  if (c.slot_ < 0) return;
  if (report) EndPairs(c);
  // The triggers it paired with find it gone at the next pass.
  Vacate(c);
  DestroyProxies(c);
  slots_[static_cast<std::size_t>(c.slot_)] = nullptr;
  records_[static_cast<std::size_t>(c.slot_)] = StepRecord{};
  pairs_[static_cast<std::size_t>(c.slot_)] = PairRecord{};
  freeSlots_.push_back(c.slot_);
  --liveCount_;
  c.slot_ = -1;
  c.partners_.clear();
  c.leaving_ = false;
}

void PhysicsWorld2D::Rebuild(Collider2D& c) {
  if (c.slot_ < 0) return;
  MarkMoved(c);
  DestroyProxies(c);
  BuildShapes(c);
  InsertProxies(c);
}

void PhysicsWorld2D::BuildShapes(Collider2D& c) {
  c.shapesStale_ = false;
  c.shapes_.clear();
  c.BuildShapes(c.bakedScale_, c.shapes_);
  if (c.shapes_.size() > 255) c.shapes_.resize(255);
}

void PhysicsWorld2D::InsertProxies(Collider2D& c) {
  LayerBroadphase2D& broadphase = Broadphase(c.treeLayer_);
  for (std::size_t i = 0; i < c.shapes_.size(); ++i) {
    PhysicsShape2D& shape = c.shapes_[i];
    shape.shape().ComputeAABB(&shape.box, c.xf_, 0);
    shape.proxyId = broadphase.Add(shape.box, EncodeProxy(c.slot_, static_cast<int>(i)));
  }
  if (c.isTrigger_) ++triggerCount_[static_cast<std::size_t>(c.treeLayer_)];
  RecordShapes(c);
}

void PhysicsWorld2D::RecordShapes(const Collider2D& c) {
  PairRecord& r = pairs_[static_cast<std::size_t>(c.slot_)];
  r.hasBox = false;
  for (const PhysicsShape2D& s : c.shapes_) {
    if (s.proxyId < 0) continue;
    if (r.hasBox) r.box.Combine(s.box);
    else r.box = s.box;
    r.hasBox = true;
  }
  r.circle = r.hasBox && c.shapes_.size() == 1 && c.shapes_[0].isCircle;
  if (!r.circle) return;
  // As the pair test would place it from the pose: the same bits.
  r.local = c.shapes_[0].circle.m_p;
  r.proxy = c.shapes_[0].proxyId;
  r.centre = b2Mul(c.xf_, r.local);
  r.radius = c.shapes_[0].circle.m_radius;
}

void PhysicsWorld2D::DestroyProxies(Collider2D& c) {
  if (c.treeLayer_ < 0) return;
  LayerBroadphase2D& broadphase = Broadphase(c.treeLayer_);
  for (PhysicsShape2D& s : c.shapes_) {
    if (s.proxyId >= 0) broadphase.Remove(s.proxyId);
    s.proxyId = -1;
  }
  if (c.isTrigger_) --triggerCount_[static_cast<std::size_t>(c.treeLayer_)];
  if (c.slot_ >= 0) {
    PairRecord& r = pairs_[static_cast<std::size_t>(c.slot_)];
    r.hasBox = false;
    r.circle = false;
  }
}

void PhysicsWorld2D::Buffer(Collider2D& c) {
  PairRecord& r = pairs_[static_cast<std::size_t>(c.slot_)];
  r.moved = true;
  moved_.push_back({c.slot_, r.serial, r.layer, r.hasBox, r.box});
}

void PhysicsWorld2D::Vacate(const Collider2D& c) {
  if (pairsDirty_) return;
  if (const PairRecord& r = pairs_[static_cast<std::size_t>(c.slot_)]; r.circle) {
    vacated_.push_back({r.box, c.treeLayer_, c.serial_, c.isTrigger_});
    return;
  }
  for (const PhysicsShape2D& s : c.shapes_)
    if (s.proxyId >= 0) vacated_.push_back({s.box, c.treeLayer_, c.serial_, c.isTrigger_});
}

void PhysicsWorld2D::MoveProxies(Collider2D& c) {
  LayerBroadphase2D& broadphase = Broadphase(c.treeLayer_);
  PairRecord& r = pairs_[static_cast<std::size_t>(c.slot_)];
  if (r.circle) {
    // One circle, as nearly everything on a stage: its box as b2CircleShape::ComputeAABB
    // makes it, and its centre for the pair test, in one go.
    r.centre = b2Mul(c.xf_, r.local);
    r.box = CircleBox(r.centre, r.radius);
    broadphase.Move(r.proxy, r.box);
    return;
  }
  for (PhysicsShape2D& s : c.shapes_) {
    s.shape().ComputeAABB(&s.box, c.xf_, 0);
    broadphase.Move(s.proxyId, s.box);
  }
  RecordShapes(c);
}

void PhysicsWorld2D::MarkLeaving() {
  // The requests are few and listed by the world: looking there is cheaper than asking every
  // collider and its object in every step.
  auto leave = [this](Component* component) {
    auto* c = dynamic_cast<Collider2D*>(component);
    if (!c || c->leaving_ || c->slot_ < 0 || slots_[static_cast<std::size_t>(c->slot_)] != c) return;
    MarkMoved(*c);
    c->leaving_ = true;
    pairs_[static_cast<std::size_t>(c->slot_)].leaving = true;
  };
  const World& world = engine_.world();
  for (const Ref<GameObject>& ref : world.PendingObjectDestroys())
    if (GameObject* g = ref.Get())
      for (const auto& component : g->components())
        if (!component->IsDestroyed()) leave(component.get());
  for (const Ref<Component>& ref : world.PendingComponentDestroys())
    if (Component* component = ref.Get()) leave(component);
}

void PhysicsWorld2D::SyncPose(StepRecord& r) {
  // A transform not written since the last read, nor any above it, is where it was: nothing
  // to redo. Most steps of a fast-forwarded frame find every collider so, their objects
  // having moved once a frame, and most lying pickups every step. Without a layer change
  // anywhere since the last step the collider and its object are not even read.
  const std::uint64_t stamp = ChainStamp(*r.transform);
  if (r.poseValid && stamp == r.syncedStamp && !layersChanged_) return;
  Collider2D& c = *r.collider;
  const Transform& t = *r.transform;
  // Its layer is the one it stands in unless a layer changed since the last step, or the
  // last read found a broken pose and stopped before the layer.
  PairRecord& pr = pairs_[static_cast<std::size_t>(c.slot_)];
  const int layer = layersChanged_ || !r.poseValid ? ClampLayer(c.gameObject().layer()) : c.treeLayer_;
  if (r.poseValid && stamp == r.syncedStamp && layer == c.treeLayer_) return;
  r.syncedStamp = stamp;
  Vector2 scale = c.bakedScale_;
  b2Transform xf = c.xf_;
  const bool wasValid = c.poseValid_;
  // A broken transform keeps the last good pose, and the collider sits out until fixed.
  const bool valid = ReadPose(t, xf, scale);
  if (valid != wasValid) MarkMoved(c);
  c.poseValid_ = valid;
  r.poseValid = valid;
  pr.poseValid = valid;
  if (!valid) return;
  if (xf.p.x != c.xf_.p.x || xf.p.y != c.xf_.p.y || xf.q.s != c.xf_.q.s || xf.q.c != c.xf_.q.c) MarkMoved(c);
  c.xf_ = xf;
  const bool rescaled = scale.x != c.bakedScale_.x || scale.y != c.bakedScale_.y;
  if (rescaled || layer != c.treeLayer_) {
    MarkMoved(c);
    DestroyProxies(c);
    c.treeLayer_ = layer;
    pr.layer = static_cast<std::uint8_t>(layer);
    if (rescaled) {
      c.bakedScale_ = scale;
      BuildShapes(c);
    }
    InsertProxies(c);
    return;
  }
  MoveProxies(c);
}

void PhysicsWorld2D::ResolveBody(Collider2D& c) {
  StepRecord& r = records_[static_cast<std::size_t>(c.slot_)];
  if (r.bodyVersion == bodyVersion_) return;
  r.bodyVersion = bodyVersion_;
  // Once when it joins, and again after its object moved in the hierarchy or a body came or went.
  Rigidbody2D* found = FindBody(c);
  r.hasBody = found != nullptr;
  pairs_[static_cast<std::size_t>(c.slot_)].hasBody = r.hasBody;
  const Ref<Rigidbody2D> body(found);
  if (body == c.body_) return;
  MarkMoved(c);  // which pairs count as one body's changed
  c.body_ = body;
}

void PhysicsWorld2D::ParentChanged(const Collider2D& collider) {
  if (collider.slot_ >= 0) records_[static_cast<std::size_t>(collider.slot_)].bodyVersion = 0;
}

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
  if (body.registered_) return;
  body.registered_ = true;
  bodies_.push_back(&body);
  BodiesChanged();
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
  if (!body.registered_) return;
  body.registered_ = false;
  std::erase(bodies_, &body);
  BodiesChanged();
}

// ---------------------------------------------------------------- step

void PhysicsWorld2D::Step(float dt) {
  insideStep_ = true;
  for (Rigidbody2D* b : bodies_) b->attached_.clear();
  MarkLeaving();
  if (detail::transformReplacements != transformReplacementsSeen_) {
    // An object's transform was swapped for a new one: the records take the new ones.
    transformReplacementsSeen_ = detail::transformReplacements;
    for (StepRecord& r : records_)
      if (r.collider) r.transform = &r.collider->transform();
  }
  layersChanged_ = GameObject::layerChanges() != layerChangesSeen_;
  layerChangesSeen_ = GameObject::layerChanges();
  // In slot order through the records: the colliders themselves are read only where
  // something changed.
  for (StepRecord& r : records_) {
    Collider2D* c = r.collider;
    if (!c) continue;
    if (r.bodyVersion != bodyVersion_) ResolveBody(*c);
    SyncPose(r);
    if (!r.hasBody) continue;
    if (Rigidbody2D* body = c->body_.Get(); body && body->registered_) body->attached_.push_back(c);
  }
  MoveBodies(dt);
  TriggerPass();
  insideStep_ = false;
  Deliver();
}

void PhysicsWorld2D::MoveBodies(float dt) {
  bool anyMoved = false;
  for (Rigidbody2D* b : bodies_) {
    b->movedThisStep_ = false;
    if (b->bodyType_ == RigidbodyType2D::Static) {
      b->pendingMove_.reset();
      continue;
    }
    Transform& t = b->transform();
    const Vector3 now = t.position();
    Vector2 target = b->pendingMove_ ? *b->pendingMove_ : Vector2(now.x, now.y) + b->velocity_ * dt;
    b->pendingMove_.reset();
    if (b->bodyType_ == RigidbodyType2D::Dynamic) Separate(*b, target);
    if (target.x == now.x && target.y == now.y) continue;
    t.SetPosition(Vector3(target.x, target.y, now.z));
    b->movedThisStep_ = true;
    anyMoved = true;
  }
  if (!anyMoved) return;
  // Colliders on and below a moved body follow it within the same step.
  for (Rigidbody2D* b : bodies_)
    if (b->movedThisStep_)
      for (Collider2D* c : b->attached_) SyncPose(records_[static_cast<std::size_t>(c->slot_)]);
}

void PhysicsWorld2D::Separate(Rigidbody2D& body, Vector2& position) {
  const Vector3 now = body.transform().position();
  const b2Vec2 shift(position.x - now.x, position.y - now.y);
  b2Vec2 push(0.0f, 0.0f);
  for (Collider2D* c : body.attached_) {
    if (c->isTrigger_ || !Participates(*c)) continue;
    b2Transform xf = c->xf_;
    xf.p += shift;
    for (const PhysicsShape2D& s : c->shapes_) {
      b2AABB box;
      s.shape().ComputeAABB(&box, xf, 0);
      QueryLayers(matrix_[static_cast<std::size_t>(c->treeLayer_)], box, [&](int slot, int shape) {
        Collider2D* o = slots_[static_cast<std::size_t>(slot)];
        if (!o || o == c || o->isTrigger_ || o->body_.Get() == &body || !Participates(*o)) return;
        const PhysicsShape2D& os = o->shapes_[static_cast<std::size_t>(shape)];
        b2Manifold m;
        float flip = 1.0f;
        if (s.isCircle && os.isCircle) {
          b2CollideCircles(&m, &s.circle, xf, &os.circle, o->xf_);
        } else if (!s.isCircle && os.isCircle) {
          b2CollidePolygonAndCircle(&m, &s.polygon, xf, &os.circle, o->xf_);
        } else if (s.isCircle) {
          b2CollidePolygonAndCircle(&m, &os.polygon, o->xf_, &s.circle, xf);
          flip = -1.0f;
        } else {
          b2CollidePolygons(&m, &s.polygon, xf, &os.polygon, o->xf_);
        }
        if (m.pointCount == 0) return;
        b2WorldManifold wm;
        if (flip > 0) wm.Initialize(&m, xf, s.radius, o->xf_, os.radius);
        else wm.Initialize(&m, o->xf_, os.radius, xf, s.radius);
        float deepest = 0.0f;
        for (int i = 0; i < m.pointCount; ++i) deepest = std::min(deepest, wm.separations[i]);
        if (deepest >= 0.0f) return;
        // The normal points from the first shape to the second: move ours against it.
        const b2Vec2 n = flip * wm.normal;
        const b2Vec2 p = deepest * n;
        if (std::fabs(p.x) > std::fabs(push.x)) push.x = p.x;
        if (std::fabs(p.y) > std::fabs(push.y)) push.y = p.y;
      });
    }
  }
  position.x += push.x;
  position.y += push.y;
}

template <class Fn>
void PhysicsWorld2D::QueryLayers(std::uint32_t mask, const b2AABB& box, Fn&& fn) {
  for (; mask != 0; mask &= mask - 1) {
    const int layer = std::countr_zero(mask);
    const auto& broadphase = layers_[static_cast<std::size_t>(layer)];
    if (!broadphase) continue;
    broadphase->Query(
        box, [&fn](std::uint32_t data) { fn(static_cast<int>(data / 256u), static_cast<int>(data % 256u)); });
  }
}

// ---------------------------------------------------------------- trigger pairs

void PhysicsWorld2D::TriggerPass() {
  events_.clear();
  if (pairsDirty_) {
    pairsDirty_ = false;
    for (const Moved& m : moved_)
      if (PairRecord& r = pairs_[static_cast<std::size_t>(m.slot)]; r.serial && r.serial == m.serial)
        r.moved = false;
    for (Collider2D* t : slots_) {
      if (!t) continue;
      if (!t->isTrigger_ || !InPass(*t)) {
        if (!t->partners_.empty()) EndPairs(*t);
        continue;
      }
      RefreshPairs(*t);
    }
  } else if (!moved_.empty() || !vacated_.empty()) {
    // Only pairs with a collider of the move buffer can have changed. Each is answered by one
    // trigger: a moved trigger searches its own again, and the triggers at rest around a moved
    // or departed collider (where it stands now or stood before) search theirs again.
    std::array<int, LayerMask::kLayerCount> movedTriggers{};
    for (const Moved& m : moved_) {
      PairRecord& r = pairs_[static_cast<std::size_t>(m.slot)];
      if (!r.serial || r.serial != m.serial) continue;
      r.moved = false;  // nothing joins the buffer during the pass
      if (!r.trigger) continue;
      ++movedTriggers[static_cast<std::size_t>(r.layer)];
      if (!r.refresh) {
        r.refresh = true;
        refresh_.push_back(slots_[static_cast<std::size_t>(m.slot)]);
      }
    }
    // A layer of a few shapes (the player's body) has its triggers search for themselves:
    // cheaper than every moved enemy looking for them.
    std::uint32_t resting = 0;
    for (int l = 0; l < LayerMask::kLayerCount; ++l) {
      const auto k = static_cast<std::size_t>(l);
      if (triggerCount_[k] <= movedTriggers[k]) continue;
      if (!layers_[k] || layers_[k]->size() > kFewShapes) {
        resting |= LayerMask::Bit(l);
        continue;
      }
      layers_[k]->ForEach([this](std::uint32_t data) {
        PairRecord& r = pairs_[data / 256u];
        if (!r.serial || !r.trigger || r.refresh) return;
        r.refresh = true;
        refresh_.push_back(slots_[data / 256u]);
      });
    }
    if (resting != 0) {
      for (const Vacated& v : vacated_) FlagTriggersAround(v.box, v.layer, v.serial, v.trigger, resting);
      for (const Moved& m : moved_) {
        const PairRecord& r = pairs_[static_cast<std::size_t>(m.slot)];
        if (!r.serial || r.serial != m.serial) continue;
        // Most moved colliders (enemies and shots beside lying pickups) pair with no resting layer.
        const std::uint32_t reach =
            matrix_[static_cast<std::size_t>(m.layer)] | matrix_[static_cast<std::size_t>(r.layer)];
        if ((reach & resting) == 0) continue;
        // Where it stood and where it stands, in one search when its layer stayed.
        bool any = m.hadShapes && m.layer == r.layer;
        b2AABB box = m.before;
        if (m.hadShapes && !any) FlagTriggersAround(m.before, m.layer, r.serial, r.trigger, resting);
        if (r.hasBox) {
          if (any) box.Combine(r.box);
          else box = r.box;
          any = true;
        }
        if (any) FlagTriggersAround(box, r.layer, r.serial, r.trigger, resting);
      }
    }
    for (Collider2D* t : refresh_) {
      pairs_[static_cast<std::size_t>(t->slot_)].refresh = false;
      if (!t->isTrigger_ || !InPass(*t)) {
        if (!t->partners_.empty()) EndPairs(*t);
        continue;
      }
      RefreshPairs(*t);
    }
  }
  moved_.clear();
  vacated_.clear();
  refresh_.clear();
  // One fixed order whatever the tree's shape or the search's: exits, then enters, by creation
  // order of the two colliders (then by the partner's serial, for partners destroyed meanwhile).
  std::sort(events_.begin(), events_.end(), [](const PairEvent& a, const PairEvent& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.orderA != b.orderA) return a.orderA < b.orderA;
    if (a.orderB != b.orderB) return a.orderB < b.orderB;
    return a.partner.serial < b.partner.serial;
  });
  for (const PairEvent& e : events_) {
    Report toOwner{e.kind, Ref<Collider2D>(e.owner), e.partner.collider, e.partner.object};
    queue_.push_back(toOwner);
    queue_.push_back(
        {e.kind, e.partner.collider, Ref<Collider2D>(e.owner), Ref<GameObject>(&e.owner->gameObject())});
  }
  events_.clear();
}

void PhysicsWorld2D::FlagTriggersAround(const b2AABB& box, int layer, std::uint32_t serial, bool trigger,
                                        std::uint32_t restingLayers) {
  const std::uint32_t mask = matrix_[static_cast<std::size_t>(layer)] & restingLayers;
  if (mask == 0) return;
  QueryLayers(mask, box, [&](int slot, int) {
    PairRecord& r = pairs_[static_cast<std::size_t>(slot)];
    // Of two triggers the older answers for the pair: a younger one searches for itself.
    if (!r.serial || !r.trigger || r.refresh || (trigger && r.serial >= serial)) return;
    r.refresh = true;
    refresh_.push_back(slots_[static_cast<std::size_t>(slot)]);
  });
}

void PhysicsWorld2D::RefreshPairs(Collider2D& trigger) {
  Collider2D* t = &trigger;
  const PairRecord& rt = pairs_[static_cast<std::size_t>(t->slot_)];
  scratch_.clear();
  const std::uint32_t mask = matrix_[static_cast<std::size_t>(t->treeLayer_)];
  for (const PhysicsShape2D& s : t->shapes_) {
    QueryLayers(mask, rt.circle ? rt.box : s.box, [&](int slot, int shape) {
      // From the record alone while both are single circles (a shot and an enemy): the
      // crowd's colliders and shapes stay unread.
      const PairRecord& ro = pairs_[static_cast<std::size_t>(slot)];
      if (!ro.serial || &ro == &rt || !ro.poseValid || ro.leaving || SameBody(rt, ro)) return;
      // Two triggers: the older one answers for the pair.
      if (ro.trigger && ro.serial < rt.serial) return;
      if (rt.circle && ro.circle) {
        if (!CirclesTouch(rt.centre, rt.radius, ro.centre, ro.radius)) return;
      } else {
        const Collider2D* o = slots_[static_cast<std::size_t>(slot)];
        const PhysicsShape2D& os = o->shapes_[static_cast<std::size_t>(shape)];
        if (s.isCircle && os.isCircle ? !CirclesTouch(s.circle, t->xf_, os.circle, o->xf_)
                                      : !b2TestOverlap(&s.shape(), 0, &os.shape(), 0, t->xf_, o->xf_))
          return;
      }
      // The partner's object is filled in below, for the new pairs only.
      scratch_.push_back({ro.serial, ro.ref, Ref<GameObject>()});
    });
  }
  if (scratch_.size() > 1) {
    std::sort(scratch_.begin(), scratch_.end(),
              [](const auto& a, const auto& b) { return a.serial < b.serial; });
    scratch_.erase(std::unique(scratch_.begin(), scratch_.end(),
                               [](const auto& a, const auto& b) { return a.serial == b.serial; }),
                   scratch_.end());
  }
  // Both lists are sorted by serial: one merge gives the enters and the exits.
  std::size_t i = 0, j = 0;
  bool changed = false;
  const auto& before = t->partners_;
  while (i < before.size() || j < scratch_.size()) {
    if (j == scratch_.size() || (i < before.size() && before[i].serial < scratch_[j].serial)) {
      QueuePair(ReportKind::Exit, *t, before[i++]);
      changed = true;
    } else if (i == before.size() || scratch_[j].serial < before[i].serial) {
      Collider2D::Partner& fresh = scratch_[j++];
      fresh.object = Ref<GameObject>(&fresh.collider.Get()->gameObject());
      QueuePair(ReportKind::Enter, *t, fresh);
      changed = true;
    } else {
      scratch_[j++].object = before[i++].object;
    }
  }
  // Copied, not swapped: each list keeps its own room, so a steady stage allocates nothing.
  if (changed) {
    auto& partners = t->partners_;
    if (scratch_.empty()) {
      partnerRoom_.Return(partners);
    } else {
      partnerRoom_.Fit(partners, scratch_.size());
      partners.assign(scratch_.begin(), scratch_.end());
    }
  }
}

void PhysicsWorld2D::QueuePair(ReportKind kind, Collider2D& owner, const Collider2D::Partner& partner) {
  const Collider2D* other = partner.collider.Get();
  const std::int64_t otherOrder = other ? other->GetInstanceID() : 0;
  if (insideStep_) {
    events_.push_back({kind, owner.GetInstanceID(), otherOrder, &owner, partner});
    return;
  }
  // Outside the pass (a collider leaving): queued at once, in the order they happen.
  queue_.push_back({kind, Ref<Collider2D>(&owner), partner.collider, partner.object});
  queue_.push_back({kind, partner.collider, Ref<Collider2D>(&owner), Ref<GameObject>(&owner.gameObject())});
}

void PhysicsWorld2D::EndPairs(Collider2D& c) {
  // Copied out, so the collider keeps its list's room for when it pairs again (a pooled
  // pickup does within frames); the copy's room is kept between calls (taken, so a nested
  // call is safe).
  std::vector<Collider2D::Partner> partners = std::move(spareEnded_);
  partners.assign(c.partners_.begin(), c.partners_.end());
  partnerRoom_.Return(c.partners_);
  for (const auto& p : partners) QueuePair(ReportKind::Exit, c, p);
  partners.clear();
  spareEnded_ = std::move(partners);
}

void PhysicsWorld2D::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  // By index: handlers may queue more (a collider they disable), served in this pass.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    const Report r = queue_[i];
    Collider2D* self = r.receiver.Get();
    if (!self || self->IsPendingDestroy() || self->gameObject().IsPendingDestroy()) continue;
    if (r.kind == ReportKind::Enter) {
      const Collider2D* other = r.other.Get();
      if (!other || !Participates(*self) || !Participates(*other)) continue;
    }
    const TriggerEvent2D event(*self, r.other, r.otherObject);
    GameObject& g = self->gameObject();
    for (std::size_t k = 0; k < g.components().size(); ++k) {
      Component* comp = g.components()[k].get();
      if (comp->IsDestroyed()) continue;
      TriggerListener2D* listener = AsListener(*comp);
      if (!listener) continue;
      if (r.kind == ReportKind::Enter)
        Guarded("OnTriggerEnter2D", *self, [&] { listener->OnTriggerEnter2D(event); });
      else Guarded("OnTriggerExit2D", *self, [&] { listener->OnTriggerExit2D(event); });
      if (!r.receiver) break;
    }
  }
  queue_.clear();
  delivering_ = false;
}

const PhysicsWorld2D::Kind& PhysicsWorld2D::KindOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  // A report asks this of every component of its receiver: a look at one slot answers nearly
  // all of them before the map is hashed.
  KindSlot& cached = kindCache_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kindCache_.size()];
  if (cached.type == type) return *cached.kind;
  auto [it, fresh] = kinds_.try_emplace(type);
  cached = {type, &it->second};
  if (fresh) {
    if (const auto* listener = dynamic_cast<const TriggerListener2D*>(&component)) {
      it->second.listener = true;
      it->second.listenerOffset =
          reinterpret_cast<const char*>(listener) - reinterpret_cast<const char*>(&component);
    }
    it->second.body = dynamic_cast<const Rigidbody2D*>(&component) != nullptr;
  }
  return it->second;
}

TriggerListener2D* PhysicsWorld2D::AsListener(Component& component) {
  // The cross cast's answer for the first component of a kind holds for all of that kind
  // (one layout per class): the cast, with its walk of the class tree and name compares,
  // runs once per kind instead of once per component per report.
  const Kind& kind = KindOf(component);
  if (!kind.listener) return nullptr;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the offset the cast found
  return reinterpret_cast<TriggerListener2D*>(reinterpret_cast<char*>(&component) + kind.listenerOffset);
}

Rigidbody2D* PhysicsWorld2D::FindBody(const Collider2D& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      // A kind known to be a body is one by a plain downcast.
      if (!comp->IsDestroyed() && KindOf(*comp).body) return static_cast<Rigidbody2D*>(comp.get());
  return nullptr;
}

// ---------------------------------------------------------------- queries

void PhysicsWorld2D::Collect(const b2Shape& shape, const b2Transform& xf, const ContactFilter2D& filter,
                             const Collider2D* skip) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  QueryLayers(filter.EffectiveMask(), box, [&](int slot, int index) {
    Collider2D* o = slots_[static_cast<std::size_t>(slot)];
    if (!o || o == skip || !Participates(*o) || (o->isTrigger_ && !filter.useTriggers)) return;
    if (b2TestOverlap(&shape, 0, &o->shapes_[static_cast<std::size_t>(index)].shape(), 0, xf, o->xf_))
      hits_.push_back(o);
  });
}

namespace {
int Emit(std::vector<Collider2D*>& hits, std::vector<Ref<Collider2D>>& results) {
  std::sort(hits.begin(), hits.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  for (Collider2D* c : hits) results.emplace_back(c);
  hits.clear();
  return static_cast<int>(results.size());
}
}  // namespace

int PhysicsWorld2D::OverlapCircle(Vector2 centre, float radius, const ContactFilter2D& filter,
                                  std::vector<Ref<Collider2D>>& results) {
  results.clear();
  hits_.clear();
  b2CircleShape circle;
  circle.m_p.SetZero();
  circle.m_radius = std::max(0.0f, radius);
  Collect(circle, b2Transform(b2Vec2(centre.x, centre.y), b2Rot(0.0f)), filter, nullptr);
  return Emit(hits_, results);
}

int PhysicsWorld2D::OverlapBox(Vector2 centre, Vector2 size, float angle, const ContactFilter2D& filter,
                               std::vector<Ref<Collider2D>>& results) {
  results.clear();
  hits_.clear();
  b2PolygonShape box;
  box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
               std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
  box.m_radius = 0.0f;
  const float radians = angle * (b2_pi / 180.0f);
  Collect(box, b2Transform(b2Vec2(centre.x, centre.y), b2Rot(radians)), filter, nullptr);
  return Emit(hits_, results);
}

int PhysicsWorld2D::OverlapArea(Vector2 a, Vector2 b, const ContactFilter2D& filter,
                                std::vector<Ref<Collider2D>>& results) {
  const Vector2 lo = Vector2::Min(a, b), hi = Vector2::Max(a, b);
  return OverlapBox((lo + hi) * 0.5f, hi - lo, 0.0f, filter, results);
}

int PhysicsWorld2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                    std::vector<Ref<Collider2D>>& results) {
  results.clear();
  hits_.clear();
  if (collider.slot_ < 0) return 0;
  for (const PhysicsShape2D& s : collider.shapes_) Collect(s.shape(), collider.xf_, filter, &collider);
  return Emit(hits_, results);
}

}  // namespace engine
