/*
 * Keeps the player's summed stat sheet, health and death state. UpdateStat adds the stat layers
 * and the weapons' stats into the sheet held by PlayerStat, and movement speed, defence and
 * maximum health are read from it. OnStart sums once, equips weapons, sums again and only then
 * fills the health. The damage methods share one path: refuse when the run has stopped, reduce
 * health, then let AfterHealthChange clamp it and call Die.
 */
#include "game/Character/PlayerCharacterBehaviour.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "game/Character/Character2DController.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/ItemMagnetComponent.h"
#include "game/RunReport/CombatRun.h"
#include "game/RunReport/CombatStats.h"
#include "game/Stat/PlayerStat.h"

namespace {
StatSheet& Sheet() { return PlayerStat::instance()->PlayerCharacterStat; }
const StatBase& EmptySheet();
// A layer without a sheet counts as an empty StatBase, so the sums need no null checks.
const StatBase& Layer(const StatSheet& s) { return s ? *s : EmptySheet(); }
const StatBase& EmptySheet() {
  static const StatBase empty;
  return empty;
}
// Comparing bits rather than values keeps a NaN equal to itself; with == a NaN field would make
// the sheet look changed on each sum.
bool SameBits(const BigDouble& a, const BigDouble& b) {
  return std::bit_cast<std::uint64_t>(a.Mantissa()) == std::bit_cast<std::uint64_t>(b.Mantissa()) &&
         a.Exponent() == b.Exponent();
}
// Field for field to the bit (a signed zero or a NaN counts as it is), floors and flags included.
bool SameBits(const StatBase& a, const StatBase& b) {
  for (StatValue StatBase::* field : kStatBaseFields) {
    const StatValue& x = a.*field;
    const StatValue& y = b.*field;
    if (x.isPercent != y.isPercent || x.isMinValueSet != y.isMinValueSet || !SameBits(x.rawValue, y.rawValue) ||
        !SameBits(x.minValue, y.minValue))
      return false;
  }
  return true;
}
// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range checks come before the
// cast because casting a NaN or an out-of-range double to int is undefined.
int RoundHalfEvenSaturated(const BigDouble& v) {
  const double d = v.ToDouble();
  if (std::isnan(d)) return 0;
  if (d >= 2147483647.0) return 2147483647;
  if (d <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(std::nearbyint(d));
}
}  // namespace

const StatBase& PlayerCharacterBehaviour::status() {
  const StatSheet& s = Sheet();
  return s ? *s : EmptySheet();
}

void PlayerCharacterBehaviour::OnAwake() {
  if (buildStatLayersOnAwake) PlayerStat::instance()->InitStatus(false);
  isTestWeapon = false;
}

void PlayerCharacterBehaviour::OnStart() {
  statDirty_ = true;
  UpdateStat();
  if (equipWeapons) {
    equipWeapons(*this);
    // UpdateStat already ran in this frame and would return early without the flag.
    statDirty_ = true;  // the weapons' own stats join the sheet in the same frame
    UpdateStat();
  }
  const StatBase& s = status();
  // With base 100, add 20 and rate 1.5 the maximum is 180. It is read after the second sum so that
  // the weapons' stats count.
  maxHealth = (s.stat_common_hp_base.Value() + s.stat_common_hp_add.Value()) * s.stat_common_hp_rate.Value();
  currentHealth = maxHealth;
}

bool PlayerCharacterBehaviour::RunStopped() const {
  CombatRun* run = CombatRun::Current();
  return isDead || (run && run->IsOver());
}

void PlayerCharacterBehaviour::OnUpdate(float /*deltaTime*/) {
  if (RunStopped()) {
    if (Character2DController* c = controller.Get()) c->enableMovement = false;
    if (engine::Transform* w = weaponParent.Get()) engine::SetActive(w->gameObject(), false);
    return;
  }
  UpdateStat();
  if (Character2DController* c = controller.Get())
    c->moveSpeed = status().stat_common_movespeed.Value().ToFloat();
}

// The sum runs at most once per frame unless statDirty_ is set. The sheet is replaced, not edited,
// so a holder of the old shared pointer keeps its values unchanged.
void PlayerCharacterBehaviour::UpdateStat() {
  const std::int64_t frame = engine::Time::frameCount();
  if (!statDirty_ && frame == statFrame_) return;
  statFrame_ = frame;
  statDirty_ = false;
  PlayerStat& layers = *PlayerStat::instance();
  StatBase weaponSum;
  for (const StatSheet& w : weaponAdditionalStats)
    if (w) weaponSum = weaponSum + *w;
  StatBase sum = Layer(layers.Stat_Base()) + Layer(layers.Node_Stat());
  sum = sum + Layer(layers.Overclock_Stat());
  sum = sum + Layer(layers.CommonModule_Stat());
  sum = sum + weaponSum;
  // Most frames sum to the sheet already out: a new one only when a bit of it differs, so a
  // steady run allocates nothing here.
  if (StatSheet& sheet = Sheet(); !sheet || !SameBits(*sheet, sum)) sheet = std::make_shared<const StatBase>(sum);
}

BigDouble PlayerCharacterBehaviour::GetDefense() const {
  // Refreshes the sheet first, so a hit that lands before this frame's OnUpdate still meets
  // current stats.
  const_cast<PlayerCharacterBehaviour*>(this)->UpdateStat();
  const StatBase& s = status();
  return (s.stat_common_def_base.Value() + s.stat_common_def_add.Value()) * s.stat_common_def_rate.Value();
}

float PlayerCharacterBehaviour::HealthRatio() const {
  if (isDead) return 0.0f;
  const float max = maxHealth.ToFloat();
  if (!(max != 0.0f) || std::isnan(max)) return 0.0f;
  const float ratio = currentHealth.ToFloat() / max;
  return std::isnan(ratio) ? 0.0f : ratio;
}

std::pair<int, int> PlayerCharacterBehaviour::GetHealth() const {
  return {RoundHalfEvenSaturated(currentHealth), RoundHalfEvenSaturated(maxHealth)};
}

void PlayerCharacterBehaviour::SetItemMagnetRadius(float radius) {
  if (ItemMagnetComponent* m = itemMagnetComponent.Get()) m->SetAdditionalRadius(radius);
}

void PlayerCharacterBehaviour::SetItemMagnetDisabled() {
  if (ItemMagnetComponent* m = itemMagnetComponent.Get()) m->SetMagnetDisabled();
}

void PlayerCharacterBehaviour::SetBoundsTop(float boundsTop) {
  if (Character2DController* c = controller.Get()) c->SetBoundsTop(boundsTop);
}

void PlayerCharacterBehaviour::PlayAudio(Enum_PlayerEvent e) {
  auto it = dict_Audio.find(e);
  if (it == dict_Audio.end() || !it->second) return;
  if (Velkor::SoundManager* sound = Velkor::SoundManager::instance()) sound->PlaySFX(it->second, 1.0f, 1.0f);
}

void PlayerCharacterBehaviour::ReduceHealth(const BigDouble& damage) {
  // Invincibility stops only the loss of health; the callers go on as for a normal hit.
  if (!isInvincible) currentHealth -= damage;
}

void PlayerCharacterBehaviour::AfterHealthChange() {
  if (currentHealth <= BigDouble::Zero) {
    currentHealth = BigDouble::Zero;
    Die();
  }
}

// The hit is counted before defence is taken off: 10 damage against 12 defence gives 0, which is
// counted but returns false with no sound or feedback.
bool PlayerCharacterBehaviour::TakeDamage(const BigDouble& d) {
  if (RunStopped()) return false;
  if (CombatStats* stats = CombatStats::Current()) stats->AddTotalBeshotcount(1);
  const BigDouble damage = BigDouble::Max(BigDouble::Zero, d - GetDefense());
  if (damage <= BigDouble::Zero) return false;
  PlayAudio(Enum_PlayerEvent::Player_TakeDamage);
  ++beshotTriggerCount;
  ReduceHealth(damage);
  AfterHealthChange();
  // A killing blow has already played the death feedback in Die, so the hit feedback is left out.
  if (!isDead)
    if (CharacterFeedback* f = feedback.Get()) f->OnCharacterHit();
  return true;
}

// Unlike in TakeDamage, a hit fully absorbed by defence is not counted, and no hit sound or hit
// feedback plays.
bool PlayerCharacterBehaviour::TakeDamageSilent(const BigDouble& d) {
  if (RunStopped()) return false;
  const BigDouble damage = BigDouble::Max(BigDouble::Zero, d - GetDefense());
  if (damage <= BigDouble::Zero) return false;
  ReduceHealth(damage);
  if (CombatStats* stats = CombatStats::Current()) stats->AddTotalBeshotcount(1);
  AfterHealthChange();
  return true;
}

// Skips defence, so the given amount is lost in full unless the player is invincible.
bool PlayerCharacterBehaviour::TakeFixedDamageSilent(const BigDouble& d) {
  if (RunStopped()) return false;
  ReduceHealth(d);
  if (CombatStats* stats = CombatStats::Current()) stats->AddTotalBeshotcount(1);
  AfterHealthChange();
  return true;
}

// Works as TakeFixedDamageSilent does, but the hit is not counted.
bool PlayerCharacterBehaviour::TakeCorruptionDamageSilent(const BigDouble& d) {
  if (RunStopped()) return false;
  ReduceHealth(d);
  AfterHealthChange();
  return true;
}

void PlayerCharacterBehaviour::Die() {
  if (isDead) return;
  // Set before BeforeDie and the steps after it, so damage arriving during them is refused by
  // RunStopped.
  isDead = true;
  BeforeDie();
  engine::SetTag(gameObject(), "Untagged");
  PlayAudio(Enum_PlayerEvent::Player_Die);
  if (CharacterFeedback* f = feedback.Get()) f->OnCharacterDeath();
  if (engine::Transform* w = weaponParent.Get()) engine::SetActive(w->gameObject(), false);
  CollisionTriggerBody::MarkBodiesChanged();
}
