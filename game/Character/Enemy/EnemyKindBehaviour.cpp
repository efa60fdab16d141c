#include "game/Character/Enemy/EnemyKindBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"

void EnemyKindBehaviour::OnAwake() {
  if (!enemyMovement) {
    EnemyMovement* m = GetComponent<EnemyMovement>();
    enemyMovement = m ? m : &gameObject().AddComponent<EnemyMovement>();
  }
  InitScale();
}

void EnemyKindBehaviour::OnStart() {
  EnemyCharacterBehaviour::OnStart();
  if (!playerTransform) {
    IngameManager* run = IngameManager::instance();
    PlayerCharacterBehaviour* p = run ? run->player.Get() : nullptr;
    if (p && p->gameObject().CompareTag("Player")) playerTransform = &p->transform();
    else engine::Log::Warning("플레이어를 찾을 수 없습니다!");
  }
}

float EnemyKindBehaviour::Tuning(int column, float fallback) const {
  if (!enemyData) return fallback;
  const BigDouble* values[] = {&enemyData->value_01, &enemyData->value_02, &enemyData->value_03,
                               &enemyData->value_04, &enemyData->value_05, &enemyData->value_06,
                               &enemyData->value_07};
  return column >= 1 && column <= 7 ? values[column - 1]->ToFloat() : fallback;
}
