/*
 * Turns a screen point into a list of hit graphics for one canvas. Raycast chooses the camera and
 * the sorting keys, then Visit walks the object tree depth first and hands each graphic to TryHit,
 * which appends a result when the geometry and the filters accept the point. A single Walk is
 * shared by the whole recursion, so Visit has to put back the path and the base result it changed
 * before returning. SortRaycastResults is a separate step that orders hits gathered from several
 * canvases.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/ActiveRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace engine {

namespace {

// State of one raycast. The base result is the template copied into each hit, and depth keeps
// counting across nested canvases, so a graphic visited later has a higher number.
struct Walk {
  Vector2 point;
  const Camera* camera = nullptr;
  bool ignoreReversed = true;
  Vector3 viewForward = Vector3::forward;
  RaycastResult base;
  int depth = 0;
  std::vector<const GameObject*> path;  // the objects from the canvas down to the current one
  std::vector<RaycastResult>* out = nullptr;
};

// Checks from the current object outwards. Raycast also puts the canvas's ancestors in the path,
// so masks and filters above the canvas count too; masks from the canvas down were already tested
// by Visit.
bool FiltersAccept(const Walk& w) {
  for (auto it = w.path.rbegin(); it != w.path.rend(); ++it) {
    for (const auto& c : (*it)->components()) {
      if (c->IsDestroyed()) continue;
      const unsigned kind = ui_kinds::KindOf(*c);
      if (kind & ui_kinds::kRectMask) {
        const auto* mask = static_cast<const RectMask2D*>(c.get());
        if (mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(w.point)) return false;
        continue;
      }
      if (!(kind & ui_kinds::kRaycastFilter)) continue;
      const auto* f = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
      if (!f) continue;
      // A filter that is not a Behaviour has no enabled state, so it is always asked.
      if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
      if (!f->IsRaycastLocationValid(w.point, w.camera)) return false;
    }
  }
  return true;
}

// Without a camera, world x and y are used directly as the screen position.
Vector2 ToScreen(const Walk& w, const Matrix4x4& m, Vector2 local) {
  const Vector3 world = m.MultiplyPoint3x4(Vector3(local.x, local.y, 0.0f));
  if (!w.camera) return Vector2(world.x, world.y);
  const Vector3 s = w.camera->WorldToScreenPoint(world);
  return Vector2(s.x, s.y);
}

// Tells the side of the line a-b that p is on: positive left, negative right, zero on it. For a
// (0,0), b (10,0), p (5,3) it gives 10 * 3 - 0 * 5 = 30.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The screen point inside the rectangle's projected quad (either winding); edges count.
bool QuadContains(const Vector2 (&q)[4], Vector2 p) {
  // Inside, p is on the same side of all four edges. For corners (0,0), (0,10), (10,10), (10,0),
  // the point (15,5) gives -150 on the first edge and +50 on the third, so it is outside.
  bool anyPositive = false, anyNegative = false;
  for (int i = 0; i < 4; ++i) {
    const float c = Cross(q[i], q[(i + 1) % 4], p);
    anyPositive = anyPositive || c > 0.0f;
    anyNegative = anyNegative || c < 0.0f;
  }
  return !(anyPositive && anyNegative);
}

// Runs the cheap tests first and the filters last, since those walk the whole path. The graphic's
// object must already be on w.path, or its own filters would be missed.
void TryHit(Walk& w, Graphic& g, const RectTransform* rt, const Rect& r, const Matrix4x4& m, int depth) {
  if (!g.isActiveAndEnabled() || !g.raycastTarget()) return;
  if (!rt) return;
  // A negative dot product means the graphic's forward axis points against the view. One seen
  // exactly edge-on gives zero and passes this test.
  if (w.ignoreReversed && Vector3::Dot(m.MultiplyVector(Vector3::forward), w.viewForward) < 0.0f) return;
  const Vector4 pad = g.raycastPadding();
  const float x0 = r.xMin() + pad.x, y0 = r.yMin() + pad.y, x1 = r.xMax() - pad.z, y1 = r.yMax() - pad.w;
  // Padding can use up the rectangle: a width of 100 with 60 off the left and 50 off the right
  // leaves x0 10 past x1. This exit is needed because QuadContains accepts either winding and
  // would take the flipped quad as a real area.
  if (x0 > x1 || y0 > y1) return;
  const Vector2 quad[4] = {ToScreen(w, m, Vector2(x0, y0)), ToScreen(w, m, Vector2(x0, y1)),
                           ToScreen(w, m, Vector2(x1, y1)), ToScreen(w, m, Vector2(x1, y0))};
  if (!QuadContains(quad, w.point)) return;
  if (!FiltersAccept(w)) return;
  RaycastResult hit = w.base;
  hit.gameObject = &g.gameObject();
  hit.graphic = &g;
  hit.depth = depth;
  hit.screenPosition = w.point;
  // When the conversion fails, the hit keeps the world position of the base result.
  Vector3 world;
  if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, w.point, w.camera, world))
    hit.worldPosition = world;
  w.out->push_back(hit);
}

// parentToWorld * the child's local TRS; UI elements are rarely rotated, and without a
// rotation the product is a column scale plus a moved origin (most of a raycast's time
// went into the full product).
Matrix4x4 ChildMatrix(const Matrix4x4& parentToWorld, const Transform& t) {
  const Quaternion q = t.localRotation();
  if (!(q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f))
    return parentToWorld * Matrix4x4::TRS(t.localPosition(), q, t.localScale());
  const Vector3 s = t.localScale(), p = t.localPosition();
  Matrix4x4 m = parentToWorld;
  // The matrix is stored by columns, so m[4 + row] is the second one. Under an identity parent,
  // scale (2,2,1) and position (10,20,0) give axis columns scaled by 2, 2 and 1 and an origin of
  // (10,20,0).
  for (int row = 0; row < 4; ++row) {
    const float c0 = parentToWorld.m[row], c1 = parentToWorld.m[4 + row], c2 = parentToWorld.m[8 + row];
    m.m[row] = c0 * s.x;
    m.m[4 + row] = c1 * s.y;
    m.m[8 + row] = c2 * s.z;
    m.m[12 + row] = c0 * p.x + c1 * p.y + c2 * p.z + parentToWorld.m[12 + row];
  }
  return m;
}

// The rectangle of a rect transform inside its parent's (the same sum as RectTransform::rect,
// without walking up the parents again).
Rect RectIn(const RectTransform& rt, const Rect& parentRect) {
  // The result is in the child's own space, with the pivot at the origin. With a parent 200 wide,
  // anchors 0 to 1, a size delta of -20 and pivot 0.5, the width is 180 and the left edge -90.
  const Vector2 amin = rt.anchorMin(), amax = rt.anchorMax(), delta = rt.sizeDelta(), pivot = rt.pivot();
  const Vector2 size(parentRect.width * (amax.x - amin.x) + delta.x,
                     parentRect.height * (amax.y - amin.y) + delta.y);
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Visits an object before its children, which gives draw order. Only the canvas root computes its
// matrix and rectangle in full; descendants derive theirs from the parent's values passed down. An
// inactive object ends its whole subtree.
void Visit(Walk& w, GameObject& object, const Matrix4x4& parentToWorld, const Rect& parentRect, bool blocks,
           bool isCanvasRoot) {
  if (!object.activeInHierarchy()) return;
  const Transform& t = object.transform();
  const Matrix4x4 m = isCanvasRoot ? t.localToWorldMatrix() : ChildMatrix(parentToWorld, t);
  const RectTransform* rt =
      (ui_kinds::KindOf(t) & ui_kinds::kRectTransform) ? static_cast<const RectTransform*>(&t) : nullptr;
  const Rect rect = rt ? (isCanvasRoot ? rt->rect() : RectIn(*rt, parentRect)) : Rect::zero;
  const RaycastResult savedBase = w.base;
  // One pass over the components: a nested canvas, canvas groups, and the graphics.
  Graphic* graphics[4] = {};
  int graphicCount = 0;
  std::vector<Graphic*> moreGraphics;
  for (const auto& c : object.components()) {
    if (c->IsDestroyed()) continue;
    Component* raw = c.get();
    const unsigned kind = ui_kinds::KindOf(*raw);
    // Graphics are only collected here, because a canvas group or nested canvas later in the
    // component list can still change the blocking or the sorting they are tested with. Up to four
    // need no heap allocation.
    if (kind & ui_kinds::kGraphic) {
      auto* g = static_cast<Graphic*>(raw);
      if (graphicCount < 4) graphics[graphicCount++] = g;
      else moreGraphics.push_back(g);
    } else if (kind & ui_kinds::kCanvasGroup) {
      const auto* group = static_cast<const CanvasGroup*>(raw);
      if (group->isActiveAndEnabled())
        blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : (blocks && group->blocksRaycasts());
    } else if (kind & ui_kinds::kRectMask) {
      // Nothing under a mask is hit outside it: skip the whole subtree.
      const auto* mask = static_cast<const RectMask2D*>(raw);
      // The object is not on the path yet, so only the base result needs restoring before this
      // return.
      if (mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(w.point)) {
        w.base = savedBase;
        return;
      }
    } else if ((kind & ui_kinds::kCanvas) && !isCanvasRoot) {
      const auto* nested = static_cast<const Canvas*>(raw);
      if (!nested->isActiveAndEnabled()) continue;
      if (object.GetComponent<GraphicRaycaster>()) {
        w.base = savedBase;
        return;  // its own raycaster covers it
      }
      // The new sorting applies to this object and everything below it, until the saved base is
      // restored at the end of the visit.
      if (nested->overrideSorting()) {
        w.base.sortingLayer = SortingLayer::GetLayerValueFromID(nested->sortingLayerID());
        w.base.sortingOrder = nested->sortingOrder();
      }
    }
  }
  w.path.push_back(&object);
  for (int i = 0; i < graphicCount; ++i) {
    // The counter advances even when a group stops the hit, so depth numbers do not depend on
    // blocking.
    const int depth = w.depth++;
    if (blocks) TryHit(w, *graphics[i], rt, rect, m, depth);
  }
  for (Graphic* g : moreGraphics) {
    const int depth = w.depth++;
    if (blocks) TryHit(w, *g, rt, rect, m, depth);
  }
  // Matrix, rectangle and blocking are handed down without being changed by the child, so one
  // sibling's canvas group cannot affect the next.
  for (Transform* child : t.children()) Visit(w, child->gameObject(), m, rect, blocks, false);
  w.path.pop_back();
  w.base = savedBase;
}

}  // namespace

void GraphicRaycaster::OnEnable() { ActiveRegistry<GraphicRaycaster>::Add(this); }
void GraphicRaycaster::OnDisable() { ActiveRegistry<GraphicRaycaster>::Remove(this); }

ScratchVectors<GraphicRaycaster*>::Borrowed GraphicRaycaster::ActiveRaycasters() {
  return ActiveRegistry<GraphicRaycaster>::Snapshot();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  Walk w;
  w.point = screenPoint;
  w.out = &results;
  w.ignoreReversed = ignoreReversedGraphics_;
  const Canvas* sorting = canvas;
  // A nested canvas that does not override sorting is ordered by its root canvas's layer and
  // order.
  if (!canvas->isRootCanvas() && !canvas->overrideSorting()) sorting = canvas->rootCanvas();
  const Canvas* root = canvas->rootCanvas();
  Camera* camera = nullptr;
  if (root->renderMode() == Canvas::RenderMode::ScreenSpaceCamera) camera = root->worldCamera();
  else if (root->renderMode() == Canvas::RenderMode::WorldSpace)
    camera = root->worldCamera() ? root->worldCamera() : Camera::main();
  // A point outside the camera's pixel rectangle hits nothing; its edges still count. With no
  // camera this test is skipped.
  if (camera) {
    const Rect pixels = camera->pixelRect();
    if (screenPoint.x < pixels.xMin() || screenPoint.x > pixels.xMax() || screenPoint.y < pixels.yMin() ||
        screenPoint.y > pixels.yMax())
      return;
  }
  w.camera = camera;
  if (camera) w.viewForward = camera->transform().rotation() * Vector3::forward;
  w.base.canvas = canvas;
  w.base.eventCamera = camera;
  // Overlay canvases above camera canvases, a top camera's canvases above both.
  w.base.renderRank = camera ? (camera->aboveOverlays() ? 2 : 0) : 1;
  w.base.cameraDepth = camera ? camera->depth() : 0.0f;
  w.base.sortingLayer = SortingLayer::GetLayerValueFromID(sorting->sortingLayerID());
  w.base.sortingOrder = sorting->sortingOrder();
  // Blocking starts from the canvas groups above the canvas, when any.
  bool blocks = true;
  // Goes from the nearest ancestor upwards and stops after a group that ignores its parents. If
  // that group blocks raycasts, one further up with blocking off no longer matters.
  for (const Transform* t = canvas->transform().parent(); t; t = t->parent()) {
    const auto* group = t->GetComponent<CanvasGroup>();
    if (!group || !group->isActiveAndEnabled()) continue;
    if (!group->blocksRaycasts()) blocks = false;
    if (group->ignoreParentGroups()) break;
  }
  // Inserting at the front keeps the outermost object first. The canvas itself is left out because
  // Visit pushes it.
  for (const Transform* t = canvas->transform().parent(); t; t = t->parent())
    w.path.insert(w.path.begin(), &t->gameObject());
  // The identity matrix and zero rectangle are placeholders: the root visit computes its own.
  Visit(w, canvas->gameObject(), Matrix4x4::identity, Rect::zero, blocks, true);
}

void SortRaycastResults(std::vector<RaycastResult>& results) {
  // Larger keys come first, so depth 7 precedes depth 3 within one canvas. The raycaster index is
  // compared before depth because each raycast counts depth from 0, which makes depths from
  // different raycasters incomparable. The stable sort keeps full ties in their incoming order.
  std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.renderRank != b.renderRank) return a.renderRank > b.renderRank;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.raycasterIndex != b.raycasterIndex) return a.raycasterIndex > b.raycasterIndex;
    return a.depth > b.depth;
  });
}

}  // namespace engine
