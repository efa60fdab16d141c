/*
 * Keeps one list of top-level tweens and moves it on once a frame from the engine's Animation
 * slot. Tweens enter through Add, Update walks the list by index, and its closing sweep drops
 * those that were killed or taken into a sequence. The calls by target work on a copy, because
 * callbacks may change the list under them, and the updating_ flag holds back their own sweep
 * while Update is walking.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"

namespace engine {
namespace {

// Every engine, as it starts, gets an empty manager advanced in its Animation slot.
const bool kRegistered = RuntimeInitialize::Register(InitializePhase::StaticReset, "TweenManager", [] {
  // The manager is a static that outlives an engine, so what an earlier engine left behind is
  // dropped here.
  TweenManager::instance().Reset();
  Engine::Current().AddSlotHook(FrameSlot::Animation, [] {
    TweenManager::instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
  });
});

// A tween on a component also matches that component's GameObject, but a tween on the GameObject
// does not match its components. One whose target is unset or gone matches nothing.
bool Targets(const Tween& tween, const Object& object) {
  Object* target = tween.target().Get();
  if (!target) return false;
  if (target == &object) return true;
  auto* component = dynamic_cast<Component*>(target);
  return component && static_cast<const Object*>(&component->gameObject()) == &object;
}

}  // namespace

TweenManager& TweenManager::instance() {
  (void)kRegistered;
  static TweenManager manager;
  return manager;
}

// Add a tween once: duplicates are not looked for, and a tween listed twice would advance twice a
// frame.
void TweenManager::Add(const TweenPtr& tween) {
  if (tween) tweens_.push_back(tween);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  updating_ = true;
  // Tweens added by callbacks land beyond this count. Indexing is needed because their push_back
  // may move the storage.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Hold it: its callbacks may kill it and drop the last other reference.
    TweenPtr tween = tweens_[i];
    if (!tween->IsActive() || tween->IsInSequence()) continue;
    // Tested before the playing check, so a paused tween on a destroyed object leaves too.
    if (!tween->IsLinkAlive()) {
      tween->Kill(false);
      continue;
    }
    if (!tween->IsPlaying()) continue;
    tween->Advance(tween->ignoresTimeScale() ? unscaledDelta : scaledDelta);
    // State is read again because callbacks in Advance may have killed or restarted it.
    if (tween->IsActive() && tween->IsComplete() && tween->autoKill_) tween->Kill(false);
    else if (tween->IsActive() && tween->IsComplete()) tween->Pause();
  }
  updating_ = false;
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->IsInSequence(); });
}

int TweenManager::Kill(const Object& target, bool complete) {
  int n = 0;
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (!t->IsActive() || t->IsInSequence() || !Targets(*t, target)) continue;
    t->Kill(complete);
    ++n;
  }
  // Erasing during Update would shift its indices: with four tweens, removing entry 0 at i = 2
  // skips one tween and then reads past the end.
  if (!updating_) std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive(); });
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (!t->IsActive() || t->IsInSequence()) continue;
    t->Kill(complete);
    ++n;
  }
  if (!updating_) std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive(); });
  return n;
}

int TweenManager::Complete(const Object& target) {
  int n = 0;
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (!t->IsActive() || t->IsInSequence() || !Targets(*t, target)) continue;
    t->Complete();
    ++n;
  }
  // Tweens that auto-killed stay listed until the next sweep.
  return n;
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t n = 0;
  for (const auto& t : tweens_)
    if (t->IsActive() && !t->IsInSequence()) ++n;
  return n;
}

bool TweenManager::IsTweening(const Object& target) const {
  for (const auto& t : tweens_)
    if (t->IsActive() && !t->IsInSequence() && Targets(*t, target)) return true;
  return false;
}

void TweenManager::Reset() {
  // Only references are dropped: a tween held elsewhere still reads as active but no longer
  // advances.
  tweens_.clear();
  defaults = TweenDefaults{};
}

}  // namespace engine
