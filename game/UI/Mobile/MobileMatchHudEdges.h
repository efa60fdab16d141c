#pragma once
// Stretches HUD bars horizontally on phones between two reference widgets: each target's
// left edge goes to the leftmost visible edge of the left reference and its right edge to
// the rightmost visible edge of the right reference, both moved in by insets. Only the
// targets' width and horizontal position change; they are given back when it stops.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"

class MobileMatchHudEdges : public engine::Behaviour {
 public:
  static constexpr float WRITE_TOLERANCE = 0.01f;
  static constexpr float MIN_SCALE = 1e-6f;
  enum WarnFlag : std::uint32_t {
    NoCanvas = 1, WorldSpace = 2, NoTargets = 4, EmptyTarget = 8, TargetNoParent = 16, LayoutChild = 32,
    ZeroScale = 64, TooNarrow = 128, BadSpan = 256, LeftMissing = 512, RightMissing = 1024, LeftInactive = 2048,
    RightInactive = 4096, LeftOtherCanvas = 8192, RightOtherCanvas = 16384, LeftNoGraphic = 32768,
    RightNoGraphic = 65536, ParentZeroScale = 131072, FitToScreenParent = 262144, TargetNotInScene = 524288,
    Duplicate = 1048576,
  };
  struct Entry {
    engine::Ref<engine::RectTransform> target;
    float insetEachSide = 0;
  };

  engine::Ref<engine::RectTransform> leftReference;
  engine::Ref<engine::RectTransform> rightReference;
  bool mirrorRightEdgeWhenLeftMissing = true;
  float leftEdgeInset = 0;
  float rightEdgeInset = 0;
  std::vector<Entry> targets;
  float recheckInterval = 0.5f;

  std::uint32_t warned() const { return _warned; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnTransformParentChanged() override;

 private:
  struct Record {
    Entry entry;
    engine::Ref<engine::RectTransform> target;
    float originalSizeX = 0, originalPosX = 0, appliedSizeX = 0, appliedPosX = 0;
    bool applied = false;
  };
  void Begin();
  void Stop();
  void Check();
  bool MeasureReference(engine::RectTransform* reference, bool left, const char* ending, float& edge);
  void ApplyRecord(Record& r, float l0, float r0);
  void Warn(WarnFlag flag, const std::string& text);

  std::vector<Record> _records;
  engine::Ref<engine::Canvas> _canvas;
  bool _running = false;
  bool _checkNow = false;
  double _nextCheckTime = 0;
  bool _envValid = false;
  engine::Vector2 _envCanvasSize;
  float _envScaleFactor = 0;
  engine::Rect _envFitRect;
  std::uint32_t _warned = 0;
};
