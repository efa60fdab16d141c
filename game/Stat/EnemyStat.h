#pragma once
// The numbers of one spawned enemy (or the electric weapon's repeater): health, damage and
// defense with their corrections, resistance and drops. The spawners build one per enemy and
// the enemy keeps its own copy.
#include "game/HalcyFramework/Utils/BigDouble.h"

struct EnemyStat {
  // Built by name: the callers gather these from several rows in differing orders, and a
  // swapped pair of floats or ints would compile silently with positional arguments.
  // Designated initializers must follow this order, which the compiler checks.
  struct Args {
    BigDouble maxHp;
    float hpCorrect = 0.0f;
    BigDouble Dmg;
    float dmgCorrect = 0.0f;
    BigDouble Def;
    float defCorrect = 0.0f;
    float Resist = 0.0f;
    int BitValue = 0;
    int ByteValue = 0;
    int RamValue = 0;
  };

  BigDouble maxHp;  // already times the health correction
  BigDouble Dmg;    // before dmgCorrect
  BigDouble Def;    // before defCorrect
  int BitValue = 0;
  int ByteValue = 0;
  int RamValue = 0;
  float dmgCorrect = 0.0f;
  float defCorrect = 0.0f;
  float Resist = 0.0f;
  bool IsDropItem = false;  // any drop amount above 0

  EnemyStat() = default;
  explicit EnemyStat(const Args& args);
};
