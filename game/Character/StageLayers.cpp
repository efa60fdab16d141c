/*
 * Sets the collision masks of the six stage layers, so that bodies, attacks and repeaters meet
 * only in the wanted pairs. Apply finds the layers by name, and each allowed pair is written on
 * both of its layers.
 */
#include "game/Character/StageLayers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace StageLayers {

int PlayerBody() {
  // The lookup runs once and its result is kept from then on, so the layer name has to be defined
  // before the first call.
  static const int layer = engine::LayerMask::NameToLayer("PlayerBody");
  return layer;
}

int EnemyBody() {
  static const int layer = engine::LayerMask::NameToLayer("EnemyBody");
  return layer;
}

void Apply() {
  using engine::LayerMask;
  const int enemyAttack = LayerMask::NameToLayer("EnemyAttack");
  const int playerAttack = LayerMask::NameToLayer("PlayerAttack");
  const int repeater = LayerMask::NameToLayer("Repeater");
  const int dropItem = LayerMask::NameToLayer("DropItem");
  // Stage layers meet only the stage layers named here; the default layer (helper triggers
  // such as the magnet's circles) meets none of them.
  const std::uint32_t everythingButStage = 0;
  // The pair EnemyBody and Repeater, for example, appears here and in the repeater's mask; a
  // change to one side needs the same change on the other.
  engine::Physics2D::SetLayerCollisionMask(
      EnemyBody(), everythingButStage | LayerMask::GetMask({"PlayerBody", "PlayerAttack", "Repeater"}));
  engine::Physics2D::SetLayerCollisionMask(
      PlayerBody(), everythingButStage | LayerMask::GetMask({"EnemyBody", "EnemyAttack"}));
  engine::Physics2D::SetLayerCollisionMask(
      enemyAttack, everythingButStage | LayerMask::GetMask({"PlayerBody", "Repeater"}));
  engine::Physics2D::SetLayerCollisionMask(playerAttack,
                                           everythingButStage | LayerMask::GetMask({"EnemyBody"}));
  engine::Physics2D::SetLayerCollisionMask(
      repeater, everythingButStage | LayerMask::GetMask({"EnemyBody", "EnemyAttack"}));
  engine::Physics2D::SetLayerCollisionMask(dropItem, everythingButStage);
}

}  // namespace StageLayers
