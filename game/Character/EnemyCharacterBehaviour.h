#pragma once
// Base of every enemy kind: defense (times its correction) and resistance from its stat.
#include "game/Character/BaseCharacterBehaviour.h"

class EnemyCharacterBehaviour : public BaseCharacterBehaviour {
 public:
  BigDouble defense;
  BigDouble defCorrect = BigDouble(1.0);
  BigDouble resist;

  BigDouble GetDefense() const override { return defense * defCorrect; }
  BigDouble GetResist() const override { return resist; }
};
