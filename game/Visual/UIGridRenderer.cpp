/*
 * Builds a centred grid out of child image objects and tracks them in lines, so that ClearGrid can
 * destroy them. Enabling finds the canvas, optionally adjusts it and generates the grid; later
 * setting changes need GenerateGrid or ForceRegenerateGrid. Sizes and positions pass through
 * SnapToPixel, which depends on canvasScaleFactor, so the factor is refreshed before each build.
 */
#include "game/Visual/UIGridRenderer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace {
// Halves go to the even neighbour (the default rounding mode).
float RoundEven(float v) { return std::nearbyint(v); }
}  // namespace

void UIGridRenderer::OnEnable() {
  rectTransform = GetComponent<engine::RectTransform>();
  auto* canvas = GetComponentInParent<engine::Canvas>(true);
  rootCanvas = canvas ? canvas->rootCanvas() : nullptr;
  CalculateCanvasScaleFactor();
  // Comes before GenerateGrid, which reads the scale factor again after the scaler's mode may have
  // changed.
  if (autoOptimizeCanvas) OptimizeCanvas();
  GenerateGrid();
}

void UIGridRenderer::OnDisable() { ClearGrid(); }

void UIGridRenderer::CalculateCanvasScaleFactor() {
  const engine::Canvas* canvas = rootCanvas.Get();
  const auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
  // Without a canvas or scaler, one unit counts as one pixel.
  canvasScaleFactor = scaler ? scaler->scaleFactor() : 1.0f;
}

float UIGridRenderer::SnapToPixel(float v) const {
  if (useRawCoordinates || !(usePixelPerfect || forceIntegerSnapping)) return v;
  const float s = canvasScaleFactor;
  // A zero scale would divide by zero; no scale means nothing to snap to.
  if (s == 0.0f) return v;
  // Values under 1 snap to thousandths of a pixel, as whole pixels could round them to 0: at scale
  // 1, 0.1234 becomes 0.123.
  if (std::abs(v) < 1.0f && useSubPixelAlignment) return RoundEven(v * s * 1000.0f) / (s * 1000.0f);
  // At scale 1.5, a width of 1 is 1.5 pixels, rounds to 2 and comes back as 1.333 units.
  return RoundEven(v * s) / s;
}

engine::Vector2 UIGridRenderer::SnapToPixel(engine::Vector2 v) const {
  return {SnapToPixel(v.x), SnapToPixel(v.y)};
}

void UIGridRenderer::ForceRegenerateGrid() {
  CalculateCanvasScaleFactor();
  GenerateGrid();
}

void UIGridRenderer::GenerateGrid() {
  // Checked before ClearGrid, so a missing sprite leaves the existing lines in place.
  if (!pixelSprite) {
    engine::Log::Warning(fmt::format("Pixel Sprite is not assigned. ({})", name()));
    return;
  }
  ClearGrid();
  CalculateCanvasScaleFactor();
  const int nx = gridSize.x, ny = gridSize.y;
  const float w = SnapToPixel(lineWidth);
  const float sx = SnapToPixel(gridSpacing.x), sy = SnapToPixel(gridSpacing.y);
  // One more line than cells: 10 cells of 100 give 11 vertical lines from -500 to 500. A count of
  // 0 still makes one line.
  for (int i = 0; i <= nx; ++i) {
    MakeLine({SnapToPixel(sx * static_cast<float>(i) - sx * static_cast<float>(nx) * 0.5f), 0.0f},
             {w, SnapToPixel(sy * static_cast<float>(ny))});
  }
  for (int i = 0; i <= ny; ++i) {
    MakeLine({0.0f, SnapToPixel(sy * static_cast<float>(i) - sy * static_cast<float>(ny) * 0.5f)},
             {SnapToPixel(sx * static_cast<float>(nx)), w});
  }
  engine::Log::Info(fmt::format("격자 생성 완료: 스케일 팩터 {}, 선 두께 {}",
                                engine::FormatFloat(canvasScaleFactor), engine::FormatFloat(w)));
}

void UIGridRenderer::MakeLine(engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject& line = engine::CreateUIObject("GridLine", &transform());
  if (!useRawCoordinates) {
    position = SnapToPixel(position);
    size = SnapToPixel(size);
  }
  auto* rect = engine::FindComponent<engine::RectTransform>(line);
  // Anchors and pivot all sit at the centre, since GenerateGrid measures positions from the middle
  // of the grid.
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  auto& image = engine::AddComponentTo<engine::Image>(line);
  image.SetSprite(pixelSprite);
  image.SetColor(gridColor);
  image.SetType(engine::Image::Type::Simple);
  image.SetPreserveAspect(false);
  image.SetFillCenter(true);
  image.SetPixelsPerUnitMultiplier(1.0f);
  // Keeps the lines from catching pointer input meant for the interface.
  image.SetRaycastTarget(false);
  if (useRawCoordinates || (lineWidth < 1.0f && gridSpacing.x < 1.0f)) image.SetMaterial(nullptr);
  lines.emplace_back(&line);
}

void UIGridRenderer::ClearGrid() {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    // A line may already have been destroyed elsewhere, in which case its reference gives null.
    if (engine::GameObject* line = it->Get()) engine::Destroy(line);
  }
  lines.clear();
}

void UIGridRenderer::OptimizeCanvas() {
  auto* canvas = GetComponentInParent<engine::Canvas>(true);
  if (canvas == nullptr) return;
  // Small needs a thin line and a tight spacing on either axis: width 0.5 with spacing 100 does
  // not count. Small or raw values switch the canvas's pixel-perfect mode off.
  const bool small = lineWidth < 1.0f && (gridSpacing.x < 1.0f || gridSpacing.y < 1.0f);
  canvas->SetPixelPerfect(!small && !useRawCoordinates);
  if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  }
  engine::Log::Info(fmt::format("Canvas 설정 최적화: pixelPerfect={}, useSmallValues={}",
                                canvas->pixelPerfect() ? "True" : "False", small ? "True" : "False"));
}
