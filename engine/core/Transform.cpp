/*
 * Keeps the parent and child links and converts between local and world placement. Only local
 * values are stored: world values are worked out by walking up parent_ at each call, so moving an
 * ancestor needs no update of its descendants. SetParent relies on this order: it reads the world
 * values through the old chain, relinks, then converts them back through the new one.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine {

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    Scene* s = gameObject().scene();
    if (!s) return 0;
    const auto& roots = s->GetRootGameObjects();
    // A root's index is its place in the scene's root list; an object outside scenes gives 0.
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
  }
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // root order is creation order
  auto& sib = parent_->children_;
  std::erase(sib, this);
  // The index counts positions after this child is taken out. With children A, B, C, moving A to 1
  // gives B, A, C, and an index of 3 is clamped to 2, which is how SetAsLastSibling can pass the
  // full child count.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with a matching name wins and the search never backtracks to a later
    // namesake. A trailing slash is ignored, while an empty path gives null.
    for (Transform* c : at->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// Leaves scene_ and the change stamp alone; SetParent still reads scene_ afterwards and stamps the
// change itself.
void Transform::DetachFromParent() {
  GameObject& g = gameObject();
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else if (g.scene_) {
    g.scene_->RemoveRoot(g);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  if (parent && parent->gameObject().destroying_) {
    Log::Warning(fmt::format("'{}' cannot move under '{}', which is being destroyed", name(),
                             parent->name()));
    return;
  }
  // World values depend on the current parent chain, so they are taken before the detach.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  GameObject& g = gameObject();
  Ref<GameObject> oldParent(parent_ ? &parent_->gameObject() : nullptr);
  BeforeParentChange();
  DetachFromParent();
  Scene* newScene = parent ? parent->gameObject().scene_ : g.scene_;
  if (!parent) {
    // A new root stays in its scene; a root that came from a prototype stays outside scenes.
    if (newScene) newScene->AddRoot(g);
  } else {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  // Scene and dormancy are held by each object, so a change of either is written to the whole
  // subtree. The explicit stack avoids recursion in deep hierarchies.
  if (newScene != g.scene_ || (parent && parent->gameObject().dormant_ != g.dormant_)) {
    std::vector<Transform*> stack{this};
    const bool dormant = parent ? parent->gameObject().dormant_ : g.dormant_;
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject().scene_ = newScene;
      t->gameObject().dormant_ = dormant;
      for (Transform* c : t->children_) stack.push_back(c);
    }
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (parent_) {
      // Scale is recovered per axis: a world scale of 6 under a parent scale of 2 becomes 3. A
      // zero parent axis gives 0 instead of a division by zero.
      const Vector3 ps = parent_->lossyScale();
      auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
      localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    } else {
      localScale_ = worldScale;
    }
  }
  Touch();
  AfterParentChange(worldPositionStays);
  // The hierarchy callback may destroy this object, so the reference is checked before the
  // parent-changed message is sent.
  Ref<GameObject> self(&g);
  g.world_->OnHierarchyChanged(g);
  if (self) g.world_->SendParentChanged(g, oldParent.Get(), parent ? &parent->gameObject() : nullptr);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  for (const Transform* p = parent_; p; p = p->parent_)
    m = Matrix4x4::TRS(p->localPosition_, p->localRotation_, p->localScale_) * m;
  return m;
}

Vector3 Transform::ParentedPosition() const {
  // Each ancestor scales, turns and moves the point in turn: what its matrix does, without
  // building the matrices (this runs for every moving child every frame).
  Vector3 v = localPosition_;
  for (const Transform* p = parent_; p; p = p->parent_)
    v = p->localRotation_ * Vector3::Scale(v, p->localScale_) + p->localPosition_;
  return v;
}

void Transform::SetParentedPosition(Vector3 p) {
  // Undone from the root down, each ancestor's move, turn and scale in reverse; a zero
  // scale maps to 0 as a singular matrix would.
  constexpr int kDepth = 32;
  // A fixed array avoids a heap allocation per write; with more than 32 ancestors the position
  // goes through the inverse matrix instead.
  const Transform* chain[kDepth];
  int n = 0;
  for (const Transform* t = parent_; t; t = t->parent_) {
    if (n == kDepth) {
      localPosition_ = parent_->worldToLocalMatrix().MultiplyPoint3x4(p);
      return;
    }
    chain[n++] = t;
  }
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  for (int i = n - 1; i >= 0; --i) {
    const Transform& t = *chain[i];
    // For an unrotated parent at x 10 with scale 2, world x 16 becomes (16 - 10) / 2 = 3.
    p = Quaternion::Inverse(t.localRotation_) * (p - t.localPosition_);
    p = Vector3(div(p.x, t.localScale_.x), div(p.y, t.localScale_.y), div(p.z, t.localScale_.z));
  }
  localPosition_ = p;
}

Quaternion Transform::ParentedRotation() const {
  Quaternion q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::SetParentedRotation(Quaternion q) {
  // Needs a parent. Cancelling the parent's world rotation on the left mirrors ParentedRotation,
  // which multiplies ancestors in from the left.
  localRotation_ = Quaternion::Inverse(parent_->rotation()) * q;
}

// A plain per-axis product that ignores rotation, so skew from a rotated child under an unevenly
// scaled parent is not represented.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

}  // namespace engine
