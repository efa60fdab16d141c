#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TransformReplacements.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Shared by every world, so a number read from one world never matches another's.
std::uint64_t nextFindableGeneration = 1;
}  // namespace

void World::NoteFindablesChanged() { findableGeneration_ = nextFindableGeneration++; }

World::World() {
  NoteFindablesChanged();
  // Objects made before the first scene loads (start-up hooks) live here and move
  // into the first scene when it is activated.
  Scene& boot = CreateScene("Untitled", "", true);
  bootScene_ = &boot;
  activeScene_ = &boot;
}

World::~World() { DestroyEverything(false); }

void World::LogHookThrow(Behaviour& b, const char* hook, const char* what) {
  if (what)
    Log::Error(fmt::format("{}.{} on '{}' threw: {}", b.TypeName(), hook, b.name(), what));
  else
    Log::Error(
        fmt::format("{}.{} on '{}' threw an unknown exception", b.TypeName(), hook, b.name()));
}

GameObject& World::CreateObject(std::string name, Transform* parent, bool rectTransform) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject& g = *owned;
  g.world_ = this;
  g.sequence_ = nextSequence_++;
  // Default-initialised: every member has its initialiser, so the zeroing a value-
  // initialisation does first would only be paid for.
  Transform* made = rectTransform ? new RectTransform : new Transform;
  g.components_.reserve(2);  // the transform and, most often, one behaviour
  g.transform_ = &static_cast<Transform&>(*g.components_.emplace_back(made));
  g.transform_->gameObject_ = &g;
  g.transform_->transform_ = g.transform_;
  g.objectSlot_ = static_cast<std::uint32_t>(objects_.size());
  objects_.push_back(std::move(owned));
  ++liveObjects_;

  if (parent) {
    GameObject& p = parent->gameObject();
    g.scene_ = p.scene_;
    g.dormant_ = p.dormant_;
    g.transform_->parent_ = parent;
    parent->children_.push_back(g.transform_);
    ++childrenMade_;
    g.activeInHierarchy_ = p.activeInHierarchy_;
  } else {
    g.scene_ = holds_.empty() ? activeScene_ : holds_.back().scene;
    if (g.scene_) g.scene_->AddRoot(g);
  }
  if (!holds_.empty()) {
    g.dormant_ = true;
    holds_.back().objects.emplace_back(&g);
  }
  return g;
}

// ---------------------------------------------------------------- lifecycle

void World::Reconcile(Behaviour& b) {
  GameObject& g = b.gameObject();
  if (g.dormant_ || b.IsDestroyed()) return;
  const bool dying = g.destroying_ || b.freeing_;
  if (!b.awoken_ && g.activeInHierarchy_ && !dying) {
    b.awoken_ = true;
    Guard(b, "Awake", [&] { b.Awake(); });
  }
  // Awake may have changed anything; read the state again.
  const bool want =
      b.awoken_ && g.activeInHierarchy_ && b.enabled_ && !g.destroying_ && !b.freeing_ && !b.destroyHooked_;
  if (want && !b.enabledState_) {
    b.enabledState_ = true;
    SyncLive(b);
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      startQueue_.push_back(&b);
    }
    Guard(b, "OnEnable", [&] { b.OnEnable(); });
  } else if (!want && b.enabledState_) {
    b.enabledState_ = false;
    SyncLive(b);
    Guard(b, "OnDisable", [&] { b.OnDisable(); });
  }
}

// Reconcile for a behaviour of a dying object or a component being freed: Awake is not due
// and it must not stay enabled, so only its OnDisable can be.
void World::DisableDying(Behaviour& b) {
  if (b.IsDestroyed() || !b.enabledState_ || b.gameObject().dormant_) return;
  b.enabledState_ = false;
  SyncLive(b);
  Guard(b, "OnDisable", [&] { b.OnDisable(); });
}

void World::SyncLive(Behaviour& b) {
  const bool live = b.started_ && b.enabledState_;
  if (b.hooks_ & kHookFixedUpdate) fixedUpdates_.SetLive(b, live);
  if (b.hooks_ & kHookUpdate) updates_.SetLive(b, live);
  if (b.hooks_ & kHookLateUpdate) lateUpdates_.SetLive(b, live);
}

// The children are noted before their hooks run (a hook may re-parent or destroy any of them)
// on a stack shared by every level and by nested changes: each call pops what it pushed, so
// a deactivation allocates nothing once the stack has grown.
void World::ReconcileSubtree(GameObject& g) {
  Ref<GameObject> self(&g);
  for (std::size_t i = 0; i < g.components_.size(); ++i) {
    if (auto* b = g.components_[i]->AsBehaviour()) Reconcile(*b);
    if (!self) return;
  }
  const std::size_t from = subtreeStack_.size();
  for (Transform* t : g.transform_->children_) subtreeStack_.emplace_back(&t->gameObject());
  const std::size_t to = subtreeStack_.size();
  for (std::size_t i = from; i < to; ++i)
    if (GameObject* child = subtreeStack_[i].Get(); child && child->transform_->parent_ == g.transform_)
      ReconcileSubtree(*child);
  subtreeStack_.resize(from);
}

void World::UpdateHierarchyFlags(GameObject& g) {
  const Transform* parent = g.transform_->parent_;
  const bool now = g.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (g.activeInHierarchy_ && !now) deactivatedStack_.emplace_back(&g);
  g.activeInHierarchy_ = now;
  for (Transform* t : g.transform_->children_) UpdateHierarchyFlags(t->gameObject());
}

void World::OnHierarchyChanged(GameObject& root) {
  NoteFindablesChanged();
  // The deactivated objects of this change sit above from on a stack nested changes share.
  const std::size_t from = deactivatedStack_.size();
  UpdateHierarchyFlags(root);
  const std::size_t to = deactivatedStack_.size();
  ReconcileSubtree(root);
  // Routines stop with their object's deactivation.
  for (std::size_t i = from; i < to; ++i) {
    GameObject* g = deactivatedStack_[i].Get();
    if (!g || g->activeInHierarchy_) continue;
    for (auto& c : g->components_)
      if (auto* b = c->AsBehaviour()) StopRoutines(*b);
  }
  deactivatedStack_.resize(from);
}

void World::SendParentChanged(GameObject& moved, GameObject* oldParent, GameObject* newParent) {
  std::vector<GameObject*> subtree;
  CollectSubtree(moved, subtree);
  std::vector<Ref<Behaviour>> targets;
  for (GameObject* g : subtree)
    for (auto& c : g->components_)
      if (auto* b = c->AsBehaviour(); b && b->awoken_) targets.emplace_back(b);
  for (auto& r : targets)
    if (Behaviour* b = r.Get()) Guard(*b, "OnTransformParentChanged", [&] { b->OnTransformParentChanged(); });
  std::vector<Ref<Behaviour>> parents;
  for (GameObject* p : {oldParent, newParent}) {
    if (!p) continue;
    for (auto& c : p->components_)
      if (auto* b = c->AsBehaviour(); b && b->awoken_) parents.emplace_back(b);
  }
  for (auto& r : parents)
    if (Behaviour* b = r.Get())
      Guard(*b, "OnTransformChildrenChanged", [&] { b->OnTransformChildrenChanged(); });
}

RectTransform& World::ReplaceWithRectTransform(GameObject& g) {
  Transform& old = *g.transform_;
  auto* made = new RectTransform();
  made->gameObject_ = &g;
  made->parent_ = old.parent_;
  made->children_ = old.children_;
  made->SetLocalPosition(old.localPosition());
  made->SetLocalRotation(old.localRotation());
  made->SetLocalScale(old.localScale());
  if (old.parent_)
    std::replace(old.parent_->children_.begin(), old.parent_->children_.end(), &old,
                 static_cast<Transform*>(made));
  for (Transform* c : made->children_) c->parent_ = made;
  old.parent_ = nullptr;
  old.children_.clear();
  // The transform is always the first component.
  g.components_.front().reset(made);
  g.transform_ = made;
  for (auto& c : g.components_) c->transform_ = made;
  ++detail::transformReplacements;
  return *made;
}

void World::OnComponentAttached(Component& c) {
  NoteFindablesChanged();
  ++attachments_;
  auto* b = c.AsBehaviour();
  if (!b) return;
  b->executionOrder_ = b->ExecutionOrder();
  behaviours_.Add(*b, false);
  if (b->hooks_ & kHookFixedUpdate) fixedUpdates_.Add(*b, false);
  if (b->hooks_ & kHookUpdate) updates_.Add(*b, false);
  if (b->hooks_ & kHookLateUpdate) lateUpdates_.Add(*b, false);
  Reconcile(*b);
}

void World::OnEnabledChanged(Behaviour& b) { Reconcile(b); }

void World::OnFrameHooksAdded(Behaviour& b, std::uint8_t hooks) {
  if (b.IsDestroyed()) return;
  const bool live = b.started_ && b.enabledState_;
  if (hooks & kHookFixedUpdate) fixedUpdates_.Add(b, live);
  if (hooks & kHookUpdate) updates_.Add(b, live);
  if (hooks & kHookLateUpdate) lateUpdates_.Add(b, live);
}

void World::StopRoutines(Behaviour& b) {
  if (b.routines_.empty()) return;
  auto runs = b.routines_.take();
  for (auto& r : runs) r->Stop();
}

void World::RunPendingStarts() {
  // The queue's buffers are swapped, not given away, so a steady frame allocates nothing.
  std::vector<Behaviour*> queue = std::move(spareStarts_);
  while (!startQueue_.empty()) {
    queue.clear();
    queue.swap(startQueue_);
    for (Behaviour* b : queue) {
      b->startQueued_ = false;
      // A component disabled before its first frame starts when it is enabled again.
      if (!b->enabledState_ || b->started_) continue;
      b->started_ = true;
      SyncLive(*b);
      Guard(*b, "Start", [&] { b->Start(); });
    }
  }
  queue.clear();
  spareStarts_ = std::move(queue);
}

// Each phase walks only the behaviours whose type has its hook. Hooks may add
// components (appended, not yet started) but nothing is freed before the destruction phase.
void World::RunFixedUpdate() {
  fixedUpdates_.ForEachLive([](Behaviour& b) { Guard(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
}
void World::RunUpdate() {
  updates_.ForEachLive([](Behaviour& b) { Guard(b, "Update", [&] { b.Update(); }); });
}
void World::RunLateUpdate() {
  lateUpdates_.ForEachLive([](Behaviour& b) { Guard(b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
  behaviours_.ForEach([&](Behaviour& b) {
    const GameObject& g = b.gameObject();
    if (b.awoken_ && !b.IsDestroyed() && !g.dormant_ && g.activeInHierarchy_) fn(b);
  });
}

void World::SendApplicationQuit() {
  ForEachBehaviour([](Behaviour& b) { Guard(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}
void World::SendApplicationPause(bool paused) {
  ForEachBehaviour(
      [paused](Behaviour& b) { Guard(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}
void World::SendApplicationFocus(bool focused) {
  ForEachBehaviour(
      [focused](Behaviour& b) { Guard(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

std::size_t World::BehaviourCount() const { return behaviours_.size(); }

// ---------------------------------------------------------------- holds

void World::BeginHold(Scene* target, bool prototype) { holds_.push_back(Hold{target, prototype, {}}); }

std::vector<Ref<GameObject>> World::EndHold() {
  Hold hold = std::move(holds_.back());
  holds_.pop_back();
  if (hold.prototype) return {};
  if (!holds_.empty()) {
    // Instances made while a prototype is built are part of it: they stay dormant too.
    if (holds_.back().prototype) return {};
    auto& outer = holds_.back().objects;
    outer.insert(outer.end(), hold.objects.begin(), hold.objects.end());
    return {};
  }
  return hold.objects;
}

void World::Wake(const std::vector<Ref<GameObject>>& objects) {
  NoteFindablesChanged();
  for (auto& r : objects)
    if (GameObject* g = r.Get()) g->dormant_ = false;
  for (auto& r : objects) {
    GameObject* g = r.Get();
    if (!g || g->dormant_) continue;
    for (std::size_t i = 0; i < g->components_.size() && r; ++i)
      if (auto* b = g->components_[i]->AsBehaviour()) Reconcile(*b);
  }
}

// ---------------------------------------------------------------- destruction

void World::RequestDestroy(GameObject& g) {
  if (g.pendingDestroy_ || g.IsDestroyed()) return;
  g.pendingDestroy_ = true;
  destroyObjects_.emplace_back(&g);
}

void World::RequestDestroy(Component& c) {
  if (&c == c.transform_) {  // the object's own transform
    Log::Error(fmt::format("Destroying the Transform of '{}' is not allowed; destroy the game object instead",
                           c.name()));
    return;
  }
  if (c.pendingDestroy_ || c.IsDestroyed()) return;
  c.pendingDestroy_ = true;
  destroyComponents_.emplace_back(&c);
}

void World::CollectSubtree(GameObject& g, std::vector<GameObject*>& out) const {
  if (g.destroying_) return;
  out.push_back(&g);
  for (Transform* t : g.transform_->children_) CollectSubtree(t->gameObject(), out);
}

void World::RunDeferredDestruction() {
  // Hooks may destroy more; those go in the next round of the same phase.
  // Working lists come from spares kept between frames (taken, so a nested call is safe).
  std::vector<Ref<GameObject>> objects = std::move(spareDestroyObjects_);
  std::vector<GameObject*> batch = std::move(spareBatch_);
  for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    objects.clear();
    objects.swap(destroyObjects_);
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    batch.clear();
    for (auto& r : objects)
      if (GameObject* g = r.Get()) {
        const std::size_t from = batch.size();
        CollectSubtree(*g, batch);
        for (std::size_t i = from; i < batch.size(); ++i) batch[i]->destroying_ = true;
      }
    std::vector<Component*> lone;
    for (auto& r : components)
      if (Component* c = r.Get(); c && !c->gameObject().destroying_) lone.push_back(c);
    DestroyNow(batch, lone, true);
  }
  objects.clear();
  batch.clear();
  spareDestroyObjects_ = std::move(objects);
  spareBatch_ = std::move(batch);
}

void World::DestroyNow(const std::vector<GameObject*>& batch, const std::vector<Component*>& lone,
                       bool runHooks) {
  if (batch.empty() && lone.empty()) return;
  // ---- Phase 1: every hook of the batch, while all memory is still valid.
  // Working lists come from spares kept between calls (taken, so a nested call is safe).
  std::vector<GameObject*> objects = std::move(spareObjects_);
  std::vector<Behaviour*> behaviours = std::move(spareBehaviours_);
  objects.assign(batch.begin(), batch.end());
  for (Component* c : lone) c->freeing_ = true;
  bool anyRoutines = false;
  bool anyTokens = false;
  bool anyTeardownHooks = false;
  // Marks objects [from, end) dying and lists their behaviours and extra's, noting whether any
  // has routines, a destroy token or teardown hooks.
  auto behavioursOf = [&](const std::vector<GameObject*>& objs, std::size_t from,
                          const std::vector<Component*>* extra) {
    behaviours.clear();
    anyRoutines = false;
    anyTokens = false;
    anyTeardownHooks = false;
    auto note = [&](Component* c) {
      if (auto* b = c->AsBehaviour()) {
        behaviours.push_back(b);
        anyRoutines = anyRoutines || !b->routines_.empty();
        anyTeardownHooks = anyTeardownHooks || (b->hooks_ & kHookTeardown) != 0;
      }
    };
    for (std::size_t i = from; i < objs.size(); ++i) {
      GameObject& g = *objs[i];
      g.destroying_ = true;
      anyTokens = anyTokens || g.destroyToken_ != nullptr;
      for (auto& c : g.components_) note(c.get());
    }
    if (extra != nullptr)
      for (Component* c : *extra) note(c);
  };
  // What hooks (and token callbacks) may change behind the lists: children made under dying
  // objects, components added, routines started. A pass that would find nothing new is skipped.
  std::uint64_t childrenSeen = childrenMade_;
  const std::uint64_t attachmentsBefore = attachments_;
  const std::uint64_t routinesBefore = detail::routineRunsStarted;
  std::size_t done = 0;
  int rounds = 0;
  for (; rounds < 8 && (rounds == 0 || done < objects.size()); ++rounds) {
    const std::size_t from = done;
    behavioursOf(objects, from, rounds == 0 ? &lone : nullptr);
    // With no teardown hook, token or routine among them nothing can run until the memory is
    // freed, so what the two hook passes would record (disabled, destroy hook done) is never read.
    const bool quiet = !anyTeardownHooks && !anyTokens && !anyRoutines;
    if (runHooks && !quiet) {
      for (Behaviour* b : behaviours) DisableDying(*b);
    }
    // A token asked for once the object is dying has fired already (GetCancellationTokenOnDestroy).
    if (anyTokens)
      for (std::size_t i = from; i < objects.size(); ++i)
        if (objects[i]->destroyToken_) objects[i]->destroyToken_->Cancel();
    if (runHooks && !quiet) {
      for (Behaviour* b : behaviours) {
        if (b->IsDestroyed() || !b->awoken_ || b->destroyHooked_) continue;
        b->destroyHooked_ = true;
        Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
      }
    }
    done = objects.size();
    // Children that hooks made under a dying object go with it.
    if (childrenMade_ != childrenSeen) {
      childrenSeen = childrenMade_;
      for (std::size_t i = 0; i < done; ++i)
        for (Transform* t : objects[i]->transform_->children_)
          if (!t->gameObject().destroying_) CollectSubtree(t->gameObject(), objects);
    }
  }
  for (std::size_t i = done; i < objects.size(); ++i) objects[i]->destroying_ = true;
  // Rescanned: components added by hooks to dying objects go too (they never got hooks).
  if (rounds > 1 || attachments_ != attachmentsBefore) behavioursOf(objects, 0, &lone);
  else if (detail::routineRunsStarted != routinesBefore) anyRoutines = true;
  if (anyRoutines)
    for (Behaviour* b : behaviours) StopRoutines(*b);

  // ---- Phase 2: unlink and free, nothing here runs a hook. Every step is O(1) per object or
  // component, or one pass per surviving parent, so the cost does not grow with the number of
  // live objects. Each object is unlinked and freed in one visit while its memory is in cache.
  std::vector<Transform*> pruned = std::move(sparePruned_);
  std::vector<GameObject*> deferred = std::move(spareDeferred_);
  pruned.clear();
  deferred.clear();
  // Behaviours still waiting for their first Start leave the queue while they can be read.
  if (!startQueue_.empty())
    std::erase_if(startQueue_,
                  [](Behaviour* b) { return b->IsDestroyed() || b->freeing_ || b->gameObject().destroying_; });
  auto release = [this](Component& c) {
    c.InvalidateHandles();
    if (Behaviour* b = c.AsBehaviour()) {
      behaviours_.Remove(*b);
      fixedUpdates_.Remove(*b);
      updates_.Remove(*b);
      lateUpdates_.Remove(*b);
    }
  };
  for (Component* c : lone) release(*c);
  for (Component* c : lone) {
    auto& list = c->gameObject_->components_;
    std::erase_if(list, [c](const auto& p) { return p.get() == c; });
  }
  for (GameObject* g : objects) {
    for (auto& c : g->components_) release(*c);
    g->InvalidateHandles();
    Transform& t = *g->transform_;
    // Every child dies in this batch too: none may reach back to this object once it is freed.
    for (Transform* child : t.children_) child->parent_ = nullptr;
    if (Transform* parent = t.parent_) {
      // Freed once the loop is done: a surviving parent drops its dying children in one pass
      // below, and a dying parent later in the batch (a child asked to go first) still lists
      // this one until it is freed itself.
      if (!parent->gameObject().destroying_ && !parent->pruneChildren_) {
        parent->pruneChildren_ = true;
        pruned.push_back(parent);
      }
      deferred.push_back(g);
      continue;
    }
    if (g->scene_) g->scene_->RemoveRoot(*g);
    FreeObject(*g);
  }
  for (PhaseList* list : {&behaviours_, &fixedUpdates_, &updates_, &lateUpdates_}) list->CompactIfSparse();
  for (Transform* parent : pruned) {
    std::erase_if(parent->children_, [](Transform* c) { return c->gameObject().destroying_; });
    parent->pruneChildren_ = false;
  }
  for (GameObject* g : deferred) FreeObject(*g);
  CompactObjectsIfSparse();
  objects.clear();
  behaviours.clear();
  pruned.clear();
  deferred.clear();
  spareObjects_ = std::move(objects);
  spareBehaviours_ = std::move(behaviours);
  sparePruned_ = std::move(pruned);
  spareDeferred_ = std::move(deferred);
}

void World::FreeObject(GameObject& g) {
  objects_[g.objectSlot_].reset();
  --liveObjects_;
}

void World::CompactObjectsIfSparse() {
  // Amortised O(1) per object: one pass once the holes are twice the live objects
  // (a hole costs a skipped null in a query; a pass touches every live object).
  if (objects_.size() - liveObjects_ < 2 * liveObjects_ + 64) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]) continue;
    objects_[i]->objectSlot_ = static_cast<std::uint32_t>(kept);
    if (i != kept) objects_[kept] = std::move(objects_[i]);
    ++kept;
  }
  objects_.resize(kept);
}

// ---------------------------------------------------------------- scenes

Scene& World::CreateScene(std::string name, std::string address, bool loaded) {
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  s->address_ = std::move(address);
  s->handle_ = nextSceneHandle_++;
  s->loaded_ = loaded;
  scenes_.push_back(std::move(s));
  NoteFindablesChanged();
  return *scenes_.back();
}

Scene& World::dontDestroyScene() {
  if (!dontDestroyScene_) dontDestroyScene_ = &CreateScene("DontDestroyOnLoad", "", true);
  return *dontDestroyScene_;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_)
    if (s->loaded_ && s.get() != dontDestroyScene_) out.push_back(s.get());
  if (dontDestroyScene_) out.push_back(dontDestroyScene_);
  return out;
}

void World::ReleaseScenes(const std::vector<Scene*>& scenes) {
  for (Scene* s : scenes) s->loaded_ = false;
  // Objects made by hooks during the teardown land in a dying scene; they go with it
  // in a further round, so no object outlives its scene.
  for (int round = 0; round < 8; ++round) {
    std::vector<GameObject*> batch;
    for (Scene* s : scenes) {
      auto roots = s->GetRootGameObjects();
      for (GameObject* g : roots) CollectSubtree(*g, batch);
    }
    if (batch.empty()) break;
    DestroyNow(batch, {}, round < 7);
  }
  for (Scene* s : scenes) {
    if (activeScene_ == s) activeScene_ = nullptr;
    if (bootScene_ == s) bootScene_ = nullptr;
    std::erase_if(scenes_, [s](const auto& p) { return p.get() == s; });
  }
}

void World::MoveToScene(GameObject& g, Scene& scene) {
  if (g.transform_->parent_) {
    Log::Warning(fmt::format("Only a root object can move to another scene; '{}' has a parent", g.name()));
    return;
  }
  if (g.scene_ == &scene) return;
  if (g.scene_) g.scene_->RemoveRoot(g);
  scene.AddRoot(g);
  std::vector<GameObject*> sub;
  CollectSubtree(g, sub);
  for (GameObject* s : sub) s->scene_ = &scene;
  NoteFindablesChanged();
}

void World::DontDestroyOnLoad(GameObject& g) {
  if (g.transform_->parent_) {
    Log::Warning(fmt::format("DontDestroyOnLoad only works for root objects; '{}' has a parent", g.name()));
    return;
  }
  if (!g.scene_) return;  // template prototypes are outside every scene already
  MoveToScene(g, dontDestroyScene());
}

void World::DestroyEverything(bool runHooks) {
  std::vector<GameObject*> batch;
  for (const auto& s : scenes_) {
    auto roots = s->GetRootGameObjects();
    for (GameObject* g : roots) CollectSubtree(*g, batch);
  }
  // Prototypes and other objects outside scenes.
  for (const auto& g : objects_)
    if (g && !g->destroying_ && !g->transform_->parent_ && !g->scene_) CollectSubtree(*g, batch);
  DestroyNow(batch, {}, runHooks);
  destroyObjects_.clear();
  destroyComponents_.clear();
}

bool World::Findable(const GameObject& g, bool includeInactive) const {
  if (g.IsDestroyed() || g.dormant_ || !g.scene_ || !g.scene_->loaded_) return false;
  return includeInactive || g.activeInHierarchy_;
}

void World::VisitFindable(bool includeInactive, bool (*visit)(Component&, void*), void* context) const {
  for (const auto& g : objects_) {
    if (!g || !Findable(*g, includeInactive)) continue;
    for (const auto& c : g->components())
      if (!c->IsDestroyed() && visit(*c, context)) return;
  }
}

GameObject* World::FindByName(const std::string& name, bool includeInactive) const {
  for (const auto& g : objects_)
    if (g && Findable(*g, includeInactive) && g->name() == name) return g.get();
  return nullptr;
}

}  // namespace engine
