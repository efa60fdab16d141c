/*
 * Answers size questions about one object by asking its layout element components in turn. Query
 * makes the choice for minimum, preferred and flexible sizes, and the axis picks the width or
 * height getter. ElementOf passes over destroyed and disabled components, for sizes and for
 * ignoreLayout alike. No result is kept here, so each call asks the components again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

// An enabled layout element component; its interface, or null.
const ILayoutElement* ElementOf(const Component& c) {
  const unsigned kind = ui_kinds::KindOf(c);
  if (!(kind & ui_kinds::kLayoutElement) || c.IsDestroyed()) return nullptr;
  if ((kind & ui_kinds::kBehaviour) && !static_cast<const Behaviour&>(c).isActiveAndEnabled()) return nullptr;
  return dynamic_cast<const ILayoutElement*>(&c);
}

template <class Get>
float Query(const RectTransform& rect, Get get) {
  float best = 0.0f;
  int bestPriority = -2147483647;
  for (const auto& c : rect.gameObject().components()) {
    const ILayoutElement* e = ElementOf(*c);
    if (!e) continue;
    const float value = get(*e);
    // Skipped before priorities are compared, so a high-priority element without an opinion does
    // not hide a lower one that has one.
    if (!(value >= 0.0f)) continue;  // negative or NaN: no opinion
    const int priority = e->layoutPriority();
    // Answers of 50 at priority 0, then 30 and 40 at priority 1, give 40: the higher priority
    // replaces even a larger value, and a tie keeps the larger.
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Query(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                   : Query(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = axis == 0
                              ? Query(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                              : Query(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
  // The two may come from different components, so a minimum of 100 with a preferred size of 60
  // gives 100.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return axis == 0 ? Query(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                   : Query(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
  const GameObject& g = rect.gameObject();
  if (!g.activeInHierarchy()) return false;
  for (const auto& c : g.components()) {
    const ILayoutElement* e = ElementOf(*c);
    // One element asking to be left out is enough, whatever its priority.
    if (e && e->ignoreLayout()) return false;
  }
  return true;
}

}  // namespace engine
