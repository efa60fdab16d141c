#pragma once
// What the scene's tween components share: the settings of the one tween they run, the
// automatic play rules at the first frame, at enable and at disable, and Stop/OnComplete.
// A plain engine component, not a framework behaviour: the pause does not stop it.
//
//   startPlay  enableReplay  result
//   false      true          plays from the start at every enable, back to the start at every disable
//   true       false         plays once, at the first frame
//   false      false         never plays by itself
//   true       true          never plays by itself; back to the start at every disable
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"

class TweenComponent : public engine::Behaviour {
 public:
  bool startPlay = false;
  bool enableReplay = true;
  bool isLoop = false;
  engine::LoopType loopType = engine::LoopType::Restart;
  // Unset: ease by animationCurve.
  engine::Ease ease = engine::Ease::Unset;
  engine::AnimationCurve animationCurve{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
  float duration = 1.0f;
  float delay = 0.0f;
  bool ignoreTimeScale = false;
  engine::Event<> onComplete;
  // The tween of a single-target member; the tweens of a per-graphic member.
  engine::TweenPtr tweener;
  std::vector<engine::TweenPtr> tweenerArray;

  // Animates towards end (false) or start (true) from the current value.
  virtual void Play(bool isReverse) { (void)isReverse; }
  virtual void ResetToStart() {}
  virtual void ResetToEnd() {}

  // Kills the running tweens without completing them: the property stays where it is.
  void Stop();
  // Raises onComplete.
  void OnComplete();

 protected:
  TweenComponent() = default;

  // The common steps of every Play after the member made its tween: time base, delay,
  // auto-kill, ease or curve, loops, and (raiseComplete) onComplete at its end.
  void Configure(engine::Tween& tween, bool raiseComplete);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
