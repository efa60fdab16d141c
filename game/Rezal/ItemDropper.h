#pragma once
// Scatters pickup templates in a ring around a dying prototype enemy and pops those with a
// physics body sideways and upward.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Rezal {

class ItemDropper : public engine::Behaviour {
 public:
  struct DropItem {
    engine::Ref<engine::GameObject> itemTemplate;
    float dropChance = 100.0f;  // percent
    int minCount = 1;
    int maxCount = 1;
  };
  std::vector<DropItem> dropItems;
  float dropRadius = 2.0f;
  float minDropDistance = 0.5f;
  float dropForce = 5.0f;
  float upwardForce = 2.0f;

  // The pieces made, in order.
  std::vector<engine::GameObject*> DropItems();
  std::vector<engine::GameObject*> DropItems(engine::Vector3 centre);
  engine::GameObject* CreateDroppedItem(const engine::Ref<engine::GameObject>& itemTemplate, engine::Vector3 centre);
  engine::Vector3 GetRandomDropPosition(engine::Vector3 centre) const;
  void ApplyDropPhysics(engine::Rigidbody2D& body, engine::Vector3 centre, engine::Vector3 itemPosition) const;
};

// Drops from the object's ItemDropper when it has one: the prototype enemies' deaths call it.
void DropFrom(engine::GameObject& object);

}  // namespace Rezal
