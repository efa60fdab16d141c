#pragma once
// The easing catalogue: maps a tween's linear progress (0..1) to its eased progress.
// Unset means "use the tween's curve" where a curve is given, else the default ease.
// INTERNAL_Custom marks a tween eased by an AnimationCurve.
namespace engine {

enum class Ease {
  Unset = 0,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  INTERNAL_Custom,
};

// Eased progress for t in 0..1 (t is clamped). overshoot is the Back amount (1.70158 by
// default) or the Flash count; period the Elastic period (0: 0.3). Unset and
// INTERNAL_Custom read as linear here: the tween resolves them first.
float EvaluateEase(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);

}  // namespace engine
