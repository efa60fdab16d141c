#pragma once
// A pickup lying in the stage: what it is worth, whether it can be collected, its sounds.
// While active it is filed with the run controller as a lying pickup.
#include <cstdint>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Character/DropItemData.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/Sound/SoundManager.h"

class PooledItem;

class DropItemBehaviour : public engine::Behaviour {
 public:
  Velkor::SoundManager::Clip auido_Drop;
  Velkor::SoundManager::Clip audio_Get;
  DropItemType itemType = DropItemType::Currency;
  int itemId = 0;
  int amount = 0;
  bool canBeCollected = true;
  CurrencyType currencyType = CurrencyType::None;
  bool hasPlayedDropSound = false;
  engine::Ref<PooledItem> pooledItem;
  // The run it was dropped in: a piece left from an ended run credits no later run.
  std::uint32_t runId = 0;
  // Kept by the player's magnet: its slot there while pulled (-1: not pulled) and the number
  // of the last detection check that saw it (0: none since it was last collected).
  int magnetSlot = -1;
  std::uint32_t magnetCheck = 0;

  DropItemType ItemType() const { return itemType; }
  int ItemId() const { return itemId; }
  int Amount() const { return amount; }
  bool CanBeCollected() const { return canBeCollected; }

  void InitItem(const DropItemData& data) { Init(data, data.splitAmount); }
  void InitItem_Namuzi(const DropItemData& data) { Init(data, data.namuzi); }
  void AddAmount(int add) { amount += add; }
  void SetCanBeCollected(bool b) { canBeCollected = b; }
  // Once per clip per frame, so a burst of pickups sounds once.
  void PlayGetSound();
  static void ResetStatics() { getSoundFrameByClip.clear(); }
  static int getSoundPlays;  // sounds actually started, for tests and diagnostics

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Init(const DropItemData& data, int value);
  static inline std::map<const void*, std::int64_t> getSoundFrameByClip;
};
