#pragma once
// Owns every game object and scene and drives the lifecycle hooks. FrameLoop.h gives
// the order in which the Engine calls the phase functions below.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameObject& CreateObject(std::string name, Transform* parent, bool rectTransform = false);
  RectTransform& ReplaceWithRectTransform(GameObject& g);

  // --- Deferred destruction ---
  void RequestDestroy(GameObject& object);
  void RequestDestroy(Component& component);
  // Two phases: every disable/destroy hook of the batch runs first, then memory is freed.
  void RunDeferredDestruction();

  // --- Phases ---
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void SendApplicationQuit();
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // --- Held construction (scene builds, template instances and prototypes) ---
  // Objects made while a hold is open get no hooks until Wake(); objects made under a
  // prototype hold stay dormant for good. Holds nest: an inner hold's objects wake with the outer.
  void BeginHold(Scene* target, bool prototype);
  std::vector<Ref<GameObject>> EndHold();
  void Wake(const std::vector<Ref<GameObject>>& objects);
  bool Holding() const { return !holds_.empty(); }
  // Where a new root object lands: the scene being built while a hold is open (none
  // for a prototype), else the active scene.
  Scene* creationScene() const { return holds_.empty() ? activeScene_ : holds_.back().scene; }

  // --- Scenes ---
  Scene& CreateScene(std::string name, std::string address, bool loaded);
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* scene) { activeScene_ = scene; }
  Scene* bootScene() const { return bootScene_; }
  Scene& dontDestroyScene();
  Scene* persistentSceneIfAny() const { return dontDestroyScene_; }
  // Loaded scenes in load order; the persistent scene last when it exists.
  std::vector<Scene*> LoadedScenes() const;
  // Releases whole scenes in one two-phase batch (persistent objects are elsewhere).
  void ReleaseScenes(const std::vector<Scene*>& scenes);
  void MoveToScene(GameObject& root, Scene& scene);
  void DontDestroyOnLoad(GameObject& object);
  // Tears everything down: with hooks for a quit, silently when the engine just goes away.
  void DestroyEverything(bool runHooks);

  // --- Queries over the loaded scenes, in creation order ---
  template <class T>
  std::vector<T*> FindObjectsByType(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitFindable(
        includeInactive,
        [](Component& c, void* list) {
          if (auto* t = dynamic_cast<T*>(&c)) static_cast<std::vector<T*>*>(list)->push_back(t);
          return false;
        },
        &out);
    return out;
  }
  template <class T>
  T* FindFirstObjectByType(bool includeInactive = false) const {
    T* found = nullptr;
    VisitFindable(
        includeInactive,
        [](Component& c, void* first) {
          auto* t = dynamic_cast<T*>(&c);
          if (t) *static_cast<T**>(first) = t;
          return t != nullptr;
        },
        &found);
    return found;
  }
  // Calls visit(component, context) on every live component of the findable objects, in
  // creation order, until it returns true. The lookups above are built on it.
  void VisitFindable(bool includeInactive, bool (*visit)(Component&, void*), void* context) const;
  GameObject* FindByName(const std::string& name, bool includeInactive = false) const;
  // Changes whenever a component may have become findable (added, activated, woken, moved
  // into a loaded scene); removals leave it alone. Unique across worlds, so a search that
  // found nothing stays valid while the number is unchanged.
  std::uint64_t FindableGeneration() const { return findableGeneration_; }
  std::size_t ObjectCount() const { return liveObjects_; }
  std::size_t BehaviourCount() const;
  // Destructions asked for and not yet carried out (the end of the frame carries them out).
  const std::vector<Ref<GameObject>>& PendingObjectDestroys() const { return destroyObjects_; }
  const std::vector<Ref<Component>>& PendingComponentDestroys() const { return destroyComponents_; }

  // Lifecycle plumbing used by GameObject, Behaviour and Transform.
  void OnComponentAttached(Component& component);
  void OnEnabledChanged(Behaviour& behaviour);
  // Enters the behaviour in the phase lists of `hooks`, visited from the next walk over
  // them when it is started and enabled.
  void OnFrameHooksAdded(Behaviour& behaviour, std::uint8_t hooks);
  void OnHierarchyChanged(GameObject& subtreeRoot);
  // Tells the moved subtree and both parents (either may be null) about a re-parenting.
  void SendParentChanged(GameObject& moved, GameObject* oldParent, GameObject* newParent);
  void StopRoutines(Behaviour& behaviour);

  // Calls one hook with the per-callback guard: a throw is logged, never propagated.
  template <class Call>
  static void Guard(Behaviour& b, const char* hook, Call&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      LogHookThrow(b, hook, e.what());
    } catch (...) {
      LogHookThrow(b, hook, nullptr);
    }
  }

 private:
  static void LogHookThrow(Behaviour& b, const char* hook, const char* what);
  bool Findable(const GameObject& g, bool includeInactive) const;
  void Reconcile(Behaviour& b);
  void DisableDying(Behaviour& b);
  // Copies "started and enabled" into the phase lists.
  void SyncLive(Behaviour& b);
  void FreeObject(GameObject& g);
  void CompactObjectsIfSparse();
  void ReconcileSubtree(GameObject& g);
  void UpdateHierarchyFlags(GameObject& g);
  void CollectSubtree(GameObject& g, std::vector<GameObject*>& out) const;
  void DestroyNow(const std::vector<GameObject*>& objects, const std::vector<Component*>& components,
                  bool runHooks);
  void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);
  void NoteFindablesChanged();

  struct Hold {
    Scene* scene = nullptr;
    bool prototype = false;
    std::vector<Ref<GameObject>> objects;
  };

  // In creation order; a freed object leaves a null hole until the list is compacted.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::size_t liveObjects_ = 0;
  std::int64_t nextSequence_ = 1;
  PhaseList behaviours_{0};  // every behaviour, for the application notifications
  PhaseList fixedUpdates_{1};
  PhaseList updates_{2};
  PhaseList lateUpdates_{3};
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> spareStarts_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<GameObject>> spareDestroyObjects_;
  std::vector<GameObject*> spareBatch_;
  std::vector<GameObject*> spareObjects_;
  std::vector<Behaviour*> spareBehaviours_;
  std::vector<Transform*> sparePruned_;
  std::vector<GameObject*> spareDeferred_;
  // Stacks of the hierarchy walks, shared by nested calls (each pops what it pushed).
  std::vector<Ref<GameObject>> subtreeStack_;
  std::vector<Ref<GameObject>> deactivatedStack_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Hold> holds_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* bootScene_ = nullptr;
  Scene* dontDestroyScene_ = nullptr;
  int nextSceneHandle_ = 1;
  std::uint64_t findableGeneration_ = 0;
  // Counted so a teardown can tell its hooks made no child and attached no component.
  std::uint64_t childrenMade_ = 0;
  std::uint64_t attachments_ = 0;
};

}  // namespace engine
