/*
 * Turns linear progress from 0 to 1 into eased progress, using plain functions that keep no state.
 * EvaluateEase clamps its input first and then picks a formula, handing the bounce, elastic and
 * flash families to helpers. Most in-out curves join two half-size pieces that meet at t = 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, the later three shifted to their own low points. At t = 1 /
// 2.75 the first gives 1 and the second gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1, so the value
// does not jump.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float period, bool in) {
  // The power of two only shrinks to about 0.001 at the quiet end, so both ends are returned
  // exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float p = period > 0.0f ? period : 0.3f;
  // A quarter-period shift puts the sine at -1 where the swing is largest: the out form starts at
  // -1 + 1 = 0 and the in form ends at 1.
  const float s = p / 4.0f;
  if (in) {
    const float u = t - 1.0f;
    return -(std::pow(2.0f, 10.0f * u) * std::sin((u - s) * kTwoPi / p));
  }
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// Flashes: the value swings between 0 and a rising envelope `count` times (a triangle
// wave), ending on 1. The envelope weights the swings towards the start or the end.
float Flash(float t, float count, int mode) {
  // An even count would bring the wave back to 0 here, so the end value is returned outright.
  if (t >= 1.0f) return 1.0f;
  const float n = count >= 1.0f ? std::round(count) : 1.0f;
  const float phase = t * n;
  const float whole = std::floor(phase);
  const float frac = phase - whole;
  // Odd swings run downwards: with n = 2 and t = 0.75 the phase is 1.5, the wave 0.5, and mode 0
  // returns 0.375.
  const float wave = static_cast<long>(whole) % 2 == 0 ? frac : 1.0f - frac;
  float reach = t;
  if (mode == 1) reach = t * t;
  if (mode == 2) reach = 1.0f - (1.0f - t) * (1.0f - t);
  if (mode == 3) reach = t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  return wave * reach;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  // Written as a negated test so that NaN also becomes 0.
  if (!(t > 0.0f)) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  switch (ease) {
    case Ease::Unset:
    case Ease::INTERNAL_Custom:
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      // u runs from -1 to 0 over the second half, giving 0.5 at the middle and 1 at the end.
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      const float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8.0f * t * t * t * t;
      const float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      const float u = t - 1.0f;
      return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16.0f * t * t * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                      : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    // The clamp above keeps the root's argument from going negative, which would give NaN.
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
      const float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InElastic: return Elastic(t, period, true);
    case Ease::OutElastic: return Elastic(t, period, false);
    case Ease::InOutElastic:
      return t < 0.5f ? 0.5f * Elastic(2.0f * t, period, true)
                      : 0.5f + 0.5f * Elastic(2.0f * t - 1.0f, period, false);
    // Dips below 0 before rising: the default overshoot gives about -0.088 at t = 0.5.
    case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
      }
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    // The flash cases read overshoot as the count, so the default 1.70158 rounds to 2 swings.
    case Ease::Flash: return Flash(t, overshoot, 0);
    case Ease::InFlash: return Flash(t, overshoot, 1);
    case Ease::OutFlash: return Flash(t, overshoot, 2);
    case Ease::InOutFlash: return Flash(t, overshoot, 3);
  }
  return t;
}

}  // namespace engine
