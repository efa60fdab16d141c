#pragma once
// A plain connector between two UI rectangles: up to a few line images laid along an elbow
// path from a point on the start rectangle (its pivot or the middle of an edge) to a point on
// the end one, with a connector image on each end. Edges that face the same way route around
// both rectangles by `margin`.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

enum class ConnectionPoint { Pivot = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

class UILineConnector : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> startObject;
  engine::Ref<engine::RectTransform> endObject;
  ConnectionPoint startPointLocation = ConnectionPoint::Right;
  ConnectionPoint endPointLocation = ConnectionPoint::Right;
  std::vector<engine::Ref<engine::Image>> lineImages = [] {
    std::vector<engine::Ref<engine::Image>> v;
    v.reserve(3);
    return v;
  }();
  engine::Ref<engine::Image> startConnectorImage;
  engine::Ref<engine::Image> endConnectorImage;
  float lineThickness = 5;
  float margin = 20;

  // The world points of the current path (start first), as last computed.
  const std::vector<engine::Vector3>& Path() const { return _path; }
  // Recomputes the path and lays the images (what each frame does).
  void Refresh();

  // The point a location names on a rectangle (world space).
  static engine::Vector3 PointOf(const engine::RectTransform& rect, ConnectionPoint location);

 protected:
  void Update() override { Refresh(); }

 private:
  void BuildPath(const engine::RectTransform& from, const engine::RectTransform& to);
  void LayImages();
  void SetAllImages(bool enabled);
  std::vector<engine::Vector3> _path;
};
