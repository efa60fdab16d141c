#pragma once
// The moments an attack plays a sound for; the keys of an attack's sound map.
#include <cstdint>

enum class Enum_AttackEvent : std::int32_t {
  None = 0,
  Projectile_Start = 1,
  Projectile_Hit = 2,
  Projectile_Destroy = 3,
  Explosion_GaugeStart = 4,
  Explosion_GaugeEnd = 5,
  Explosion_Hit = 6,
  Corrision_GaugeStart = 7,
  Corrision_GaugeEnd = 8,
  Corrision_Hit = 9,
  Electric_Shot = 10,
  Electric_Shock = 12,
  Electric_Hit = 11,
};
