#include "engine/ui/ScrollColumn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace engine {

RectTransform& AddScrollColumn(ScrollRect& scroll, Vector2 viewportInset, float spacing) {
  GameObject& viewport = GameObject::CreateUI("Viewport", &scroll.transform());
  viewport.rectTransform()->SetAnchorMin(Vector2(0, 0));
  viewport.rectTransform()->SetAnchorMax(Vector2(1, 1));
  viewport.rectTransform()->SetSizeDelta(Vector2(-viewportInset.x, -viewportInset.y));
  viewport.AddComponent<RectMask2D>();
  GameObject& content = GameObject::CreateUI("Content", &viewport.transform());
  RectTransform& column = *content.rectTransform();
  column.SetAnchorMin(Vector2(0, 1));
  column.SetAnchorMax(Vector2(1, 1));
  column.SetPivot(Vector2(0.5f, 1));
  column.SetSizeDelta(Vector2(0, 0));
  auto& rows = content.AddComponent<VerticalLayoutGroup>();
  rows.SetSpacing(spacing);
  rows.SetChildForceExpandHeight(false);
  content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  scroll.SetViewport(viewport.rectTransform());
  scroll.SetContent(&column);
  return column;
}

}  // namespace engine
