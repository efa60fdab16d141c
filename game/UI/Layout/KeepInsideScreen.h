#pragma once
// Keeps a panel (with everything shown under it) inside its root canvas while it is open:
// each frame it returns to where the template placed it and then moves back by whatever
// sticks out past the canvas edges, less the margins (in canvas units, so a bar along the
// bottom can be kept clear). Hover and information panels use it so they never run under
// the screen's bars or off its edges.
//
//   panel.AddComponent<KeepInsideScreen>().margins = {8, 8, 76, 8};  // left, right, bottom, top
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

class KeepInsideScreen : public engine::Behaviour {
 public:
  engine::Vector4 margins{8, 8, 8, 8};  // left, right, bottom, top

  // The world box of the panel and its active descendants, and of the allowed area.
  engine::Rect ContentBounds() const;
  engine::Rect AllowedBounds() const;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Vector3 home_{};
  bool homeTaken_ = false;
};
