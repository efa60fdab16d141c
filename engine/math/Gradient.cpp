#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Interpolates one channel set over keys sorted by time; Value(key) reads what to blend.
template <typename Key, typename T, typename Read>
T EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Read value) {
  if (t <= keys.front().time) return value(keys.front());
  if (t >= keys.back().time) return value(keys.back());
  // First key at or after t; t lies strictly inside the key range, so it has a predecessor
  // unless it sits exactly on the first key, which the test above handled.
  const auto next =
      std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float time) { return k.time < time; });
  if (mode == GradientMode::Fixed || next->time == t) return value(*next);
  const Key& k0 = *(next - 1);
  const Key& k1 = *next;
  const float f = (t - k0.time) / (k1.time - k0.time);
  return value(k0) + (value(k1) - value(k0)) * f;
}

struct Rgb {
  float r, g, b;
  friend Rgb operator+(Rgb x, Rgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
  friend Rgb operator-(Rgb x, Rgb y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
  friend Rgb operator*(Rgb x, float f) { return {x.r * f, x.g * f, x.b * f}; }
};

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys,
                       std::span<const GradientAlphaKey> alphaKeys) {
  colorKeys_.assign(colorKeys.begin(), colorKeys.end());
  alphaKeys_.assign(alphaKeys.begin(), alphaKeys.end());
  if (colorKeys_.empty()) colorKeys_.emplace_back(Color::white, 0.0f);
  if (alphaKeys_.empty()) alphaKeys_.emplace_back(1.0f, 0.0f);
  // Keys mostly come in order (a two-colour line set on every hit): then the sort, which
  // takes a buffer from the heap, is skipped.
  const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  if (!std::is_sorted(colorKeys_.begin(), colorKeys_.end(), byTime))
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), byTime);
  if (!std::is_sorted(alphaKeys_.begin(), alphaKeys_.end(), byTime))
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), byTime);
}

Color Gradient::Evaluate(float time) const {
  const float t = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
  const Rgb rgb = EvaluateKeys<GradientColorKey, Rgb>(colorKeys_, t, mode, [](const GradientColorKey& k) {
    return Rgb{k.color.r, k.color.g, k.color.b};
  });
  const float alpha = EvaluateKeys<GradientAlphaKey, float>(
      alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
