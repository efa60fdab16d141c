#pragma once
// A curve of Hermite keyframes (time, value, in- and out-tangent). Evaluation holds the
// first and last values outside the key range; a segment with an infinite tangent on
// either end is a step that holds its start value.
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (stable, so equal times keep their given order).
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::span<const Keyframe> keys);

  // A straight line: both tangents are the slope. One key when the times coincide.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Smooth start and end: zero tangents.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 with no keys; the only key's value with one.
  float Evaluate(float time) const;

  // Inserts the key in time order; -1 (and nothing added) when a key already has its time.
  int AddKey(const Keyframe& key);
  void RemoveKey(int index);
  // Replaces the key and re-sorts; returns its new index (-1 for a bad index).
  int MoveKey(int index, const Keyframe& key);

  const std::vector<Keyframe>& keys() const { return keys_; }
  void set_keys(std::span<const Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};

}  // namespace engine
