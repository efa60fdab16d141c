#pragma once
// The break effect: a ring that widens and fades where a break was confirmed, then goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace content {

class ModuleBreakEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> ring;
  engine::Ref<engine::Image> flash;
  float duration = 0.45f;

 protected:
  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace content
