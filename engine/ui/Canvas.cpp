/*
 * Places every active root canvas and lays out its tree, once a frame in the CanvasUpdate slot or
 * whenever ForceUpdateCanvases is called. For each root the order is fixed: placing settles the
 * scale factor, ShareScale hands it to the canvases below, and then the layout is rebuilt.
 * Canvases join the registry in OnEnable and leave it in OnDisable, and the pass takes its roots
 * from there.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ActiveRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

// Every engine runs the canvas pass in its CanvasUpdate slot.
const bool g_canvasPassHooked = RuntimeInitialize::Register(
    InitializePhase::StaticReset, "UI canvas pass",
    [] { Engine::Current().AddSlotHook(FrameSlot::CanvasUpdate, [] { Canvas::ForceUpdateCanvases(); }); });

// Fits a screen-space canvas to its pixel rectangle. World-space canvases keep the transform they
// were given.
void PlaceRootCanvas(Canvas& canvas) {
  auto* rt = dynamic_cast<RectTransform*>(&canvas.transform());
  if (!rt || canvas.renderMode() == Canvas::RenderMode::WorldSpace) return;
  const Rect pixels = canvas.pixelRect();
  if (const auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    canvas.SetScaleFactor(scaler->ScaleFactorFor(pixels.size()));
  // Read only after the scaler has set it, since the size and local scale below both depend on it.
  const float scale = canvas.scaleFactor();
  // A camera canvas without a camera gets null here and is placed like an overlay.
  const Camera* camera =
      canvas.renderMode() == Canvas::RenderMode::ScreenSpaceCamera ? canvas.worldCamera() : nullptr;
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
  // The size is in canvas units: 1920 x 1080 pixels at scale 2 give 960 x 540, which the local
  // scale brings back to full size.
  const Vector2 size = pixels.size() / scale;
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
  if (!camera) {
    // Overlay: one world unit is one screen pixel.
    rt->SetPosition(Vector3(pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f));
    rt->SetRotation(Quaternion::identity);
    rt->SetLocalScale(Vector3(scale, scale, 1.0f));
    return;
  }
  const float distance = canvas.planeDistance();
  rt->SetPosition(camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, distance)));
  rt->SetRotation(camera->transform().rotation());
  // The visible height at the plane's distance gives the world size of a pixel: 10 units over 1000
  // pixels is 0.01, and at scale 2 the canvas gets a local scale of 0.02. A height of zero pixels
  // falls back to 1 instead of dividing by zero.
  const Vector3 bottom = camera->ViewportToWorldPoint(Vector3(0.5f, 0.0f, distance));
  const Vector3 top = camera->ViewportToWorldPoint(Vector3(0.5f, 1.0f, distance));
  const float worldPerPixel = pixels.height > 0.0f ? (top - bottom).magnitude() / pixels.height : 1.0f;
  const float s = worldPerPixel * scale;
  rt->SetLocalScale(Vector3(s, s, s));
}

// Nested canvases draw at their root's scale.
void ShareScale(Transform& t, float scale) {
  for (const auto& c : t.gameObject().components())
    if (!c->IsDestroyed() && (ui_kinds::KindOf(*c) & ui_kinds::kCanvas))
      static_cast<Canvas*>(c.get())->SetScaleFactor(scale);
  // Goes on below nested canvases too, so the root's scale reaches the whole tree.
  for (Transform* child : t.children()) ShareScale(*child, scale);
}

}  // namespace

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  // The walk does not stop at the first canvas found: the last one met, nearest the top, wins, or
  // this one if there is none above.
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->GetComponent<Canvas>()) root = c;
  return root;
}

Rect Canvas::pixelRect() const {
  if (renderMode_ == RenderMode::ScreenSpaceCamera)
    if (const Camera* camera = worldCamera_.Get()) return camera->pixelRect();
  return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Canvas* Canvas::NearestOf(const GameObject& object) { return object.GetComponentInParent<Canvas>(true); }

void Canvas::OnEnable() {
  ActiveRegistry<Canvas>::Add(this);
  // Placed at once, not at the frame's canvas pass: the pointer pass of the first frame
  // runs before it and would otherwise hit the children of an unplaced canvas.
  if (isRootCanvas()) PlaceRootCanvas(*this);
}
void Canvas::OnDisable() { ActiveRegistry<Canvas>::Remove(this); }

ScratchVectors<Canvas*>::Borrowed Canvas::ActiveCanvases() { return ActiveRegistry<Canvas>::Snapshot(); }

void Canvas::ForceUpdateCanvases() {
  (void)g_canvasPassHooked;
  // Handles: placing a canvas or laying it out may run hooks that free another.
  static ScratchVectors<Ref<Canvas>> scratch;
  // Roots are gathered before any is placed, so hooks that enable or disable canvases do not
  // disturb the walk.
  auto roots = scratch.Borrow();
  for (Canvas* c : ActiveCanvases())
    if (c->isRootCanvas()) roots->emplace_back(c);
  for (const Ref<Canvas>& ref : roots) {
    Canvas* root = ref.Get();
    if (!root) continue;
    PlaceRootCanvas(*root);
    // Starts at the children because the root already has its scale. It runs before the rebuild so
    // that layout code reading a nested canvas's scale factor sees this pass's value.
    for (Transform* child : root->transform().children()) ShareScale(*child, root->scaleFactor());
    if (auto* rt = dynamic_cast<RectTransform*>(&root->transform()))
      LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
  }
}

}  // namespace engine
