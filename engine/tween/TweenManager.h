#pragma once
// Owns and advances every top-level tween of the running engine, once a frame in the
// Animation slot (FrameLoop.h), by the scaled or the real frame delta as each tween
// asks. Tweens started during the update wait for the next frame. A fresh engine starts
// with no tweens. Main thread only.
#include <cstddef>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Settings every new tween starts with; written once, at start-up, if at all.
struct TweenDefaults {
  Ease ease = Ease::OutQuad;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  LoopType loopType = LoopType::Restart;
};

class TweenManager {
 public:
  static TweenManager& instance();

  TweenDefaults defaults;

  // Takes a new tween into the update (Tweens:: does this).
  void Add(const TweenPtr& tween);
  // One update: every playing tween moves on by its delta; killed ones leave.
  void Update(float scaledDelta, float unscaledDelta);

  // Kills the tweens whose target is this object or a component of it. Returns how many.
  int Kill(const Object& target, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const Object& target);
  // Live top-level tweens (sequences count once).
  std::size_t ActiveCount() const;
  bool IsTweening(const Object& target) const;

  // Drops everything without callbacks (a new engine starts clean).
  void Reset();

 private:
  std::vector<TweenPtr> tweens_;
  bool updating_ = false;
};

}  // namespace engine
