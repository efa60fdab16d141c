/*
 * Adds a distance bonus to the caller's running module damage, leaving the base damage untouched
 * so that bonuses from several modules can add up.
 */
#include "game/Function/ModuleFunction/Function_Module_Sniper.h"

#include "engine/math/Vector3.h"

void Function_Module_Sniper::ApplyFunction_Optional_01(const BaseCharacterBehaviour* attacker,
                                                       const BaseCharacterBehaviour* defender,
                                                       BigDouble& moduleAddedDamage,
                                                       const BigDouble& damage) const {
  // Without two living characters there is no bonus, and the running sum stays as it was.
  if (!attacker || !defender || attacker->isDead || defender->isDead) return;
  const BigDouble d(static_cast<double>(
      engine::Vector3::Distance(attacker->transform().position(), defender->transform().position())));
  // With full distance 10, share 0.5 and damage 100, a distance of 4 adds 100 * 0.5 * 0.4 = 20,
  // while 12 is past the limit and adds the flat 50.
  const BigDouble& full = moduleStat.optional_v_01;
  const BigDouble& share = moduleStat.optional_v_02;
  // A full-share distance of 0 at distance 0 would be 0/0: it counts as reached.
  if (d > full || !(full > BigDouble::Zero)) moduleAddedDamage = moduleAddedDamage + damage * share;
  else moduleAddedDamage = moduleAddedDamage + damage * share * (d / full);
}
