#pragma once
// A line anchor on a node cell. Its point images show only while the far end of the line
// that starts here is visible.
#include "engine/core/Component.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Ref.h"

class ConnectPoint : public engine::Component {
 public:
  engine::Ref<engine::GameObject> owner;            // the cell the anchor belongs to
  engine::Ref<engine::GameObject> obj_PointImages;  // may be absent

  void SetPointImageActive(bool active) {
    if (auto* images = obj_PointImages.Get(); images && engine::ActiveSelf(*images) != active)
      engine::SetActive(*images, active);
  }
};
