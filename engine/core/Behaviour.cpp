/*
 * Ties a behaviour's routines, enabled state and frame hooks to the world that runs them. The
 * behaviour holds the state itself and tells the world only about real changes, so repeated calls
 * cost nothing there.
 */
#include "engine/core/Behaviour.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

Behaviour::~Behaviour() {
  // Frames of routines still owned here must not outlive the component they point into.
  auto runs = routines_.take();
  for (auto& r : runs) {
    r->owner = nullptr;
    r->Stop();
  }
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine::Current().world().OnEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy() || IsDestroyed()) {
    Log::Warning(fmt::format("Routine of {} couldn't be started because the game object '{}' is inactive",
                             TypeName(), name()));
    return {};
  }
  return detail::StartRun(std::move(routine), this, routines_.get());
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // A handle whose routine is gone, or that belongs to another behaviour, is ignored.
  if (auto r = handle.Lock(); r && r->owner == this) r->Stop();
}

void Behaviour::StopAllRoutines() { Engine::Current().world().StopRoutines(*this); }

void Behaviour::AddFrameHooks(std::uint8_t hooks) {
  // Keeps only frame hooks that are not set yet: with bits 2 and 4 asked for and 2 already set,
  // just 4 is new, so the world isn't told of a hook twice.
  const auto added = static_cast<std::uint8_t>(hooks & kHookAllFrames & ~hooks_);
  if (added == 0) return;
  hooks_ = static_cast<std::uint8_t>(hooks_ | added);
  // Not yet attached: AddComponent's attach reads the whole mask.
  if (gameObject_) Engine::Current().world().OnFrameHooksAdded(*this, added);
}

std::size_t Behaviour::RunningRoutineCount() const { return routines_.size(); }

CancellationToken Behaviour::GetCancellationTokenOnDestroy() const {
  return gameObject().GetCancellationTokenOnDestroy();
}

}  // namespace engine
