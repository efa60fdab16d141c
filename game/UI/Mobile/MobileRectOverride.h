#pragma once
// Replaces anchors, pivot, anchored position and optionally size of chosen elements with
// phone values, optionally pushing an element in from its parent's edges by as much as
// the screen's safe area cuts into that parent. Gives every value back when it stops
// (unless other code changed it since). Phones only; runs before ordinary components.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Canvas.h"

class MobileRectOverride : public engine::Behaviour {
 public:
  static constexpr float INSET_EPSILON = 0.01f;
  enum WarnFlag : std::uint32_t { EmptyTarget = 1, Duplicate = 2, LayoutChild = 4, InsetNoParent = 8, InsetNoCanvas = 16 };

  struct Entry {
    engine::Ref<engine::RectTransform> target;
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{0, 0};
    bool overrideSizeDelta = false;
    engine::Vector2 sizeDelta{0, 0};
    bool insetBySafeArea = false;
  };

  std::vector<Entry> entries;

  int ExecutionOrder() const override { return -1000; }
  std::uint32_t warned() const { return _warned; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct Record {
    Entry entry;
    engine::Ref<engine::RectTransform> target;
    engine::Vector2 originalAnchorMin, originalAnchorMax, originalPivot, originalPosition, originalSize;
    engine::Vector2 appliedAnchorMin, appliedAnchorMax, appliedPivot, appliedPosition, appliedSize;
    bool applied = false;
    engine::Vector4 inset;
    engine::Ref<engine::Canvas> canvas;
  };
  void Apply();
  void Restore();
  engine::Vector4 ComputeInset(Record& r);
  void SetValues(Record& r, engine::Vector4 inset);
  void Warn(WarnFlag flag, const std::string& text);

  std::vector<Record> _records;
  std::unordered_set<std::int64_t> _seenTargets;
  bool _running = false;
  bool _hasInset = false;
  std::uint32_t _warned = 0;
};
