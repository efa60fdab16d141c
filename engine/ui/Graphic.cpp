/*
 * Implements the compare-then-bump colour setters and the default mesh, a single quad over the
 * element's rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/rendering/VertexHelper.h"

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

// The cast yields null when the object carries a plain Transform, so callers must check.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

// Clearing comes first, so an element without a RectTransform ends with an empty mesh rather than
// a stale one. Only color() goes into the vertices; tint() is left out here.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Rect r = rt->rect();
  const Color32 c(color());
  const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(0.0f, 0.0f)},
                            {Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(0.0f, 1.0f)},
                            {Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(1.0f, 1.0f)},
                            {Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(1.0f, 0.0f)}};
  vh.AddUIVertexQuad(quad);
}

}  // namespace engine
