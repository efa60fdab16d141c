/*
 * Stores keyframes in time order and blends between neighbours with cubic Hermite segments. The
 * constructors and set_keys sort the list, while AddKey and MoveKey insert at the place a binary
 * search finds. Evaluate depends on that order for its own search, so code that changes keys_ must
 * keep it.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) : keys_(keys.begin(), keys.end()) { Sort(); }

void AnimationCurve::set_keys(std::span<const Keyframe> keys) {
  keys_.assign(keys.begin(), keys.end());
  Sort();
}

void AnimationCurve::Sort() {
  // Times must not be NaN, which would break the ordering that the sort and the searches need.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero in the slope.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  // The slope goes on the two sides that face the segment. The outer tangents are not read,
  // because Evaluate holds the end values there.
  return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, slope),
                        Keyframe(timeEnd, valueEnd, slope, 0.0f)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  // The negated test also sends NaN to the first value.
  if (keys_.size() == 1 || !(time > first.time)) return first.value;
  // With the test above, this leaves time strictly between the first and last keys, so the search
  // below finds a key that is neither begin() nor end() and both dereferences are valid.
  if (time >= last.time) return last.value;

  // The segment [k0, k1) that holds time: k1 is the first key later than time.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;

  const float m0 = k0.outTangent;
  const float m1 = k1.inTangent;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

  const float dt = k1.time - k0.time;  // > 0: k0.time <= time < k1.time
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Cubic Hermite basis; tangents are per unit time, so they scale with the segment length.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // For keys (0, 0) and (2, 10) with slope 5, time 1 gives s = 0.5 and weights 0.5, 0.125, 0.5 and
  // -0.125: 0 + 1.25 + 5 - 1.25 = 5, on the straight line.
  return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto pos = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                    [](const Keyframe& k, float t) { return k.time < t; });
  if (pos != keys_.end() && pos->time == key.time) return -1;
  const auto index = pos - keys_.begin();  // before the insert, which may reallocate
  keys_.insert(pos, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  // A bad index is ignored. After a removal the later keys move down by one.
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  // Removed first, so the returned index counts without the old key: in times 0, 1, 2, moving key
  // 0 to 1.5 returns 1. The key passed in must not be an element of this curve, as the erase
  // shifts those.
  keys_.erase(keys_.begin() + index);
  // Goes after keys of equal time, so unlike AddKey this accepts a duplicate time.
  const auto pos = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                    [](float t, const Keyframe& k) { return t < k.time; });
  const auto newIndex = pos - keys_.begin();
  keys_.insert(pos, key);
  return static_cast<int>(newIndex);
}

}  // namespace engine
