#pragma once
// An authoring aid for running scenes: the digit keys 1..9 and 0 drop the numbered templates at
// random spots in the ring between an inner and an outer rectangle around the spawner.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Rezal {

class TemplateSpawner : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> templates;  // room for 10
  engine::Vector2 innerBounds{5.0f, 5.0f};
  engine::Vector2 outerBounds{10.0f, 10.0f};
  bool showDebugLines = true;

  // The copy made, or nullptr: also when the inner rectangle covers the outer one, which leaves
  // no ring to spawn in (logged as an error).
  engine::GameObject* SpawnTemplate(const engine::Ref<engine::GameObject>& prototype);

 protected:
  void Update() override;
};

}  // namespace Rezal
