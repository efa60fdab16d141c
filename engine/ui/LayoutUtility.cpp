#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

bool Counts(const Component& c) {
  const auto* b = dynamic_cast<const Behaviour*>(&c);
  return !c.IsDestroyed() && (!b || b->isActiveAndEnabled());
}

template <class Get>
float Query(const RectTransform& rect, Get get) {
  float best = 0.0f;
  int bestPriority = -2147483647;
  for (const auto& c : rect.gameObject().components()) {
    const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e || !Counts(*c)) continue;
    const float value = get(*e);
    if (!(value >= 0.0f)) continue;  // negative or NaN: no opinion
    const int priority = e->layoutPriority();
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
    const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (e && Counts(*c) && e->ignoreLayout()) return false;
  }
  return true;
}

}  // namespace engine
