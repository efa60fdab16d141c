/*
 * Adds up game time in Update and instantiates the template at this object's position and rotation
 * when the interval is reached; without a template, Start logs an error and disables the
 * component.
 */
#include "game/Visual/PeriodicEffectSpawner.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace REZAL {

void PeriodicEffectSpawner::Start() {
  if (!templateToSpawn) {
    engine::Log::Error("[PeriodicEffectSpawner] no template to spawn is set (" + name() + ")");
    SetEnabled(false);
  }
}

void PeriodicEffectSpawner::Update() {
  if (!playOnCreate || !templateToSpawn) return;
  timer += engine::Time::deltaTime();
  if (timer >= spawnInterval) {
    engine::Instantiate(templateToSpawn, transform().position(), transform().rotation(), &transform());
    // Subtracting keeps the overshoot: 1.03 at an interval of 1 leaves 0.03, so the rhythm does
    // not drift.
    timer -= spawnInterval;
  }
}

}  // namespace REZAL
