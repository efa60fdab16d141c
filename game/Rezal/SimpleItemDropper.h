#pragma once
// A developer command that drops a few copies of a test object inside a disc, with no pop.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Rezal {

class SimpleItemDropper : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> testTemplate;
  int dropCount = 3;
  float dropRadius = 2.0f;

  // "테스트 드롭": the count of objects made.
  int TestDrop();
};

}  // namespace Rezal
