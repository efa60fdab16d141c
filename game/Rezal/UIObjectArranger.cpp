/*
 * Places the children in one pass, in child order, with a cursor that holds the edge where the
 * next element begins. Skipped children do not move the cursor, so they leave no gap.
 */
#include "game/Rezal/UIObjectArranger.h"

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace Rezal {

void UIObjectArranger::ArrangeChildren() {
  const auto& children = transform().children();
  if (children.empty()) {
    engine::Log::Info("정렬할 자식 오브젝트가 없습니다.");
    return;
  }
  float cursor = direction == LayoutDirection::Horizontal ? initialOffset.x : initialOffset.y;
  for (engine::Transform* child : children) {
    auto* rect = dynamic_cast<engine::RectTransform*>(child);
    if (rect == nullptr || !engine::ActiveSelf(child->gameObject())) continue;
    const engine::Vector2 size{rect->rect().width, rect->rect().height};
    const engine::Vector2 pivot = rect->pivot();
    if (direction == LayoutDirection::Horizontal) {
      // The pivot is what gets positioned, so its share of the width is added: width 100, pivot
      // 0.5 and cursor 0 give x 50, and with spacing 10 the next begins at 110.
      rect->SetAnchoredPosition({cursor + pivot.x * size.x, initialOffset.y});
      cursor += size.x + spacing;
    } else {
      // Measured down from the top edge: height 40 and pivot 0.5 give y -20, and the next top is
      // -50.
      rect->SetAnchoredPosition({initialOffset.x, cursor - (1.0f - pivot.y) * size.y});
      cursor -= size.y + spacing;
    }
  }
  engine::Log::Info(fmt::format("{}개의 자식 오브젝트 정렬을 완료했습니다.", children.size()));
}

}  // namespace Rezal
