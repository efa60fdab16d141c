/*
 * Picks out the raw images that show a camera's output, letterboxes them with an AspectRatioFitter
 * and recolours the camera behind them. The search links cameras to images by comparing render
 * texture pointers. Fitting and colouring take one image per call, do not depend on each other and
 * report failure by returning false. The shared state is three flags that limit each kind of
 * warning to one until ResetStatics clears them.
 */
#include "game/UI/Mobile/MobileGameScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"

namespace {
const char* RenderModeName(engine::Canvas::RenderMode mode) {
  switch (mode) {
    case engine::Canvas::RenderMode::ScreenSpaceOverlay: return "ScreenSpaceOverlay";
    case engine::Canvas::RenderMode::ScreenSpaceCamera: return "ScreenSpaceCamera";
    case engine::Canvas::RenderMode::WorldSpace: return "WorldSpace";
  }
  return "?";
}
}  // namespace

// Rearms the warnings, so a problem already reported can be logged once more.
void MobileGameScreen::ResetStatics() {
  s_isNotFillingWarned = false;
  s_isAspectInvalidWarned = false;
  s_isBarCameraMissingWarned = false;
}

void MobileGameScreen::FindGameScreenImages(const engine::Scene& scene, std::vector<engine::RawImage*>& results) {
  results.clear();
  engine::World& world = engine::Engine::Current().world();
  // The camera targets live only for this search.
  std::vector<engine::RenderTexture*> targets;
  // Cameras are gathered from the whole world, not just from the given scene, and a texture shared
  // by several cameras is listed once.
  for (engine::Camera* camera : world.FindObjectsByType<engine::Camera>(true))
    if (engine::RenderTexture* t = camera->targetTexture().get();
        t && std::find(targets.begin(), targets.end(), t) == targets.end())
      targets.push_back(t);
  // The results were cleared above, so the caller sees no images here rather than old ones.
  if (targets.empty()) return;
  for (engine::RawImage* image : world.FindObjectsByType<engine::RawImage>(true)) {
    if (engine::SceneOf(image->gameObject()) != &scene) continue;
    engine::RenderTexture* shown = image->renderTexture().get();
    if (!shown || std::find(targets.begin(), targets.end(), shown) == targets.end()) continue;
    engine::RectTransform* rt = image->rectTransform();
    // The squared limit of 1e-10 lets an anchor be off by about 0.00001, which absorbs float
    // rounding.
    if (rt && (rt->anchorMin() - engine::Vector2(0, 0)).sqrMagnitude() < 1e-10f &&
        (rt->anchorMax() - engine::Vector2(1, 1)).sqrMagnitude() < 1e-10f) {
      results.push_back(image);
    } else if (!s_isNotFillingWarned) {
      // Later images that fail the anchor test are still left out, but silently.
      s_isNotFillingWarned = true;
      const engine::Vector2 a0 = rt ? rt->anchorMin() : engine::Vector2();
      const engine::Vector2 a1 = rt ? rt->anchorMax() : engine::Vector2();
      engine::Log::Warning(fmt::format(
          "[MobileGameScreen] 씬 '{}'의 '{}'은(는) 카메라 텍스처({}x{})를 보여 주지만 부모를 꽉 채우지 않아(앵커 ({}, {}) ~ ({}, "
          "{})) 게임 화면으로 보지 않습니다. 16:9 맞춤, 바 색, 조이스틱 배치에서 빠집니다.",
          scene.name(), image->name(), shown->width(), shown->height(), a0.x, a0.y, a1.x, a1.y));
    }
  }
}

bool MobileGameScreen::FitToTextureAspect(engine::RawImage& image) {
  const engine::Rect uv = image.uvRect();
  int tw = 0, th = 0;
  if (const auto& rt = image.renderTexture()) {
    tw = rt->width();
    th = rt->height();
  } else if (const auto& tex = image.texture()) {
    tw = tex->width;
    th = tex->height;
  }
  // The aspect comes from the part of the texture that the UVs show, with abs for flipped UVs. A
  // 1920x1080 texture gives 1.78 with full UVs, and 960 / 1080 = 0.89 when the UV width is 0.5.
  const float w = std::abs(uv.width) * static_cast<float>(tw);
  const float h = std::abs(uv.height) * static_cast<float>(th);
  // Without a texture tw and th are still 0, so this also guards the division below.
  if (tw > 0 && th > 0 && w > 0 && h > 0) {
    auto* fitter = image.GetComponent<engine::AspectRatioFitter>();
    // An existing fitter is reused, so fitting the same image again adds no second component.
    if (!fitter) fitter = &engine::AddComponentTo<engine::AspectRatioFitter>(image.gameObject());
    fitter->SetAspectRatio(w / h);
    fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::FitInParent);
    fitter->SetEnabled(true);
    return true;
  }
  if (!s_isAspectInvalidWarned) {
    s_isAspectInvalidWarned = true;
    engine::Log::Warning(fmt::format(
        "[MobileGameScreen] '{}'의 텍스처({})의 보이는 크기 {}x{} (UV {}, {}, {}, {})로 비율을 잴 수 없어 16:9 맞춤을 건너뜁니다. "
        "화면에 늘어난 채로 보입니다.",
        image.name(), tw > 0 ? fmt::format("{}x{}", tw, th) : std::string("없음"), w, h, uv.x, uv.y,
        uv.width, uv.height));
  }
  return false;
}

bool MobileGameScreen::ApplyBarColor(engine::RawImage& image, engine::Color color) {
  engine::Canvas* nearest = engine::Canvas::NearestOf(image.gameObject());
  engine::Canvas* canvas = nearest ? nearest->rootCanvas() : nullptr;
  // The bars are the background of the canvas's camera, so a canvas in another render mode counts
  // as having no camera to paint with.
  engine::Camera* camera = canvas && canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceCamera
                               ? canvas->worldCamera()
                               : nullptr;
  // A camera drawing into a texture would colour that texture instead of the screen, and an
  // overlay camera draws over another camera's picture without clearing its colour.
  const bool toTexture = camera && camera->targetTexture();
  const bool overlay = camera && camera->renderType() == engine::Camera::RenderType::Overlay;
  if (!camera || toTexture || overlay) {
    if (!s_isBarCameraMissingWarned) {
      s_isBarCameraMissingWarned = true;
      engine::Log::Warning(fmt::format(
          "[MobileGameScreen] '{}'의 캔버스({}, {})에 바를 칠할 카메라({}, 텍스처로 그림 {}, 오버레이 {})가 없어 바에 뒤의 배경이 "
          "그대로 보입니다.",
          image.name(), canvas ? canvas->name() : std::string("없음"),
          canvas ? RenderModeName(canvas->renderMode()) : "-", camera ? camera->name() : std::string("없음"),
          toTexture, overlay));
    }
    return false;
  }
  // The camera's own alpha is kept, so just red, green and blue change.
  const engine::Color old = camera->backgroundColor();
  camera->SetBackgroundColor(engine::Color(color.r, color.g, color.b, old.a));
  return true;
}
