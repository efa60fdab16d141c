/*
 * Turns cameras and renderers into one finished frame on the RenderDevice. OnRenderSlot, hooked
 * into the engine's Render slot, decides whether a frame is wanted, has DrawFrame draw it, writes
 * the queued screenshots and presents. DrawFrame orders the cameras, passes and canvases and calls
 * DrawCamera, which culls the renderers, sorts them and collects their geometry in list_ for a
 * single Draw. list_, visible_ and ordered_ are reused between cameras, so they are cleared before
 * each use, and a nested DrawFrame or DrawCamera would spoil them.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ImmediateOverlay.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
RenderSystem* g_current = nullptr;

// Accepts what can stand as a plain file name in the screenshot directory: a slash or '..' is
// refused, so 'menu-1.a' passes and 'a/b' or 'a..b' does not. The cast matters because
// std::isalnum is undefined for negative char values.
bool IsSafeShotName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
  return name.find("..") == std::string::npos;
}
}  // namespace

// With a full viewport, a 1280x720 target and orthographicSize 5, ppu is 720 / 10 = 72. An
// unrotated camera at the origin then puts world (0, 0) at pixel (640, 360) and (1, 1) at (712,
// 288).
Affine2D CameraToTarget(const Camera& camera, int targetWidth, int targetHeight, float* pixelsPerUnit) {
  const Rect vr = camera.rect();
  const float vpX = vr.x * static_cast<float>(targetWidth);
  const float vpW = vr.width * static_cast<float>(targetWidth);
  const float vpH = vr.height * static_cast<float>(targetHeight);
  // Viewport rects count from the bottom; targets from the top.
  const float vpY = static_cast<float>(targetHeight) - (vr.y * static_cast<float>(targetHeight) + vpH);
  const float size = camera.orthographicSize() > 1e-6f ? camera.orthographicSize() : 1e-6f;
  const float ppu = vpH / (2.0f * size);
  if (pixelsPerUnit != nullptr) *pixelsPerUnit = ppu;
  // World -> camera space (the camera's position and its rotation about z; scale plays
  // no part), then camera units -> viewport pixels with y flipped.
  const Vector3 p = camera.transform().position();
  const Vector3 right = camera.transform().rotation() * Vector3(1, 0, 0);
  // Only the x and y parts of the camera's right axis count, rescaled to unit length so a tilt
  // cannot shrink the view. An axis pointing along z has no direction here and counts as
  // unrotated.
  const float len = std::sqrt(right.x * right.x + right.y * right.y);
  const float c = len > 1e-6f ? right.x / len : 1.0f, s = len > 1e-6f ? right.y / len : 0.0f;
  const Affine2D worldToCamera = Affine2D{c, s, -s, c, p.x, p.y}.Inverse();
  return worldToCamera.Then(Affine2D{ppu, 0.0f, 0.0f, -ppu, vpX + vpW * 0.5f, vpY + vpH * 0.5f});
}

// The hook captures this, so the destructor must remove it. previous_ is a bare pointer to the
// system that was current before, so nested systems have to be destroyed in reverse order.
RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device)
    : engine_(engine), device_(std::move(device)), previous_(g_current) {
  g_current = this;
  drawEveryFrame_ = device_->windowed();
  Screen::SetSize(device_->width(), device_->height());
  slotHook_ = engine_.AddSlotHook(FrameSlot::Render, [this] { OnRenderSlot(); });
}

RenderSystem::~RenderSystem() {
  engine_.RemoveSlotHook(slotHook_);
  if (g_current == this) g_current = previous_;
}

RenderSystem* RenderSystem::Current() { return g_current; }

void RenderSystem::RequestScreenshot(const std::string& name) {
  if (!IsSafeShotName(name)) {
    Log::Warning(fmt::format("Screenshot name '{}' refused: use letters, digits, '-', '_' and '.'", name));
    return;
  }
  if (screenshotDir_.empty()) {
    Log::Warning(fmt::format("Screenshot '{}' dropped: no --screenshot-dir given", name));
    return;
  }
  pendingShots_.push_back(name);
}

void RenderSystem::OnRenderSlot() {
  if (!drawEveryFrame_ && pendingShots_.empty()) return;
  DrawFrame();
  if (!pendingShots_.empty()) {
    auto image = device_->ReadFrame();
    // One read serves each queued name. The queue is emptied even if reading or writing failed, so
    // a shot isn't retried.
    for (const std::string& name : pendingShots_)
      if (image) WritePng(*image, screenshotDir_ / (name + ".png"));
    pendingShots_.clear();
  }
  device_->Present();
}

bool RenderSystem::WriteScreenshotNow(const std::string& name) {
  if (screenshotDir_.empty() || !IsSafeShotName(name)) return false;
  auto image = CaptureFrame();
  return image && WritePng(*image, screenshotDir_ / (name + ".png"));
}

std::optional<Texture2D> RenderSystem::CaptureFrame() {
  DrawFrame();
  return device_->ReadFrame();
}

void RenderSystem::DrawFrame() {
  // SyncSize reports window changes; the comparisons also catch LockFrameSize, after which
  // SyncSize returns false although the device's size has moved.
  if (device_->SyncSize() || Screen::width() != device_->width() || Screen::height() != device_->height())
    Screen::SetSize(device_->width(), device_->height());
  device_->ResetStats();
  stats_ = {};
  device_->BeginFrame();
  device_->Clear(0, 0, 0, 255);
  if (canvasDrawer_ != nullptr) canvasDrawer_->BeginFrame();

  const std::vector<Camera*> cameras = Camera::allCameras();  // by depth
  bool postProcess = false;
  // Cameras drawing into textures first, so screen cameras and UI can show them.
  for (int pass = 0; pass < 2; ++pass) {
    for (Camera* cam : cameras) {
      const bool toTexture = cam->targetTexture() != nullptr;
      // Pass 0 takes the cameras with a target texture, pass 1 those without. Cameras of a type
      // other than Base are reached only through a base camera's stack.
      if ((pass == 0) != toTexture || cam->renderType() != Camera::RenderType::Base) continue;
      if (!toTexture && cam->aboveOverlays()) continue;  // after the overlay canvases
      device_->SetTarget(toTexture ? cam->targetTexture()->handle() : TextureHandle());
      DrawCamera(*cam, true);
      if (!toTexture && cam->renderPostProcessing()) postProcess = true;
      for (const Ref<Camera>& overlayRef : cam->cameraStack()) {
        Camera* overlay = overlayRef.Get();
        if (overlay == nullptr || !overlay->isActiveAndEnabled() ||
            !overlay->gameObject().activeInHierarchy())
          continue;
        DrawCamera(*overlay, false);
        if (!toTexture && overlay->renderPostProcessing()) postProcess = true;
      }
    }
  }
  device_->SetTarget({});
  // Passes work on the finished frame, so one screen camera asking for them affects the output of
  // all those drawn so far.
  if (postProcess && ScreenPasses::AnyActive()) {
    PassContext context{*device_, list_, engine_.time().time, static_cast<int>(engine_.time().frameCount)};
    for (const auto& p : ScreenPasses::All()) {
      if (!p->active()) continue;
      list_.Clear();
      p->Apply(context);
      // A pass may have switched targets; the next one starts from the frame again.
      device_->SetTarget({});
    }
  }
  if (canvasDrawer_ != nullptr) {
    list_.Clear();
    // list_ isn't drawn after this call, so the drawer has to pass it to the device itself.
    canvasDrawer_->DrawOverlayCanvases(*device_, list_);
  }
  // Drawn without clearing, or they would wipe the frame and the overlay canvases beneath.
  for (Camera* cam : cameras)
    if (cam->aboveOverlays() && cam->targetTexture() == nullptr && cam->renderType() == Camera::RenderType::Base)
      DrawCamera(*cam, false);
  if (const ImmediateOverlay overlay = ImmediateOverlay::Paint(); !overlay.items().empty()) {
    list_.Clear();
    overlay.Draw(list_);
    device_->Draw(list_);
  }
  stats_.drawCalls = device_->drawCalls();
  stats_.triangles = device_->trianglesDrawn();
}

void RenderSystem::DrawCamera(const Camera& camera, bool clear) {
  const int tw = device_->targetWidth(), th = device_->targetHeight();
  float ppu = 1.0f;
  const Affine2D toTarget = CameraToTarget(camera, tw, th, &ppu);
  const Rect vr = camera.rect();
  // The same flip as in CameraToTarget, in whole pixels: on a 1280x720 target a rect with x 0.5, y
  // 0.5 and both sizes 0.5 becomes left 640, top 0, 640x360.
  const ClipRect viewport{static_cast<int>(vr.x * static_cast<float>(tw)),
                          static_cast<int>(static_cast<float>(th) * (1.0f - vr.y - vr.height)),
                          static_cast<int>(std::lround(vr.width * static_cast<float>(tw))),
                          static_cast<int>(std::lround(vr.height * static_cast<float>(th)))};
  const bool fullViewport =
      viewport.x == 0 && viewport.y == 0 && viewport.width == tw && viewport.height == th;
  if (clear) {
    const Color32 bg(camera.backgroundColor());
    // Clear ignores the viewport, so a partial one is filled as a rectangle. Alpha is 255 either
    // way, whatever backgroundColor holds.
    if (fullViewport) {
      device_->Clear(bg.r, bg.g, bg.b, 255);
    } else {
      const SDL_Rect r{viewport.x, viewport.y, viewport.width, viewport.height};
      SDL_SetRenderDrawBlendMode(device_->renderer(), SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(device_->renderer(), bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(device_->renderer(), &r);
    }
  }

  RenderContext context;
  context.camera = &camera;
  context.pixelsPerUnit = ppu;
  context.targetWidth = tw;
  context.targetHeight = th;
  const Vector3 p = camera.transform().position();
  float halfH = static_cast<float>(viewport.height) * 0.5f / ppu;
  float halfW = static_cast<float>(viewport.width) * 0.5f / ppu;
  // A rotated camera sees a rotated rectangle: cull against the box around it.
  const float rc = std::abs(toTarget.a) / ppu, rs = std::abs(toTarget.b) / ppu;
  // rc and rs are the absolute cosine and sine of the camera's angle. At 90 degrees, half sizes of
  // 8 and 5 become 5 and 8; in between, the box is larger than the view, so some unseen renderers
  // are kept.
  const float boxW = rc * halfW + rs * halfH, boxH = rs * halfW + rc * halfH;
  halfW = boxW;
  halfH = boxH;
  context.worldView = Rect(p.x - halfW, p.y - halfH, halfW * 2.0f, halfH * 2.0f);
  context.time = engine_.time().time;
  context.unscaledTime = engine_.time().unscaledTime;
  const Bounds view(Vector3(p.x, p.y, 0.0f), Vector3(halfW * 2.0f, halfH * 2.0f, 1e9f));

  const int mask = camera.cullingMask();
  visible_.clear();
  for (Renderer* r : Renderer::All()) {
    if (!r->isVisibleToCameras()) continue;
    const int layer = r->gameObject().layer();
    // Layers outside 0 to 31 have no mask bit and pass; shifting by them would be undefined.
    if (layer >= 0 && layer < 32 && (mask & (1 << layer)) == 0) continue;
    if (!r->bounds().Intersects(view)) continue;
    visible_.push_back(r);
  }
  // Renderer::All() is in creation order, so a renderer's place among the visible ones
  // breaks ties as its creation index would. Most frames come out already in order.
  ordered_.clear();
  int lastLayerId = 0;
  int lastLayerValue = SortingLayer::GetLayerValueFromID(0);
  for (std::size_t i = 0; i < visible_.size(); ++i) {
    Renderer* r = visible_[i];
    if (r->sortingLayerID() != lastLayerId) {
      lastLayerId = r->sortingLayerID();
      lastLayerValue = SortingLayer::GetLayerValueFromID(lastLayerId);
    }
    // Sign bits flipped, so signed values order as unsigned ones.
    const std::uint64_t order = (std::uint64_t{static_cast<std::uint32_t>(lastLayerValue) ^ 0x80000000U} << 32) |
                                (static_cast<std::uint32_t>(r->sortingOrder()) ^ 0x80000000U);
    // The layer value fills the upper 32 bits and so outranks sortingOrder. In the low half -1
    // becomes 0x7FFFFFFF and 0 becomes 0x80000000, so -1 is drawn first.
    ordered_.push_back({order, static_cast<std::uint32_t>(i), r});
  }
  const auto before = [](const Ordered& a, const Ordered& b) {
    // place breaks every tie, so std::sort, which isn't stable, still gives one fixed result.
    return a.order != b.order ? a.order < b.order : a.place < b.place;
  };
  if (!std::is_sorted(ordered_.begin(), ordered_.end(), before))
    std::sort(ordered_.begin(), ordered_.end(), before);

  list_.Clear();
  const std::optional<ClipRect> clip = fullViewport ? std::nullopt : std::optional<ClipRect>(viewport);
  for (const Ordered& o : ordered_) {
    // Set again for each renderer, because Submit may leave another transform or clip in the list.
    list_.SetTransform(toTarget);
    list_.SetClip(clip);
    o.renderer->Submit(list_, context);
  }
  stats_.renderersDrawn += static_cast<int>(ordered_.size());
  if (drawDebugLines_ && camera.targetTexture() == nullptr && !DebugDraw::lines().empty()) {
    list_.SetTransform(toTarget);
    list_.SetClip(fullViewport ? std::nullopt : std::optional<ClipRect>(viewport));
    list_.SetTexture({}, BlendMode::Alpha);
    // One pixel in world units, since toTarget multiplies by ppu.
    const float width = 1.0f / ppu;
    for (const DebugLine& l : DebugDraw::lines())
      AddSegment(list_, {l.start.x, l.start.y}, {l.end.x, l.end.y}, width, Color32(l.color));
  }
  device_->Draw(list_);
  if (canvasDrawer_ != nullptr) {
    list_.Clear();
    canvasDrawer_->DrawCameraCanvases(*device_, list_, camera);
  }
}

}  // namespace engine
