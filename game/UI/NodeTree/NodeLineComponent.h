#pragma once
// A connection line between two node cells: an orthogonal polyline with rounded corners,
// drawn as a custom UI graphic, with pooled overlay images (arrows, markers) placed along it
// and gaps cut under them. The mesh is rebuilt only when the line's shape changed.
//
//   auto& line = obj.AddComponent<NodeLineComponent>();
//   line.start = cellA.rectTransform(); line.end = cellB.rectTransform();
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/UI/NodeTree/ConnectPoint.h"
#include "game/UI/NodeTree/NodeLineGeometry.h"

class NodeLineConnectSwapComponent;

class NodeLineComponent : public engine::Graphic {
 public:
  static constexpr float LineStateEpsilon = 0.01f;

  std::string memo;
  engine::Ref<engine::RectTransform> start;
  engine::Ref<engine::RectTransform> end;
  engine::Ref<ConnectPoint> startConnectPoint;
  engine::Ref<ConnectPoint> endConnectPoint;
  std::vector<engine::Ref<engine::RectTransform>> waypoints;
  float thickness = 4.0f;
  float cornerRadius = 10.0f;
  int cornerSegments = 6;
  bool horizontalFirst = true;
  // Shared so a look switcher can swap whole lists; null means no overlays at all.
  std::shared_ptr<std::vector<LineOverlayImage>> overlays;
  engine::Ref<NodeLineConnectSwapComponent> nodeLineConnectSwapComponent;
  std::vector<SegmentAxis> segmentAxes;

  void SetNodeLineConnect(bool connected);
  void MarkLineDirty() { lineStateDirty_ = true; }

  void OnPopulateMesh(engine::VertexHelper& vh) override;

  // Tests and benches: mesh rebuilds so far, the built polyline, the pooled overlay images.
  int RebuildCount() const { return rebuildCount_; }
  const std::vector<engine::Vector2>& Polyline() const { return statePoly_; }
  const std::vector<engine::Ref<engine::Image>>& OverlayImages() const { return overlayImages_; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool EndsActive() const;
  void BuildPolyline(std::vector<engine::Vector2>& out);
  engine::Vector2 LocalCentre(const engine::RectTransform& rt) const;
  bool LineChanged();
  void CaptureState();
  void UpdateOverlayImages();
  void UpdatePointImages();

  std::vector<engine::Vector2> points_ = std::vector<engine::Vector2>();
  std::vector<engine::Vector2> polyBuffer_;
  std::vector<std::optional<engine::Vector2>> waypointBuffer_;
  bool lineStateDirty_ = true;
  bool stateHasStart_ = false;
  bool stateHasEnd_ = false;
  bool stateStartActive_ = false;
  bool stateEndActive_ = false;
  float stateThickness_ = 0.0f;
  float stateCornerRadius_ = 0.0f;
  int stateCornerSegments_ = 0;
  const void* stateOverlays_ = nullptr;
  std::size_t stateOverlayCount_ = 0;
  std::vector<engine::Vector2> statePoly_;
  std::vector<engine::Ref<engine::Image>> overlayImages_;
  int rebuildCount_ = 0;
};

// Switches a line between its default look and the connected look (overlays and colour).
class NodeLineConnectSwapComponent : public engine::Behaviour {
 public:
  engine::Ref<NodeLineComponent> nodeLineComponent;
  std::shared_ptr<std::vector<LineOverlayImage>> overlays_Change;
  engine::Color color_Default = engine::Color::white;
  engine::Color color_Change = engine::Color::white;

  const std::shared_ptr<std::vector<LineOverlayImage>>& overlays_Default() const { return overlaysDefault_; }
  void SetNodeLineConnect(bool connected);

 private:
  std::shared_ptr<std::vector<LineOverlayImage>> overlaysDefault_;
  bool isInit = false;
};
