#pragma once
// The player character: its in-run stat sheet, its health and the damage it takes after
// defense, its death, and its per-frame stat and speed update. Movement is
// Character2DController, the pickup magnet ItemMagnetComponent.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Character/Enum_PlayerEvent.h"
#include "game/Sound/SoundManager.h"
#include "game/Stat/StatBase.h"

class Character2DController;
class ItemMagnetComponent;

class PlayerCharacterBehaviour : public BaseCharacterBehaviour {
 public:
  bool isInvincible = false;
  engine::Ref<Character2DController> controller;
  engine::Ref<engine::Transform> weaponParent;
  engine::Ref<ItemMagnetComponent> itemMagnetComponent;
  BigDouble currentHealth;
  BigDouble maxHealth;
  std::map<Enum_PlayerEvent, Velkor::SoundManager::Clip> dict_Audio;
  // The weapons' contributions to the sheet (each weapon's additionalStats), in equip order.
  std::vector<StatSheet> weaponAdditionalStats;

  // Off in tools and tests that hand the stat layers in themselves.
  static inline bool buildStatLayersOnAwake = true;

  // The player's in-run sheet, also read by the weapons, the spawners and the magnet.
  static const StatBase& status();

  bool IsInvincible() const { return isInvincible; }
  // 0 when dead or when the maximum is 0; never NaN.
  float HealthRatio() const;
  // Rounded half to even; saturating, NaN reads 0.
  std::pair<int, int> GetHealth() const;
  void SetItemMagnetRadius(float radius);
  void SetItemMagnetDisabled();
  void SetBoundsTop(float boundsTop);

  // Rebuilds the sheet at most once a frame: every caller in a frame reads the same result.
  void UpdateStat();
  BigDouble GetDefense() const override;
  bool TakeDamage(const BigDouble& d) override;
  bool TakeDamageSilent(const BigDouble& d) override;
  bool TakeFixedDamageSilent(const BigDouble& d) override;
  bool TakeCorruptionDamageSilent(const BigDouble& d) override;
  virtual void Die();
  virtual void BeforeDie() {}

  // Hits counted this run that the animator's "doBeshot" trigger would show; a stand-in for
  // the animator, which the template may not carry.
  int beshotTriggerCount = 0;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  bool RunStopped() const;
  void PlayAudio(Enum_PlayerEvent e);
  void ReduceHealth(const BigDouble& damage);
  void AfterHealthChange();

  std::int64_t statFrame_ = -1;
  bool statDirty_ = true;
};
