#pragma once
// A tween of one value reached through a getter and a setter: float, Vector2, Vector3 or
// Color (anything with +, - and * float). The start value is read from the getter when
// the tween is first reached after its delay, so it starts from wherever the value is
// then; incremental loops add one full change per loop.
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Adjusts the start and end once they are known (rotations take the short way round).
  using StartupHook = std::function<void(T& start, T& end)>;

  Tweener(Getter getter, Setter setter, T endValue, float duration)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(endValue),
        duration_(duration > 0.0f ? duration : 0.0f) {}

  // Starts from this value instead of the getter's.
  Tweener& ChangeStartValue(T start) {
    start_ = start;
    hasStart_ = true;
    return *this;
  }
  Tweener& SetStartupHook(StartupHook hook) {
    hook_ = std::move(hook);
    return *this;
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  float LoopDuration() const override { return duration_; }

  bool Startup() override {
    if (!getter_ || !setter_) return false;
    if (!hasStart_) start_ = getter_();
    if (hook_) hook_(start_, end_);
    change_ = end_ - start_;
    return true;
  }

  void ApplyLocal(float local, int loopIndex) override {
    const float t = duration_ > 0.0f ? local / duration_ : 1.0f;
    const float eased = duration_ > 0.0f ? EaseProgress(t) : 1.0f;
    T value = start_ + change_ * eased;
    if (loopType() == LoopType::Incremental && loopIndex > 0)
      value = value + change_ * static_cast<float>(loopIndex);
    setter_(value);
  }

  void OnKilled() override {
    getter_ = nullptr;
    setter_ = nullptr;
    hook_ = nullptr;
  }

 private:
  Getter getter_;
  Setter setter_;
  StartupHook hook_;
  T start_{};
  T end_{};
  T change_{};
  float duration_ = 0.0f;
  bool hasStart_ = false;
};

}  // namespace engine
