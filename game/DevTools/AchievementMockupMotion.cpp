/*
 * Turns phase time or progress into toast positions, scales, offsets, alpha and character counts,
 * without keeping state between calls. The slide curves, CrtOpenScale and CrtClose expect p
 * already clamped by Progress, while punch, shake, flicker and typing take seconds.
 */
#include "game/DevTools/AchievementMockupMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace AchievementMockupMotion {

float RoundHalfEven(float v) { return std::nearbyint(v); }  // the default rounding mode is to even

float Progress(float time, float duration) {
  if (duration <= 0.0f) return 1.0f;
  return std::clamp(time / duration, 0.0f, 1.0f);
}

// A rest of 40 with height 100 gives 188; a rest of -40 gives 108, since |y| + y cancels.
float HiddenY(float restY, float rootHeight) { return std::fabs(restY) + restY + rootHeight + 8.0f; }

float SlideInY(float hidden, float rest, float p) {
  const float q = 1.0f - p;
  return hidden + (rest - hidden) * (1.0f - q * q * q);
}

float SlideOutY(float hidden, float rest, float p) { return rest + (hidden - rest) * p * p * p; }

float OvershootInY(float hidden, float rest, float p, float overshoot) {
  const float q = p - 1.0f;
  return hidden + (rest - hidden) * (1.0f + (overshoot + 1.0f) * q * q * q + overshoot * q * q);
}

float PunchScale(float t, float duration, float strength, float vibrato) {
  if (duration <= 0.0f || t >= duration) return 1.0f;
  const float pi = std::numbers::pi_v<float>;
  return 1.0f + (1.0f - t / duration) * strength * std::sin(2.0f * pi * vibrato * t / duration);
}

Offset Shake(float t, float duration, float strength, float frequency) {
  if (duration <= 0.0f || t >= duration) return {};
  const float a = (1.0f - t / duration) * strength;
  const float w = 2.0f * std::numbers::pi_v<float> * frequency * t;
  // The cosine makes y start at its peak: strength 6 gives (0, 3) at t = 0.
  return {RoundHalfEven(a * std::sin(w)), RoundHalfEven(0.5f * a * std::cos(1.37f * w))};
}

float CrtLineScale(float lineHeight, float bodyHeight) {
  if (bodyHeight <= 0.0f) return 1.0f;
  return std::clamp(lineHeight / bodyHeight, 0.0f, 1.0f);
}

float CrtOpenScale(float e, float p) {
  const float q = 1.0f - p;
  return e + (1.0f - e) * (1.0f - q * q * q);
}

ScaleAlpha CrtClose(float e, float p, float collapseRatio) {
  const float r = std::clamp(collapseRatio, 0.0f, 1.0f);
  // For p from 0 up, p < r implies r > 0, so the division is defined. With r = 0.6, p = 0.3 gives
  // k = 0.5 and one eighth of the collapse.
  if (p < r) {
    const float k = p / r;
    return {(e - 1.0f) * k * k * k + 1.0f, 1.0f};
  }
  // Avoids dividing by 1 - r = 0; with no time left to fade, alpha drops to 0 at the end.
  if (r >= 1.0f) return {e, p >= 1.0f ? 0.0f : 1.0f};
  return {r <= 0.0f ? 1.0f : e, 1.0f - (p - r) / (1.0f - r)};
}

float FlickerHash(std::int64_t step) {
  // splitmix64's finaliser: every input bit reaches every output bit.
  auto z = static_cast<std::uint64_t>(step) + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float CrtFlickerAlpha(float rate, float phaseTime, float minAlpha) {
  if (rate <= 0.0f) return 1.0f;
  // Alpha holds for a whole step: at rate 24, 0.1 seconds falls in step 2, which lasts until
  // 0.125.
  const auto step = static_cast<std::int64_t>(std::floor(rate * phaseTime));
  return FlickerHash(step) < 0.5f ? minAlpha : 1.0f;
}

Typed TypedCharacters(float speed, float phaseTime, int titleLength, int nameLength) {
  const auto n = static_cast<int>(std::floor(speed * phaseTime));
  // With 14 characters due and a title of 10, the title is full and the name shows 4.
  return {std::min(n, titleLength), std::min(std::max(n - titleLength, 0), nameLength)};
}

int CharacterCount(const std::string& text) {
  int n = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so "한국어" counts 3 from 9 bytes.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++n;
  return n;
}

}  // namespace AchievementMockupMotion
