/*
 * Builds the list from the outside in, parenting the viewport to the scroll rect and the column to
 * the viewport, and hands both to the scroll rect at the end.
 */
#include "engine/ui/ScrollColumn.h"

#include "engine/core/ObjectCalls.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace engine {

RectTransform& AddScrollColumn(ScrollRect& scroll, Vector2 viewportInset, float spacing) {
  GameObject& viewport = engine::CreateUIObject("Viewport", &scroll.transform());
  engine::RectTransformOf(viewport)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(viewport)->SetAnchorMax(Vector2(1, 1));
  // With stretched anchors the size delta adds to the parent's size, so an inset of 20 in a 300
  // wide parent leaves 280.
  engine::RectTransformOf(viewport)->SetSizeDelta(Vector2(-viewportInset.x, -viewportInset.y));
  engine::AddComponentTo<RectMask2D>(viewport);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  RectTransform& column = *engine::RectTransformOf(content);
  column.SetAnchorMin(Vector2(0, 1));
  column.SetAnchorMax(Vector2(1, 1));
  // The top pivot holds the upper edge still while the fitter changes the height.
  column.SetPivot(Vector2(0.5f, 1));
  column.SetSizeDelta(Vector2(0, 0));
  auto& rows = engine::AddComponentTo<VerticalLayoutGroup>(content);
  rows.SetSpacing(spacing);
  rows.SetChildForceExpandHeight(false);
  engine::AddComponentTo<ContentSizeFitter>(content).SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  scroll.SetViewport(engine::RectTransformOf(viewport));
  scroll.SetContent(&column);
  return column;
}

}  // namespace engine
