/*
 * Hands out particle effects, taking idle instances first and instantiating when none is left.
 * Spawn creates the scene's pool on demand and passes to SpawnFromPool, which keeps one Entry per
 * template instance id, holding the verdict of FindNotPoolableReason and the idle list. A new
 * instance of a poolable template gets a PooledEffect tied to the pool and that entry; Return puts
 * it back on the entry's list, from which a later spawn reactivates it.
 */
#include "game/Visual/EffectPool.h"

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Log.h"
#include "game/Visual/PooledEffect.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

const char* StopActionName(ParticleSystemStopAction action) {
  switch (action) {
    case ParticleSystemStopAction::None: return "None";
    case ParticleSystemStopAction::Disable: return "Disable";
    case ParticleSystemStopAction::Destroy: return "Destroy";
    case ParticleSystemStopAction::Callback: return "Callback";
  }
  return "Unknown";
}

bool IsResettable(const engine::Component& c) {
  return dynamic_cast<const engine::Transform*>(&c) || dynamic_cast<const ParticleSystem*>(&c) ||
         dynamic_cast<const engine::ParticleSystemRenderer*>(&c);
}

// First component of the subtree (inactive objects included) that a reset cannot cover.
std::optional<std::string> FindForeignComponent(const GameObject& go) {
  for (const auto& c : go.components()) {
    if (c->IsDestroyed() || IsResettable(*c)) continue;
    return fmt::format("'{}' has a {}; only transforms, particle systems and particle renderers can be reset",
                       engine::NameOf(go), c->TypeName());
  }
  for (engine::Transform* child : engine::TransformOf(go).children())
    if (auto reason = FindForeignComponent(child->gameObject())) return reason;
  return std::nullopt;
}

}  // namespace

GameObject* EffectPool::Spawn(const Ref<GameObject>& effectTemplate, Vector3 position, Quaternion rotation) {
  if (!effectTemplate) return nullptr;
  // True at the first spawn and again once the previous pool has been destroyed, so a new host is
  // made then.
  if (!current) {
    GameObject& host = engine::CreateObject("EffectPool");
    current = &engine::AddComponentTo<EffectPool>(host);
  }
  return current->SpawnFromPool(effectTemplate, position, rotation);
}

void EffectPool::ResetStatics() {
  current = nullptr;
  warnedTemplateIds.clear();
}

GameObject* EffectPool::SpawnFromPool(const Ref<GameObject>& effectTemplate, Vector3 position,
                                      Quaternion rotation) {
  if (!effectTemplate) return nullptr;
  // An empty slot means this pool has not judged the template yet; the verdict then stands for the
  // pool's life.
  std::shared_ptr<Entry>& slot = entries[effectTemplate->GetInstanceID()];
  if (!slot) slot = CreateEntry(*effectTemplate);
  // The copy shares ownership, so the entry outlives anything the calls below do to the map.
  const std::shared_ptr<Entry> entry = slot;
  if (!entry->isPoolable) return engine::Instantiate(effectTemplate, position, rotation);

  while (!entry->idle.empty()) {
    Ref<PooledEffect> effect = entry->idle.back();
    // Popped before the check, so a dead reference is dropped for good and idleCount keeps
    // matching the list sizes.
    entry->idle.pop_back();
    --idleCount;
    if (!effect || engine::IsPendingDestroy(effect->gameObject()))
      continue;  // destroyed from outside meanwhile
    effect->ActivateFromPool(position, rotation);
    return &effect->gameObject();
  }

  GameObject* made = engine::Instantiate(effectTemplate, position, rotation);
  if (!made) return nullptr;
  // Added to the instance and not to the template, which FindForeignComponent would then reject.
  engine::AddComponentTo<PooledEffect>(*made).AttachToPool(*this, entry);
  return made;
}

std::shared_ptr<EffectPool::Entry> EffectPool::CreateEntry(const GameObject& effectTemplate) {
  const std::optional<std::string> reason = FindNotPoolableReason(effectTemplate);
  // insert reports false for an id already present, so a second scene that judges the template
  // again stays silent.
  if (reason && warnedTemplateIds.insert(effectTemplate.GetInstanceID()).second) {
    engine::Log::Warning(fmt::format("[EffectPool] '{}' is not pooled and is instantiated on every spawn: {}",
                                     engine::NameOf(effectTemplate), *reason));
  }
  return std::make_shared<Entry>(!reason);
}

std::optional<std::string> EffectPool::FindNotPoolableReason(const GameObject& effectTemplate) {
  // The checks stop at the first failure, so the warning names one reason even when several apply.
  if (!engine::ActiveSelf(effectTemplate))
    return "the root object is inactive, so a new instance would not play";
  const ParticleSystem* root = engine::FindComponent<ParticleSystem>(effectTemplate);
  if (!root) return "the root has no particle system, so there is no way to tell when the effect ends";
  if (root->main.stopAction != ParticleSystemStopAction::Destroy)
    return fmt::format("the root system's stop action is {}, not Destroy; only Destroy templates are reused",
                       StopActionName(root->main.stopAction));
  if (root->main.loop) return "the root system loops, so it never ends by itself";
  if (!root->main.playOnAwake) return "the root system does not play on creation";
  // A missing script cannot occur here: every component is a compiled type.
  if (auto foreign = FindForeignComponent(effectTemplate)) return foreign;
  for (const ParticleSystem* ps : engine::FindComponentsInChildren<ParticleSystem>(effectTemplate, true)) {
    const std::string& name = ps->name();
    // The root is exempt here because Destroy was required of it above; the sub-emitter and lights
    // checks below make no such exception.
    if (ps != root && ps->main.stopAction != ParticleSystemStopAction::None)
      return fmt::format("the child system '{}' has the stop action {}; children must use None", name,
                         StopActionName(ps->main.stopAction));
    if (ps->subEmitters.enabled) return fmt::format("the system '{}' has sub-emitters enabled", name);
    if (ps->lights.enabled) return fmt::format("the system '{}' has its lights module enabled", name);
  }
  return std::nullopt;
}

void EffectPool::Return(PooledEffect& effect, Entry& entry) {
  // Appended at the end, where SpawnFromPool takes from; an effect must be returned once per use,
  // since duplicates are not detected here.
  entry.idle.emplace_back(effect);
  ++idleCount;
}

void EffectPool::OnDestroy() {
  // Clears the static only while it names this pool, so a newer pool stays registered.
  if (current.Get() == this) current = nullptr;
}
