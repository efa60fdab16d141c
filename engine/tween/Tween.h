#pragma once
// A running animation on a timeline: a delay, then one or more loops of its duration,
// eased, on scaled or real time. Tweener<T> (Tweener.h) moves one value from its current
// value to a target; Sequence (Sequence.h) plays other tweens and callbacks on one
// timeline. The TweenManager advances every top-level tween in the frame loop's
// Animation slot; create tweens through Tweens:: (Tweens.h), which applies the defaults.
//
// A tween linked to an object (SetLink, done by every shortcut) is killed, without
// completing, once that object is destroyed, and never touches it afterwards.
// Settings return the tween, so they chain: Tweens::Fade(img, 0, 0.2f)->SetDelay(1).OnComplete(f).
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop starts where the last one ended (value tweens)
};

class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. They take effect for the tween's whole life; set them before it starts.
  Tween& SetEase(Ease ease, float overshootOrAmplitude = 1.70158f, float period = 0.0f);
  // Progress follows the curve over its key span (a default curve runs 0..1 on 0..1).
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // loops -1: without end. 0 reads as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: real (unscaled) time, so the game's time scale does not change its speed.
  Tween& SetUpdate(bool ignoreTimeScale);
  // true: killed as soon as it completes. false: it stays, paused at its end.
  Tween& SetAutoKill(bool autoKill);
  // Killed (not completed) once the object is destroyed.
  Tween& SetLink(const Object& object);
  // The object Tweens::Kill(target) finds it by (shortcuts set their component).
  Tween& SetTarget(const Object& object);

  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);

  // Control. A tween inside a sequence is controlled through its sequence.
  void Pause();
  void Play();
  // Back to the start (values included) and playing, the delay waited again.
  void Restart();
  // Jumps to the end (the end of the current loop when it loops without end), raises
  // OnComplete, then kills it when auto-kill is on.
  void Complete();
  // Stops it for good; complete=true first jumps to the end and raises OnComplete.
  // OnKill is raised once, then every callback is dropped.
  void Kill(bool complete = false);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_; }
  bool IsComplete() const { return complete_; }
  bool IsInSequence() const { return parent_ != nullptr; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  // One loop, or all loops (infinity when they never end); the delay is not included.
  float Duration(bool includeLoops = true) const;
  // Time played since the delay, over all loops.
  double Elapsed() const { return position_; }
  int CompletedLoops() const { return completedLoops_; }
  Ref<Object> target() const { return target_; }
  bool IsLinkAlive() const { return !linked_ || link_.IsAlive(); }

 protected:
  Tween() = default;

  // Length of one loop.
  virtual float LoopDuration() const = 0;
  // Called once, when the tween is first reached after its delay: take start values.
  // False when the target is gone (the tween is killed).
  virtual bool Startup() { return true; }
  // Shows the tween at time `local` (0..LoopDuration, already mirrored for backward yoyo
  // loops) of loop `loopIndex`.
  virtual void ApplyLocal(float local, int loopIndex) = 0;
  // Between two loops of a restarting tween: put everything back at the start.
  virtual void RewindForLoop() {}
  virtual void OnKilled() {}

  // Eased progress (0..1 of a loop) with this tween's ease or curve.
  float EaseProgress(float t) const;
  void RaiseAndDrop();

 private:
  friend class Sequence;
  friend class TweenManager;
  friend class Tweens;

  // Advances by a frame's time (the manager picks scaled or real).
  void Advance(double dt);
  // Shows the tween at `position` over all its loops, raising loop and completion
  // callbacks as they are passed.
  void GotoFull(double position);
  static void Call(const std::function<void()>& fn);
  void Raise(std::function<void()>& slot);

  float delay_ = 0.0f;
  double delayLeft_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  float overshoot_ = 1.70158f;
  float period_ = 0.0f;
  std::optional<AnimationCurve> curve_;
  bool ignoreTimeScale_ = false;
  bool autoKill_ = true;
  bool linked_ = false;
  Ref<Object> link_;
  Ref<Object> target_;

  std::function<void()> onComplete_, onKill_, onStart_, onUpdate_, onStepComplete_;

  double position_ = 0.0;
  int completedLoops_ = 0;
  int lastLoop_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool killRaised_ = false;
  Sequence* parent_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
