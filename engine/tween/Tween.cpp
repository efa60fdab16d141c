#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Frame deltas add up in float steps; a tween counts as done within this of its end, so a
// 0.5 s tween is done after 30 frames of 1/60 s, not on the 31st.
constexpr double kEndTolerance = 1e-6;
constexpr int kMaxLoopsPerStep = 100;
}  // namespace

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  ease_ = ease;
  overshoot_ = overshootOrAmplitude;
  period_ = period;
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  ease_ = Ease::INTERNAL_Custom;
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
  if (!started_) delayLeft_ = delay_;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetLink(const Object& object) {
  linked_ = true;
  link_ = Ref<Object>(const_cast<Object*>(&object));
  return *this;
}

Tween& Tween::SetTarget(const Object& object) {
  target_ = Ref<Object>(const_cast<Object*>(&object));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  onKill_ = std::move(callback);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}

void Tween::Pause() { playing_ = false; }

void Tween::Play() {
  if (!killed_) playing_ = true;
}

float Tween::Duration(bool includeLoops) const {
  const float one = LoopDuration();
  if (!includeLoops) return one;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return one * static_cast<float>(loops_);
}

float Tween::EaseProgress(float t) const {
  if (ease_ == Ease::INTERNAL_Custom && curve_ && curve_->length() > 0) {
    const float span = curve_->keys().back().time;
    return curve_->Evaluate(span > 0.0f ? t * span : t);
  }
  return EvaluateEase(ease_, t, overshoot_, period_);
}

void Tween::Call(const std::function<void()>& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Tween callback threw: {}", e.what()));
  } catch (...) {
    Log::Error("Tween callback threw a non-standard exception");
  }
}

void Tween::Raise(std::function<void()>& slot) {
  if (!slot) return;
  // Run a moved-out copy: the callback may kill this tween (which clears the slot) or set
  // a new callback, and neither may destroy the function while it runs.
  std::function<void()> fn = std::move(slot);
  slot = nullptr;
  Call(fn);
  if (!slot && !killRaised_) slot = std::move(fn);
}

void Tween::Advance(double dt) {
  if (killed_ || !playing_ || parent_) return;
  if (!(dt > 0.0)) dt = 0.0;
  if (delayLeft_ > 0.0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kEndTolerance) return;
    dt = -delayLeft_;
    delayLeft_ = 0.0;
    if (dt < 0.0) dt = 0.0;
  }
  const double full = Duration(true);
  double next = position_ + dt;
  if (std::isfinite(full) && next >= full - kEndTolerance) next = full;
  GotoFull(next);
}

void Tween::GotoFull(double position) {
  if (killed_) return;
  if (!IsLinkAlive()) {
    // Inside a sequence it just stops showing; the sequence plays on.
    if (!parent_) Kill(false);
    return;
  }
  if (!started_) {
    started_ = true;
    if (!Startup()) {
      Kill(false);
      return;
    }
    Raise(onStart_);
    if (killed_) return;
  }
  const double loopLength = LoopDuration();
  const double full = Duration(true);
  const bool finite = std::isfinite(full);
  if (position < 0.0) position = 0.0;
  if (finite && position > full) position = full;
  position_ = position;

  int loop = 0;
  double local = 0.0;
  bool reachedEnd = false;
  if (loopLength <= 0.0) {
    // A zero-length tween is at its end as soon as it is reached.
    loop = finite ? loops_ - 1 : 0;
    local = 0.0;
    reachedEnd = finite;
  } else if (finite && position >= full - kEndTolerance) {
    loop = loops_ - 1;
    local = loopLength;
    reachedEnd = true;
  } else {
    loop = static_cast<int>(std::floor(position / loopLength));
    local = position - loop * loopLength;
  }

  auto mirrored = [&](double l, int index) {
    return loopType_ == LoopType::Yoyo && index % 2 == 1 ? loopLength - l : l;
  };
  // Passing into later loops: finish each loop passed, then start the next. A very short
  // loop could pass thousands in one frame: only the last few are played out.
  if (loop - lastLoop_ > kMaxLoopsPerStep) lastLoop_ = loop - kMaxLoopsPerStep;
  while (lastLoop_ < loop && !killed_) {
    ApplyLocal(static_cast<float>(mirrored(loopLength, lastLoop_)), lastLoop_);
    ++lastLoop_;
    completedLoops_ = lastLoop_;
    Raise(onStepComplete_);
    if (loopType_ == LoopType::Restart) RewindForLoop();
  }
  if (lastLoop_ > loop) {
    // Moved back (a restart or a parent sequence rewinding).
    lastLoop_ = loop;
    completedLoops_ = loop;
    RewindForLoop();
  }
  if (killed_) return;
  const float shown = loopLength <= 0.0 ? 0.0f : static_cast<float>(mirrored(local, loop));
  ApplyLocal(shown, loop);
  if (killed_) return;
  Raise(onUpdate_);
  if (reachedEnd && !complete_) {
    complete_ = true;
    completedLoops_ = finite ? loops_ : completedLoops_;
    if (loopLength > 0.0) Raise(onStepComplete_);
    Raise(onComplete_);
  } else if (!reachedEnd) {
    complete_ = false;
  }
}

void Tween::Restart() {
  if (killed_ || parent_) return;
  delayLeft_ = delay_;
  complete_ = false;
  playing_ = true;
  if (started_) GotoFull(0.0);
}

void Tween::Complete() {
  if (killed_ || parent_) return;
  if (loops_ < 0) {
    // No end to jump to: finish the loop it is in.
    const double loopLength = LoopDuration();
    const int loop = loopLength > 0.0 ? static_cast<int>(std::floor(position_ / loopLength)) : 0;
    GotoFull((loop + 1) * loopLength - kEndTolerance * 0.5);
    if (killed_) return;
    complete_ = true;
    Raise(onComplete_);
  } else {
    delayLeft_ = 0.0;
    GotoFull(Duration(true));
  }
  if (killed_) return;
  if (autoKill_) Kill(false);
  else playing_ = false;
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (parent_) {
    Log::Warning("Tween: a tween inside a sequence is killed through its sequence");
    return;
  }
  if (complete && !complete_) {
    const bool keep = autoKill_;
    autoKill_ = false;
    Complete();
    autoKill_ = keep;
    if (killed_) return;
  }
  killed_ = true;
  playing_ = false;
  OnKilled();
  RaiseAndDrop();
}

void Tween::RaiseAndDrop() {
  if (killRaised_) return;
  killRaised_ = true;
  killed_ = true;
  playing_ = false;
  auto onKill = std::move(onKill_);
  // Callbacks often hold the tween's owner or the tween itself: drop them so nothing
  // keeps the other alive.
  onComplete_ = nullptr;
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onStepComplete_ = nullptr;
  onKill_ = nullptr;
  Call(onKill);
}

}  // namespace engine
