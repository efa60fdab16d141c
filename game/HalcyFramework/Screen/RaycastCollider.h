#pragma once
// RaycastCollider: an invisible UI graphic that only catches pointer hits on its rectangle
// (a click target over art that should not take hits itself).
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class RaycastCollider : public engine::Graphic {
 public:
  engine::RectTransform* rect() const { return rect_.Get(); }
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> rect_;
};
