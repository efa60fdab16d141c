/*
 * A zero-initialised value means Enemy_TakeDamage here, since no entry stands for none.
 */
#pragma once
// The enemies' sound events.
#include <cstdint>

enum class Enum_EnemyEvent : std::int32_t {
  Enemy_TakeDamage = 0,
  Enemy_Die = 1,
  Worm_Move = 2,
  Worm_Attack = 3,
  Trojan_Split = 4,
  Spybot_Shot = 5,
  Malware_Charge = 6,
  Malware_Explosion = 7,
  Ransom_Drain = 8,
  Rootkikt_Stealth = 9
};
