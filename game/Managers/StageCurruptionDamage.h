#pragma once
// The corruption of an uncleared sector: while the player's defense stays below the
// sector's corruption level the player loses (level - defense) / 10 health every 0.1 s,
// and the HP bar shows by how much the defense falls short. Cleared sectors do nothing.
#include <functional>

#include "game/HalcyFramework/Base/HalcyBehaviour.h"

enum class Enum_StageType : int { None = 0, ModeSector = 1, Benchmark = 2 };

class StageCurruptionDamage : public HalcyBehaviour {
 public:
  static constexpr float DAMAGE_INTERVAL = 0.1f;

  Enum_StageType stageType = Enum_StageType::None;
  float curruptionDamage = 0.0f;
  float Debug_playerDefense = 0.0f;
  bool isCleared = false;
  float damageTimer = 0.0f;
  // The HP bar's corruption widget: shown or hidden, and the shortfall it shows.
  std::function<void(bool)> setCorruptionRoot;
  std::function<void(float)> setCorruptionValue;
  bool corruptionRootActive = false;

  // One tick: the damage for the player's current defense.
  void ApplyCurruptionDamage();

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  void SetCorruptionRoot(bool shown);
};
