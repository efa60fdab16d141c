#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"

namespace engine {

namespace {
// Color's own == tolerates tiny differences; a visible change must not be lost to it.
bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

void Graphic::SetColor(Color value) {
  if (SameColor(color_, value)) return;
  color_ = value;
  MarkChanged();
}

void Graphic::SetTint(Color value) {
  if (SameColor(tint_, value)) return;
  tint_ = value;
  MarkChanged();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

}  // namespace engine
