#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/ActiveRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

struct Walk {
  Vector2 point;
  const Camera* camera = nullptr;
  Ref<Camera> cameraRef;
  Ref<Canvas> canvas;
  bool ignoreReversed = true;
  RaycastResult base;
  int depth = 0;
  std::vector<const GameObject*> path;  // the objects from the canvas down to the current one
  std::vector<RaycastResult>* out = nullptr;
};

bool FiltersAccept(const Walk& w) {
  for (auto it = w.path.rbegin(); it != w.path.rend(); ++it) {
    for (const auto& c : (*it)->components()) {
      const auto* f = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
      if (!f || c->IsDestroyed()) continue;
      if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
      if (!f->IsRaycastLocationValid(w.point, w.camera)) return false;
    }
  }
  return true;
}

bool Reversed(const Walk& w, const RectTransform& rt) {
  const Vector3 facing = rt.rotation() * Vector3::forward;
  const Vector3 view = w.camera ? w.camera->transform().rotation() * Vector3::forward : Vector3::forward;
  return Vector3::Dot(facing, view) < 0.0f;
}

void TryHit(Walk& w, Graphic& g, int depth) {
  if (!g.isActiveAndEnabled() || !g.raycastTarget()) return;
  const RectTransform* rt = g.rectTransform();
  if (!rt) return;
  if (w.ignoreReversed && Reversed(w, *rt)) return;
  Vector2 local;
  Vector3 world;
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, w.point, w.camera, world)) return;
  const Vector3 l = rt->InverseTransformPoint(world);
  local = Vector2(l.x, l.y);
  const Rect r = rt->rect();
  const Vector4 pad = g.raycastPadding();
  if (!(local.x >= r.xMin() + pad.x && local.x <= r.xMax() - pad.z && local.y >= r.yMin() + pad.y &&
        local.y <= r.yMax() - pad.w))
    return;
  if (!FiltersAccept(w)) return;
  RaycastResult hit = w.base;
  hit.gameObject = &g.gameObject();
  hit.graphic = &g;
  hit.depth = depth;
  hit.screenPosition = w.point;
  hit.worldPosition = world;
  w.out->push_back(hit);
}

void Visit(Walk& w, GameObject& object, bool blocks, bool isCanvasRoot) {
  if (!object.activeInHierarchy()) return;
  const RaycastResult savedBase = w.base;
  if (!isCanvasRoot) {
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->isActiveAndEnabled()) {
      if (object.GetComponent<GraphicRaycaster>()) return;  // its own raycaster covers it
      if (nested->overrideSorting()) {
        w.base.sortingLayer = SortingLayer::GetLayerValueFromID(nested->sortingLayerID());
        w.base.sortingOrder = nested->sortingOrder();
      }
    }
  }
  for (const auto& c : object.components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
    if (!group || c->IsDestroyed() || !group->isActiveAndEnabled()) continue;
    blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : (blocks && group->blocksRaycasts());
  }
  w.path.push_back(&object);
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || c->IsDestroyed()) continue;
    const int depth = w.depth++;
    if (blocks) TryHit(w, *g, depth);
  }
  for (Transform* child : object.transform().children()) Visit(w, child->gameObject(), blocks, false);
  w.path.pop_back();
  w.base = savedBase;
}

}  // namespace

void GraphicRaycaster::OnEnable() { ActiveRegistry<GraphicRaycaster>::Add(this); }
void GraphicRaycaster::OnDisable() { ActiveRegistry<GraphicRaycaster>::Remove(this); }

std::vector<GraphicRaycaster*> GraphicRaycaster::ActiveRaycasters() {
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
  if (!canvas->isRootCanvas() && !canvas->overrideSorting()) sorting = canvas->rootCanvas();
  const Canvas* root = canvas->rootCanvas();
  Camera* camera = nullptr;
  if (root->renderMode() == Canvas::RenderMode::ScreenSpaceCamera) camera = root->worldCamera();
  else if (root->renderMode() == Canvas::RenderMode::WorldSpace)
    camera = root->worldCamera() ? root->worldCamera() : Camera::main();
  if (camera) {
    const Rect pixels = camera->pixelRect();
    if (screenPoint.x < pixels.xMin() || screenPoint.x > pixels.xMax() || screenPoint.y < pixels.yMin() ||
        screenPoint.y > pixels.yMax())
      return;
  }
  w.camera = camera;
  w.base.canvas = canvas;
  w.base.eventCamera = camera;
  w.base.renderRank = camera ? 0 : 1;
  w.base.cameraDepth = camera ? camera->depth() : 0.0f;
  w.base.sortingLayer = SortingLayer::GetLayerValueFromID(sorting->sortingLayerID());
  w.base.sortingOrder = sorting->sortingOrder();
  // Blocking starts from the canvas groups above the canvas, when any.
  bool blocks = true;
  for (const Transform* t = canvas->transform().parent(); t; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (!group || !group->isActiveAndEnabled()) continue;
    if (!group->blocksRaycasts()) blocks = false;
    if (group->ignoreParentGroups()) break;
  }
  for (const Transform* t = canvas->transform().parent(); t; t = t->parent())
    w.path.insert(w.path.begin(), &t->gameObject());
  Visit(w, canvas->gameObject(), blocks, true);
}

void SortRaycastResults(std::vector<RaycastResult>& results) {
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
