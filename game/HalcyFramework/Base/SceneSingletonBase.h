#pragma once
// What SceneSingleton<T> and ExistSceneSingleton<T> share: per-type statics, the
// search of the loaded scenes with the repair of duplicates, SetDontDestroy and the
// destruction binding. CreateOnDemand picks the kind.
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/core/AddComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "game/HalcyFramework/Base/SingletonLog.h"

template <class T, bool CreateOnDemand>
class SceneSingletonBase : public engine::Behaviour {
 public:
  // Recorded by SetDontDestroy on the component it is called on.
  bool isDontDestroy = false;

  // The live instance, or nothing. A destroyed instance counts as none: the next
  // read searches the loaded scenes again.
  static T* instance() {
    RegisterReset();
    if (applicationIsQuitting) {
      SingletonLog::WarnQuitting(typeid(T));
      return nullptr;
    }
    std::lock_guard lock(_lock);
    if (!_instance) {
      engine::World& world = engine::Engine::Current().world();
      // Nothing that could be found was added since the last search came back empty:
      // the answer is the same, without walking the scenes again.
      if (_missGeneration == world.FindableGeneration()) {
        SingletonLog::InfoNotExist();
        return nullptr;
      }
      auto all = world.FindObjectsByType<T>();
      _instance = all.empty() ? nullptr : all.front();
      if (all.size() > 1) {
        SingletonLog::ErrorDuplicates();
        for (T* other : all)
          if (other != _instance.Get()) engine::Destroy(&other->gameObject());
      } else if (!_instance) {
        if constexpr (CreateOnDemand) {
          const std::string name = "(singleton) " + SingletonLog::FullName(typeid(T));
          _instance = &engine::AddComponentTo<T>(world.CreateObject(name, nullptr));
          SingletonLog::InfoCreated(typeid(T), name + " (GameObject)");
        } else {
          _missGeneration = world.FindableGeneration();
          SingletonLog::InfoNotExist();
        }
      } else {
        SingletonLog::InfoUsing(_instance->name());
      }
    }
    return _instance.Get();
  }

  static bool ApplicationIsQuitting() { return applicationIsQuitting; }

  void DontDestroyOnLoad() { SetDontDestroy(true); }

  void SetDontDestroy(bool b) {
    if (!_instance) _instance = GetComponent<T>();
    if (!_instance) return;
    engine::World& world = engine::Engine::Current().world();
    if (b && !isDontDestroy) {
      world.DontDestroyOnLoad(_instance->gameObject());
    } else if (!b && isDontDestroy) {
      if (engine::Scene* active = world.activeScene()) world.MoveToScene(_instance->gameObject(), *active);
    }
    isDontDestroy = b;
  }

  virtual void OnOnApplicationQuit() {}
  virtual void OnOnDestroy() {}

 protected:
  SceneSingletonBase() { RegisterReset(); }

  // Stores this object's own T when no live instance is stored.
  void CreateInstance() {
    if (!_instance) _instance = GetComponent<T>();
  }

  void OnDestroy() final {
    if (!applicationIsQuitting) {
      OnOnDestroy();  // the stored handle stays; it now reads as no instance
    } else {
      _instance.Reset();
    }
  }

  inline static bool applicationIsQuitting = false;

 private:
  // Each engine start begins with no instance and no quitting flag for this type.
  static void RegisterReset() {
    static const bool registered = engine::RuntimeInitialize::Register(
        engine::InitializePhase::StaticReset, "scene singleton " + engine::DemangledName(typeid(T)), [] {
          _instance.Reset();
          _missGeneration = 0;
          applicationIsQuitting = false;
        });
    (void)registered;
  }

  inline static std::recursive_mutex _lock;
  inline static engine::Ref<T> _instance;
  // The world's findable generation at the last search that found nothing (0: none).
  inline static std::uint64_t _missGeneration = 0;
};
