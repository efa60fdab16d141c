/*
 * Carries one enemy from its setup data to its death. The spawner's numbers and the enemy row are
 * stored first, then the upgrades, and only then does InitStatus turn them into health, because
 * its multiplier sums over both. Trigger reports keep a cache of touching player bodies, which
 * ContactAttack walks when a kind bites. Damage that empties the health leads into Die, which runs
 * the kind's hook, the kill credit, the drop and the delayed release in that order. The run lookup
 * is shared by all enemies.
 */
#include "game/Character/EnemyCharacterBehaviour.h"

#include "game/DataTable/ExDataTableLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/EnemyMovement.h"
#include "game/Character/ItemDropHelper.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Character/StageLayers.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/RunReport/CombatRun.h"
#include "game/RunReport/CombatStats.h"
#include "game/Stat/PlayerStat.h"

void EnemyCharacterBehaviour::SetEnemyData(std::shared_ptr<const DataTable_Enemy> row, const EnemyStat& stat,
                                           float size) {
  enemyData = std::move(row);
  // A null row keeps the previous enemyType, and the health and damage formulas then leave out the
  // row's multipliers.
  if (enemyData) enemyType = enemyData->Enemy_Type;
  enemyStat = stat;
  bossSize = size;
  if (size > 2.0f) engine::Log::Info(fmt::format("bossSize: {0}", size));
}

// Here an id only says whether the upgrade is present: -1 means none and any other value adds it.
// Calls only add to the set, so passing -1 later does not take an upgrade away.
void EnemyCharacterBehaviour::SetEnemyUpgradeData(int curruptId, int enhanceId) {
  if (curruptId != -1) enemyUpgrade.insert(EnemyUpgrade::Currupt);
  if (enhanceId != -1) enemyUpgrade.insert(EnemyUpgrade::Enhance);
  if (!skipRefreshMaterial) RefreshMaterial();
  isEnhance = IsEnhance();
  isCurrupt = IsCurrupt();
}

void EnemyCharacterBehaviour::UseGameTables() {
  upgradeRow = [](EnemyUpgrade u) -> const DataTable_EnemyUpgrade* {
    const auto& rows = ExDataTableLoader::ExData_EnemyUpgrade();
    const auto it = rows.find(u);
    if (it == rows.end() || !it->second) {
      engine::Log::Error(fmt::format("No enemy upgrade row for {0}", static_cast<int>(u)));
      return nullptr;
    }
    return it->second.get();
  };
  resourcePacking = [](int n) {
    const auto& packing = ExDataTableLoader::ExData_Resource_Packing();
    auto it = packing.find(n);
    // A count without an entry of its own takes the entry for the largest spawn count; if that is
    // missing too, the value is 1.
    if (it == packing.end()) it = packing.find(ExDataTableLoader::MaxResourceSpawnCount());
    if (it == packing.end()) {
      engine::Log::Error(fmt::format("No resource packing entry for {0}", n));
      return 1;
    }
    return static_cast<int>(it->second);
  };
}

// Returns only the extra share, so callers add it to 1. An enemy without upgrades, or whose
// upgrade has no row, gets 0 and stays unchanged.
float EnemyCharacterBehaviour::UpgradeMultiply(float DataTable_EnemyUpgrade::*column) const {
  float sum = 0.0f;
  for (EnemyUpgrade u : {EnemyUpgrade::Enhance, EnemyUpgrade::Currupt})
    if (enemyUpgrade.count(u) != 0)
      if (const DataTable_EnemyUpgrade* row = upgradeRow ? upgradeRow(u) : nullptr) sum += row->*column;
  return sum;
}

void EnemyCharacterBehaviour::InitStatus() {
  maxHealth = enemyStat.maxHp;
  // The bonuses add up before they multiply: a row value of 0.5 and an upgrade value of 0.25 give
  // 1.75, so 100 health becomes 175, not 187.5. GetFinalDamage builds its multiplier the same way.
  BigDouble m(1.0);
  if (enemyData) m += enemyData->Enm_HP_Multiply;
  m += UpgradeMultiply(&DataTable_EnemyUpgrade::Enm_HP_Multiply);
  maxHealth = maxHealth * m;
  currentHealth = maxHealth;
}

void EnemyCharacterBehaviour::InitScale() {
  // A boss set up before its first hook keeps its size.
  const float s = isBoss ? bossSize : engine::Random::Range(minScale, maxScale);
  GetScaleTransform().SetLocalScale({s, s, s});
}

void EnemyCharacterBehaviour::SetBossScale() {
  GetScaleTransform().SetLocalScale({bossSize, bossSize, bossSize});
  if (auto* mark = obj_BossMark.Get(); mark && isBoss) engine::SetActive(*mark, true);
}

engine::Transform& EnemyCharacterBehaviour::GetScaleTransform() const {
  return scaleTransform ? *scaleTransform.Get() : transform();
}

BigDouble EnemyCharacterBehaviour::GetFinalDamage(const BaseCharacterBehaviour*,
                                                  const BaseCharacterBehaviour*) const {
  BigDouble m(1.0);
  if (enemyData) m += enemyData->Enm_DMG_Multiply;
  m += UpgradeMultiply(&DataTable_EnemyUpgrade::Enm_DMG_Multiply);
  return enemyStat.Dmg * m * BigDouble(static_cast<double>(enemyStat.dmgCorrect));
}

BigDouble EnemyCharacterBehaviour::GetDefense() const {
  return enemyStat.Def * BigDouble(static_cast<double>(enemyStat.defCorrect));
}

float EnemyCharacterBehaviour::HealthRatio() const {
  if (isDead) return 0.0f;
  const float max = maxHealth.ToFloat();
  if (!(max != 0.0f)) return 0.0f;
  const float r = currentHealth.ToFloat() / max;
  // The comparison with itself fails only for NaN, which infinity divided by infinity gives; the
  // ratio then reads 0.
  return r == r ? r : 0.0f;
}

void EnemyCharacterBehaviour::PlayAudio(Enum_EnemyEvent e, float pitch) {
  auto it = dict_Audio.find(e);
  if (it == dict_Audio.end() || !it->second) return;
  if (Velkor::SoundManager* sound = Velkor::SoundManager::instance()) sound->PlaySFX(it->second, 1.0f, pitch);
}

bool EnemyCharacterBehaviour::TakeDamage(const BigDouble& damage) {
  if (isDead) return false;
  PlayAudio(Enum_EnemyEvent::Enemy_TakeDamage, 1.0f);
  // An invincible enemy keeps its health, but the hit still plays its sound and counts in full
  // towards the total damage.
  if (!Test_IsInvincible) currentHealth -= damage;
  if (CombatStats* stats = CombatStats::Current()) stats->AddTotalDamage(damage);
  if (currentHealth <= BigDouble::Zero) Die(true);
  else if (CharacterFeedback* f = feedback.Get()) f->OnCharacterHit();
  return true;
}

void EnemyCharacterBehaviour::Die(bool takeCall) {
  if (isDead) return;
  // The flag is set before any hook runs, so a Die or TakeDamage called again from inside
  // BeforeDie or later returns at once. Without that order a death could be credited or drop
  // twice.
  isDead = true;
  BeforeDie();
  engine::SetTag(gameObject(), "Untagged");
  PlayAudio(Enum_EnemyEvent::Enemy_Die, 1.0f);
  if (CharacterFeedback* f = feedback.Get()) f->OnCharacterDeath();
  currentSpeed = 0.0f;
  CollisionTriggerBody::MarkBodiesChanged();
  AfterDie(takeCall);
  DropItem();
  DelayReleaseObject(0.1f);
}

void EnemyCharacterBehaviour::AfterDie(bool takeCall) {
  // takeCall decides only the kill credit. Die calls DropItem for either value, and a boss counts
  // both as a kill and as a boss kill.
  if (!takeCall) return;
  if (CombatStats* stats = CombatStats::Current()) {
    stats->AddTotalKillcount(1);
    if (isBoss) stats->AddTotalBosskillcount(1);
  }
}

void EnemyCharacterBehaviour::InitDropItem() {
  if (!enemyData) return;
  const StatBase& s = PlayerCharacterBehaviour::status();
  int amount = 0;
  int statAmount = 0, statAdd = 0;
  float rate = 1.0f;
  switch (enemyData->DropCurrency) {
    case CurrencyType::Bit:
      amount = enemyStat.BitValue;
      statAmount = s.resource_bit_amount.Value().ToInt();
      statAdd = s.resource_bit_add.Value().ToInt();
      rate = s.resource_bit_rate.Value().ToFloat();
      break;
    case CurrencyType::Byte:
      amount = enemyStat.ByteValue;
      statAmount = s.resource_byte_amount.Value().ToInt();
      statAdd = s.resource_byte_add.Value().ToInt();
      rate = s.resource_byte_rate.Value().ToFloat();
      break;
    case CurrencyType::RAM:
      amount = enemyStat.RamValue;
      statAmount = s.resource_ram_amount.Value().ToInt();
      statAdd = s.resource_ram_add.Value().ToInt();
      rate = s.resource_ram_rate.Value().ToFloat();
      break;
    default: return;
  }
  // Currupt before Enhance, as the drop rule sums them.
  float d = 1.0f;
  for (EnemyUpgrade u : {EnemyUpgrade::Currupt, EnemyUpgrade::Enhance})
    if (enemyUpgrade.count(u) != 0)
      if (const DataTable_EnemyUpgrade* row = upgradeRow ? upgradeRow(u) : nullptr)
        d += row->DropCurrency_Multiply;
  // The three amounts are summed before scaling: an amount of 2 with stat values 1 and 1, a rate
  // of 1.5 and one upgrade adding 0.5 give 1.5 * 4 * 1.5 = 9.
  const float x = rate * static_cast<float>(amount + statAmount + statAdd) * d;
  const int n = DropPieceCount(x);
  // Leaves dropItemData empty, which DropItem takes as nothing to drop.
  if (n < 1) return;
  dropItemData = DropItemData::Split(static_cast<int>(enemyData->DropCurrency), n, resourcePacking(n));
}

void EnemyCharacterBehaviour::DropItem() {
  if (!enemyStat.IsDropItem) return;
  // A drop that was set beforehand is kept; the enemy's own numbers are used only when there is
  // none.
  if (!dropItemData) InitDropItem();
  if (!dropItemData) return;
  const auto type = static_cast<CurrencyType>(dropItemData->itemId);
  // These types go straight to the run's account and no drop helper is involved. The split product
  // and namuzi are added separately, and without a current run nothing is credited.
  if (type == CurrencyType::RAM || type == CurrencyType::Cache || type == CurrencyType::Script ||
      type == CurrencyType::Unknown) {
    if (CombatRun* run = CombatRun::Current()) {
      run->AddForceCurrency(type, dropItemData->totalAmount * dropItemData->splitAmount);
      run->AddForceCurrency(type, dropItemData->namuzi);
    }
    return;
  }
  ItemDropHelper::GetOrAddComponent(gameObject()).DropItem(*dropItemData);
}

void EnemyCharacterBehaviour::OnStart() {
  // Room for the player's bodies before the first bite, which comes in a physics step.
  if (triggerBodyCache.capacity() == 0) triggerBodyCache.reserve(2);
  if (EnemyManager* manager = EnemyManager::Current()) {
    manager->RegisterEnemy(*this);
    registered_ = true;
  }
}

void EnemyCharacterBehaviour::OnOnDestroy() {
  // An enemy destroyed before its first frame never entered the registry, so there is nothing to
  // take out.
  if (!registered_) return;
  if (EnemyManager* manager = EnemyManager::Current()) manager->UnregisterEnemy(*this);
}

void EnemyCharacterBehaviour::OnDelayReleaseObject(float /*delayTime*/) {
  for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true))
    c->SetEnabled(false);
  CollisionTriggerBody::MarkBodiesChanged();
}

void EnemyCharacterBehaviour::OnTriggerEnter2D(const engine::TriggerEvent2D& event) {
  // Only the player's bodies are ever bitten; the player's shots passing through are not kept.
  engine::Collider2D* other = event.other();
  if (!other || engine::LayerOf(other->gameObject()) != StageLayers::PlayerBody()) return;
  // A collider is kept once. A second entry would make ContactAttack hit it twice per bite, and
  // would stay behind after the exit report, which erases a single entry.
  for (const auto& r : triggerBodyCache)
    if (r == event.otherRef()) return;
  triggerBodyCache.push_back(event.otherRef());
}

void EnemyCharacterBehaviour::OnTriggerExit2D(const engine::TriggerEvent2D& event) {
  auto it =
      std::find_if(triggerBodyCache.begin(), triggerBodyCache.end(),
                   [&event](const engine::Ref<engine::Collider2D>& r) { return r == event.otherRef(); });
  if (it != triggerBodyCache.end()) triggerBodyCache.erase(it);
}

bool EnemyCharacterBehaviour::ContactAttack(const BigDouble& damage) {
  bool hit = false;
  if (triggerBodyCache.empty()) return false;
  // A copy: a hit may end the run or destroy colliders while we walk the cache. Its room is
  // kept between bites (taken, so a bite inside a bite is safe): biting allocates nothing.
  static std::vector<engine::Ref<engine::Collider2D>> spare;
  std::vector<engine::Ref<engine::Collider2D>> contacts = std::move(spare);
  contacts.assign(triggerBodyCache.begin(), triggerBodyCache.end());
  for (const auto& ref : contacts) {
    engine::Collider2D* c = ref.Get();
    // A collider destroyed by an earlier hit in this loop yields null here and is passed over.
    auto* body = c ? c->GetComponent<CollisionTriggerBody>() : nullptr;
    if (!body || body->characterType != Enum_CharacterType::Player) continue;
    if (BaseCharacterBehaviour* owner = body->OwnerCharacter()) {
      owner->TakeDamage(damage);
      hit = true;
    }
  }
  contacts.clear();
  // Clearing drops the references but keeps the capacity, which goes back for the next bite. A
  // bite started inside this loop finds spare empty and uses a buffer of its own, so it cannot
  // disturb the outer walk.
  spare = std::move(contacts);
  return hit;
}

BaseCharacterBehaviour* EnemyCharacterBehaviour::TargetCharacter() const {
  engine::Transform* t = playerTransform.Get();
  return t ? t->GetComponent<BaseCharacterBehaviour>() : nullptr;
}

CombatRun* EnemyCharacterBehaviour::Run() {
  // The run's object still lives: the run it stands for is the same.
  if (runHost_) return run_;
  // Reached on the first call and after the run's object has gone, so the old pointer is replaced
  // before use. While there is no run the host stays empty and each call looks again.
  run_ = CombatRun::Current();
  runHost_ = run_ ? engine::Ref<engine::Behaviour>(&run_->Host()) : engine::Ref<engine::Behaviour>();
  return run_;
}

bool EnemyCharacterBehaviour::KindPreamble(EnemyMovement& movement) {
  CombatRun* run = Run();
  if (run && run->IsGameOver()) {
    movement.SetMoveable(false);
    movement.continuousRotationSpeed = 0.0f;
    return false;
  }
  if (isDead || !playerTransform) {
    movement.SetMoveable(false);
    return false;
  }
  // Shock blocks only the movement. The result is still true, so the kind's frame goes on.
  if (IsAbnormal(Enum_Abnormal::Shock)) {
    movement.SetMoveable(false);
  } else {
    movement.canMove = true;
  }
  return true;
}
