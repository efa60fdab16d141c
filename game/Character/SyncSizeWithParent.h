#pragma once
// Keeps a child sprite as large as its parent's nine-sliced sprite minus the parent's slice
// borders, so an inner fill sits exactly inside a frame whatever size the frame is drawn at.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class SyncSizeWithParent : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> _myRenderer;
  engine::Ref<engine::SpriteRenderer> _parentRenderer;

 protected:
  void Awake() override;
  void LateUpdate() override;
};
