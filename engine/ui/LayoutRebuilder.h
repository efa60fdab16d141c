#pragma once
// The layout pass over a UI subtree: widths are computed bottom-up and set top-down,
// then heights the same way, so a parent's size is known before its children are placed
// and a child's content is measured before its parent adds it up. The canvas pass runs
// it over every root canvas each frame (Canvas.h); ForceRebuildLayoutImmediate runs it
// now, for code that reads sizes right after changing content.
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Layout runs every frame, so marking only asks for the next pass; kept for callers
  // that announce a change.
  static void MarkLayoutForRebuild(RectTransform& /*rect*/) {}
  // True while a layout pass runs (drawing helpers skip work then).
  static bool IsRebuildingLayout();
};

}  // namespace engine
