/*
 * Prepares the electric weapon's orbiting satellite: equipped repeater modules fill the switch,
 * speed and radius, and when the switch is on an object is spawned and given its movement and
 * character stats.
 */
#include "game/Weapon/Weapon_Electric.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "game/Character/Enemy/DummyEnemyChatacterBehaviour.h"
#include "game/Character/Enemy/RepeaterMovement.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/ModuleFunction/Function_Module_Repeater.h"

void Weapon_Electric::OnWeaponStart() {
  // With no such module the callback never runs, IsRepeater keeps its false default and nothing is
  // spawned.
  weaponStat->ForEachModule<Function_Module_Repeater>(
      [&](const Function_Module_Repeater& r) { r.ApplyFunction(IsRepeater, repeaterSpeed, repeaterRadius); });
  if (!IsRepeater) return;
  engine::GameObject* prototype = CombatTemplate(kRepeaterTemplate);
  engine::GameObject* made = prototype ? engine::Instantiate(engine::Ref<engine::GameObject>(prototype),
                                                             transform().position(), transform().rotation())
                                       : nullptr;
  // A missing template ends here too, leaving repeater empty.
  if (!made) return;
  repeater = made;
  if (auto* movement = engine::FindComponent<RepeaterMovement>(*made)) {
    movement->SetData(repeaterSpeed, repeaterRadius);
    movement->SetTarget(Owner ? &Owner->transform() : nullptr);
  }
  if (auto* character = engine::FindComponent<EnemyCharacterBehaviour>(*made)) {
    // The stats give 1 health and zero damage, defence and resistance, and are assigned before
    // InitStatus is called on the character.
    character->enemyStat = EnemyStat(EnemyStat::Args{.maxHp = BigDouble(1.0),
                                                     .hpCorrect = 1.0f,
                                                     .Dmg = BigDouble::Zero,
                                                     .dmgCorrect = 1.0f,
                                                     .Def = BigDouble::Zero,
                                                     .defCorrect = 1.0f,
                                                     .Resist = 0.0f});
    character->SetInvincible(true);
    character->InitStatus();
  }
}
