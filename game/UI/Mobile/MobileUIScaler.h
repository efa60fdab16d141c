#pragma once
// MobileUIScaler: the one persistent component that enlarges the whole UI on phones by the
// chosen size preset. It divides the reference resolution of every root canvas's scaler by
// the preset's UI scale, raises UI text below the preset's minimum font size and widens
// the pressable area of small controls to the minimum touch size (never past half the gap
// to a neighbour in the same group). Its second half fits open popups into the safe area
// (MobileUIScalerPopups.cpp). Every value it writes is remembered with the value it found
// and written back when the change is no longer wanted, but only while the live value is
// still its own; a foreign write becomes the new found value. Does nothing off phones.
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/ImmediateOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class MobileFitBounds;

struct SizePreset {
  std::string name = "Preset";
  float uiScale = 1;
  float minFontSize = 0;
  float minTouchSize = 0;
};

class MobileUIScaler : public engine::Behaviour {
 public:
  static constexpr float MIN_UI_SCALE = 0.1f;
  static constexpr float AXIS_ALIGN_TOLERANCE = 0.01f;
  static constexpr float SCALE_STABLE_TOLERANCE = 0.01f;
  static constexpr float MIN_RELATIVE_SCALE = 0.05f;
  static constexpr float SHORTFALL_REPORT_THRESHOLD = 0.5f;
  static constexpr float SCALE_EPSILON = 0.001f;
  static constexpr float MIN_FIT_FACTOR = 0.1f;
  static constexpr int FIT_OVERWRITE_GIVE_UP = 3;
  static constexpr float FIT_SCALE_WRITE_TOLERANCE = 1e-4f;
  static constexpr float FIT_SIZE_WRITE_TOLERANCE = 0.01f;

  enum class State : std::int32_t { Inactive = 0, Duplicate = 1, NoPreset = 2, Applying = 3 };
  enum class FitResult : std::int32_t { None, Fitted, AtFloor, PivotOutside, NoArea, RootCanvas, Ignored };
  enum WarnFlag : std::uint32_t {
    Duplicate = 1,
    EmptyPresets = 2,
    PresetIndex = 4,
    ScaleClamp = 8,
    NoScaler = 16,
    RootWithoutScaler = 32,
    UnsupportedScaler = 64,
    NoHitGraphic = 128,
    AlphaHitTest = 256,
    Clamped = 512,
    Rotated = 1024,
    NoPeriodicRescan = 2048,
    FitFloor = 4096,
    FitIgnored = 8192,
    FitPivotOutside = 16384,
    FitNoArea = 32768,
    FitRootCanvas = 65536,
    FitBoundsInvalid = 131072,
  };

  static std::vector<SizePreset> DefaultPresets();
  ~MobileUIScaler() override;

  std::vector<SizePreset> presets = DefaultPresets();
  // The preset applied; a change while running re-applies at the next frame.
  int currentPresetIndex = 3;
  float rescanInterval = 0.5f;
  float layoutSettleDelay = 0.2f;
  bool clampToSiblingGap = true;
  bool fitPopupsToScreen = true;
  float fitMargin = 16;
  float fitMinEffectiveScale = 1.2f;
  bool fitInsideSafeArea = true;
  float popupSettleTime = 1.5f;
  // Draws the diagnostic guide in the screen's top-left corner (MobileUIScalerGuide.cpp).
  bool showGuide = false;

  // The UI scale applied to this root canvas (1 without an applying owner or a record).
  static float GetCanvasUnitScale(engine::Canvas* rootCanvas);
  // The popup fit margin in unscaled reference units (0 when popup fitting is off).
  static float GetAppliedFitMargin();
  // The instance that applies, if any.
  static MobileUIScaler* Owner() { return s_owner.Get(); }
  static void ResetStatics() { s_owner = nullptr; }

  void RequestRescan(float delay);
  State state() const { return _state; }
  int appliedIndex() const { return _appliedIndex; }
  float appliedScale() const { return _appliedScale; }
  float appliedMinFont() const { return _appliedMinFont; }
  float appliedMinTouch() const { return _appliedMinTouch; }
  // Counts of the last scan, for tests and diagnostics.
  int shortCount() const { return _shortCount; }
  int rotatedCount() const { return _rotatedCount; }
  std::uint32_t warned() const { return _warned; }

  template <class T>
  static void RemoveAtSwapBack(std::vector<T>& list, std::size_t index) {
    if (index >= list.size()) return;
    if (index + 1 != list.size()) list[index] = std::move(list.back());
    list.pop_back();
  }

  // The guide's font size, box and label in screen pixels (top-left origin) for a screen
  // and a number of text lines.
  struct GuideLayout {
    int fontSize = 12;
    engine::Rect box;
    engine::Rect label;
  };
  static GuideLayout GuideGeometry(int screenWidth, int screenHeight, int lineCount);
  // The guide's lines, rebuilt when a scan or a revert has run since the last call.
  const std::string& GuideText();

  // Scans the loaded scenes now (what the periodic scan does).
  void RescanNow();
  // The popup update of the late phase (run by LateUpdate).
  void UpdatePopups();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct ScalerRecord {
    engine::Ref<engine::CanvasScaler> scaler;
    engine::Vector2 original;
    engine::Vector2 applied;
    bool modified = false;
  };
  struct TextRecord {
    engine::Ref<engine::Text> text;
    bool autoSize = false;
    float originalSize = 0, appliedSize = 0, originalMin = 0, originalMax = 0, appliedMin = 0, appliedMax = 0;
    bool modified = false;
  };
  struct HitRecord {
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::RectTransform> owner;
    engine::Vector4 originalPadding;
    engine::Vector4 appliedPadding;
    bool modified = false;
    float lastScaleX = -1, lastScaleY = -1;
    std::int64_t groupKey = 0;
    float kx = 1, ky = 1;
    int padL = 0, padR = 2, padB = 1, padT = 3;
    float unitScale = 1;
    bool axisAligned = true;
    float width = 0, height = 0, xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float limL = 0, limR = 0, limB = 0, limT = 0;
  };
  struct PopupRecord {
    // The element carrying the popup behaviour, and the element the fit scales: the same
    // unless the popup is its own root canvas (then its content, wrapped in one element).
    engine::Ref<engine::RectTransform> popup;
    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::Canvas> rootCanvas;
    engine::Vector3 originalScale, appliedScale;
    engine::Vector2 originalSizeDelta, appliedSizeDelta;
    bool modified = false;
    float factor = 1;
    FitResult result = FitResult::None;
    bool wasActive = false;
    bool needsLayout = false;
    double settleUntil = 0;
    bool settling = false;
    int overwrittenStreak = 0;
    engine::Ref<MobileFitBounds> fitBounds;
  };

  bool TryAcquireOwnership();
  void StopApplying();
  bool ResolvePreset(int& index, float& scale, float& minFont, float& minTouch);
  void RevertAll();
  void Warn(WarnFlag flag, const std::string& text);
  void CollectCanvas(engine::Canvas& canvas);
  int CollectTouchTargets(engine::Canvas& canvas);
  void ApplyScalers();
  void ApplyTexts();
  void ApplyTouchAreas();
  void RevertText(TextRecord& r);
  void RevertHit(HitRecord& r);
  bool MeasureHit(HitRecord& r);
  void RebuildIndex();
  void EmitScanWarnings();

  // Popup fitting (MobileUIScalerPopups.cpp).
  void RefreshPopupParents();
  void CollectPopups(engine::Canvas& canvas);
  void TrackPopup(engine::RectTransform& root);
  static engine::RectTransform& FitTargetOf(engine::RectTransform& popup);
  void DetectPopupsUnderParents();
  void FitPopup(PopupRecord& r);
  void ApplyPopupFactor(PopupRecord& r, float f);
  void RevertPopup(PopupRecord& r);
  void RevertPopups();
  MobileFitBounds* FindFitBounds(engine::RectTransform& root);

  // The guide (MobileUIScalerGuide.cpp).
  void PaintGuide(engine::ImmediateOverlay& overlay);
  std::string BuildGuideText() const;

  inline static engine::Ref<MobileUIScaler> s_owner;

  bool _isApplying = false;
  bool _hasSnapshot = false;
  int _appliedIndex = -1;
  float _appliedScale = 1;
  float _appliedMinFont = 0;
  float _appliedMinTouch = 0;
  bool _appliedClamp = true;
  bool _appliedFit = true;
  float _appliedFitMargin = 16;
  float _appliedFitMinEffective = 1.2f;
  bool _appliedSafeArea = true;
  double _lastRescanTime = 0;
  double _requestedRescanTime = std::numeric_limits<double>::infinity();
  State _state = State::Inactive;
  std::uint32_t _warned = 0;
  engine::Connection _sceneLoaded;
  int _guidePainter = 0;
  std::uint64_t _guideVersion = 0;
  std::uint64_t _guideTextVersion = ~std::uint64_t{0};
  std::string _guideText;
  int _guideLines = 1;

  // Counters of the last scan.
  int _rootCanvases = 0, _worldCanvases = 0, _rootsWithoutScaler = 0, _otherModeScalers = 0, _supportedScalers = 0;
  int _noHitGraphic = 0, _alphaSkipped = 0, _shortCount = 0, _waitingCount = 0, _unstableCount = 0,
      _inactiveCount = 0, _rotatedCount = 0;
  float _worstShortfall = 0;
  std::string _exampleNoScaler, _exampleOtherMode, _exampleNoHit, _exampleAlpha, _exampleShort, _exampleRotated;

  std::vector<ScalerRecord> _scalers;
  std::vector<TextRecord> _texts;
  std::vector<HitRecord> _hits;
  std::unordered_map<std::int64_t, std::size_t> _scalerIndex, _textIndex, _hitIndex;
  std::unordered_map<std::int64_t, float> _canvasUnit;
  std::vector<engine::Canvas*> _scanCanvases;

  std::vector<PopupRecord> _popups;
  std::unordered_map<std::int64_t, std::size_t> _popupIndex;
  std::vector<engine::Ref<engine::Transform>> _popupParents;
  std::unordered_set<std::int64_t> _nonPopupIds;
  bool _popupRemeasureDue = false;
};
