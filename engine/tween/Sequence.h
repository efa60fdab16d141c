#pragma once
// A timeline of tweens and callbacks played as one tween. Append puts a tween after
// everything so far, Join at the start of the last one added, Insert at a given time;
// AppendInterval adds an empty gap; callbacks fire as the timeline passes their time,
// in either direction. A child's delay shifts its place on the timeline. A tween in a
// sequence is no longer advanced on its own; children that loop without end play once.
// Sequences ease linearly unless told otherwise.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();

  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float atPosition, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atPosition, std::function<void()> callback);

  std::size_t childCount() const { return children_.size(); }

 protected:
  float LoopDuration() const override { return duration_; }
  void ApplyLocal(float local, int loopIndex) override;
  void RewindForLoop() override;
  void OnKilled() override;

 private:
  struct Child {
    float at = 0.0f;
    TweenPtr tween;  // null for a callback
    std::function<void()> callback;
  };
  bool Adopt(const TweenPtr& tween);
  void Place(float at, const TweenPtr& tween);

  std::vector<Child> children_;
  float duration_ = 0.0f;
  float lastStart_ = 0.0f;
  double shown_ = -1.0;  // timeline time last shown; -1 before the start
};

}  // namespace engine
