#pragma once
// EffectPool: reuses one-shot particle effects (hit sparks and the like) instead of building
// a fresh instance from the template on every hit. The pool lives on a scene object
// "EffectPool" made at the first spawn of a scene and dies with that scene.
//
// Whether a template is pooled is decided once per template per scene by a strict look at
// its make-up: only transforms, particle systems and their renderers, a root system that
// ends by itself and destroys its object. Anything else is instantiated every time, after
// one warning per template per process.
//
//   GameObject* spark = EffectPool::Spawn(hitTemplate, position, Quaternion::identity());
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class PooledEffect;

class EffectPool : public engine::Behaviour {
 public:
  // One template's share of the pool.
  class Entry {
   public:
    explicit Entry(bool poolable) : isPoolable(poolable) {}
    const bool isPoolable;
    std::vector<engine::Ref<PooledEffect>> idle;  // last returned is reused first
  };

  // The effect's object, active at the position; null for a null template.
  static engine::GameObject* Spawn(const engine::Ref<engine::GameObject>& effectTemplate,
                                   engine::Vector3 position, engine::Quaternion rotation);
  // Forgets the live pool and the templates already warned about (once at process start).
  static void ResetStatics();
  static bool IsEnabled() { return true; }
  static EffectPool* Current() { return current.Get(); }

  engine::GameObject* SpawnFromPool(const engine::Ref<engine::GameObject>& effectTemplate,
                                    engine::Vector3 position, engine::Quaternion rotation);
  static std::shared_ptr<Entry> CreateEntry(const engine::GameObject& effectTemplate);
  // Why the template cannot be pooled, or nothing when it can.
  static std::optional<std::string> FindNotPoolableReason(const engine::GameObject& effectTemplate);
  void Return(PooledEffect& effect, Entry& entry);

  int IdleCount() const { return idleCount; }

 protected:
  void OnDestroy() override;

 private:
  inline static engine::Ref<EffectPool> current;
  inline static std::set<std::int64_t> warnedTemplateIds;

  std::map<std::int64_t, std::shared_ptr<Entry>> entries;  // by template instance id
  int idleCount = 0;
};
