#pragma once
// Scatters a drop's pieces around the object it sits on: ordinary pieces, then the remainder
// piece; whatever the pool refuses is added onto a piece of the same kind already lying.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Character/DropItemData.h"

class ItemDropHelper : public engine::Behaviour {
 public:
  float dropRadius = 1.2f;
  float minDropDistance = 0.3f;

  static ItemDropHelper& GetOrAddComponent(engine::GameObject& object);
  void DropItem(const DropItemData& data);
  engine::Vector3 RandomDropPosition() const;
};
