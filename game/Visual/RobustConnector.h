#pragma once
// An elbow link between two transforms: horizontal, vertical, horizontal, with quarter
// arcs at the two corners. It rebuilds its points every frame (2 x cornerResolution + 4).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

class RobustConnector : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;
  float cornerRadius = 0.5f;
  int cornerResolution = 10;
  engine::Ref<engine::LineRenderer> lineRenderer;

  // The path between two points with these settings.
  static std::vector<engine::Vector3> ElbowPath(engine::Vector3 start, engine::Vector3 end,
                                                float cornerRadius, int cornerResolution);

 protected:
  void Awake() override;
  void Update() override;
};
