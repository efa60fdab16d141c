#pragma once
// A grid of thin lines on a UI canvas, one stretched pixel image per line, with every
// position and size snapped to the screen's pixel grid so the lines stay sharp at any
// canvas scale. Built when enabled, removed when disabled.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

class UIGridRenderer : public engine::Behaviour {
 public:
  struct IntVector2 {
    int x = 0;
    int y = 0;
  };

  std::shared_ptr<const engine::Sprite> pixelSprite;
  IntVector2 gridSize{10, 10};
  engine::Vector2 gridSpacing{100.0f, 100.0f};
  float lineWidth = 2.0f;
  engine::Color gridColor{0.5f, 0.5f, 0.5f, 0.5f};
  bool usePixelPerfect = true;
  bool forceIntegerSnapping = true;
  bool useSubPixelAlignment = true;
  bool useRawCoordinates = false;
  bool autoOptimizeCanvas = true;
  std::vector<engine::Ref<engine::GameObject>> lines;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Canvas> rootCanvas;
  float canvasScaleFactor = 1.0f;

  void GenerateGrid();
  void ClearGrid();
  void ForceRegenerateGrid();
  void OptimizeCanvasSettingsManually() { OptimizeCanvas(); }
  float SnapToPixel(float value) const;
  engine::Vector2 SnapToPixel(engine::Vector2 value) const;
  void CalculateCanvasScaleFactor();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OptimizeCanvas();
  void MakeLine(engine::Vector2 position, engine::Vector2 size);
};
