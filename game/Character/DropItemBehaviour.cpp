/*
 * Gives a piece its worth, files it with the current run while enabled and plays its sounds. Init
 * has to come before enabling, because OnEnable registers the piece under the currency type set
 * there.
 */
#include "game/Character/DropItemBehaviour.h"

#include "engine/core/Time.h"
#include "game/RunReport/CombatRun.h"

int DropItemBehaviour::getSoundPlays = 0;

void DropItemBehaviour::Init(const DropItemData& data, int value) {
  itemType = data.itemType;
  itemId = data.itemId;
  amount = value;
  canBeCollected = true;
  hasPlayedDropSound = false;
  if (data.itemType == DropItemType::Currency) currencyType = static_cast<CurrencyType>(data.itemId);
  CombatRun* run = CombatRun::Current();
  // 0 stands for a piece made while no run exists.
  runId = run ? run->RunId() : 0;
}

void DropItemBehaviour::OnEnable() {
  if (CombatRun* run = CombatRun::Current()) run->RegisterItemDrop(*this, currencyType);
  if (!hasPlayedDropSound && auido_Drop) {
    hasPlayedDropSound = true;
    if (Velkor::SoundManager* sound = Velkor::SoundManager::instance())
      sound->PlaySFX(auido_Drop, 1.0f, 1.0f);
  }
}

void DropItemBehaviour::OnDisable() {
  if (CombatRun* run = CombatRun::Current()) run->UnregisterItemDrop(*this);
}

void DropItemBehaviour::PlayGetSound() {
  if (!audio_Get) return;
  const std::int64_t frame = engine::Time::frameCount();
  // A new entry already holds this frame, so only the fresh flag tells a clip's first play from a
  // repeat within the frame.
  auto [it, fresh] = getSoundFrameByClip.try_emplace(audio_Get.get(), frame);
  if (!fresh && it->second == frame) return;
  it->second = frame;
  ++getSoundPlays;
  if (Velkor::SoundManager* sound = Velkor::SoundManager::instance()) sound->PlaySFX(audio_Get, 1.0f, 1.0f);
}
