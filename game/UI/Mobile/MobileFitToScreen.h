#pragma once
// Shrinks a panel uniformly about its pivot on phones until its visible content fits the
// safe area minus a margin, never below an on-screen scale floor; chosen descendants keep
// their on-screen size (a full-screen dimmer stays full screen). Re-measures for a while
// after enabling and after every change of the canvas, the safe area or the UI scale.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"

class MobileFitToScreen : public engine::Behaviour {
 public:
  static constexpr float MIN_FIT_FACTOR = 0.1f;
  static constexpr float SCALE_EPSILON = 0.001f;
  static constexpr float SCALE_WRITE_TOLERANCE = 1e-4f;
  static constexpr int OVERWRITE_GIVE_UP = 3;
  enum WarnFlag : std::uint32_t {
    NoCanvas = 1, WorldSpace = 2, AtFloor = 4, PivotOutside = 8, NoArea = 16, GaveUp = 32, KeepNotChild = 64,
    KeepEmpty = 128,
  };

  float fitMargin = 64;
  float fitMinEffectiveScale = 1;
  bool fitInsideSafeArea = true;
  float settleTime = 1.5f;
  std::vector<engine::Ref<engine::RectTransform>> keepScreenSize;

  float factor() const { return _factor; }
  std::uint32_t warned() const { return _warned; }
  // Starts fitting over (the component's own hooks call it).
  void Begin();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnTransformParentChanged() override;

 private:
  void Stop();
  void FitOnce(engine::Canvas& canvas);
  void ApplyFactor(float f);
  void RevertAll();
  void RecordKeepTargets();
  bool KeepListChanged() const;
  void Warn(WarnFlag flag, const std::string& text);

  engine::Ref<engine::Canvas> _canvas;
  bool _running = false;
  bool _gaveUp = false;
  int _overwrittenStreak = 0;
  bool _modified = false;
  engine::Vector3 _originalScale{1, 1, 1};
  engine::Vector3 _appliedScale{1, 1, 1};
  float _factor = 1;
  bool _measuring = false;
  double _settleUntil = 0;
  bool _envValid = false;
  float _envUnit = 1;
  engine::Vector2 _envCanvasSize;
  engine::Rect _envFitRect;
  float _envMargin = 0, _envMinEffective = 0;
  bool _envSafeArea = true;
  std::vector<engine::Ref<engine::RectTransform>> _keepTargets;
  std::vector<engine::Vector3> _keepOriginal, _keepApplied;
  std::vector<bool> _keepModified;
  std::uint32_t _warned = 0;
};
