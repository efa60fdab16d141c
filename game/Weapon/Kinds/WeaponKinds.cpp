/*
 * Holds two constant tables, one of base weapon kinds and one of extras, and answers lookups in
 * them by type, function name or row id. The Find functions scan a table from the front and return
 * a pointer into it, valid for the whole run, or null. An extra names its base kind by attack
 * type, and PairedBaseRow follows that link to a row id.
 */
#include "game/Weapon/Kinds/WeaponKinds.h"

#include <algorithm>
#include <iterator>

#include "game/Stat/StatBase.h"

namespace {
using Share = DataTable_Module_Share_Correction;

// Each bit is a separate power of two so that kinds can be combined in one mask: projectile and
// corrosion together give 1 + 4 = 5. Explosion and corrosion leave rangeLayers empty, and
// WeaponBase::SetWeaponData then adds no distance checker for them.
constexpr WeaponKind kKinds[] = {
    {.type = AttackType::Projectile,
     .functionName = "Weapon_projectile",
     .rowId = 10,
     .objectName = "ProjectileWeapon",
     .bit = 1,
     .unlock = &StatBase::unlock_weapon_projectile,
     .share = &Share::Share_Projectile,
     .damageTag = "[P]",
     .damageColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
     .rangeLayers = {"EnemyBody"}},
    {.type = AttackType::Explosion,
     .functionName = "Weapon_explosion",
     .rowId = 20,
     .objectName = "ExplosionWeapon",
     .bit = 2,
     .unlock = &StatBase::unlock_weapon_explosion,
     .share = &Share::Share_Explosion,
     .damageTag = "[X]",
     .damageColor = engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f)},
    {.type = AttackType::Corrosion,
     .functionName = "Weapon_corrosion",
     .rowId = 30,
     .objectName = "CorrosionWeapon",
     .bit = 4,
     .unlock = &StatBase::unlock_weapon_corrosion,
     .share = &Share::Share_Corrosion,
     .damageTag = "[C]",
     .damageColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f)},
    {.type = AttackType::Electric,
     .functionName = "Weapon_electric",
     .rowId = 40,
     .objectName = "ElectricWeapon",
     .bit = 8,
     .unlock = &StatBase::unlock_weapon_electric,
     .share = &Share::Share_Electric,
     .damageTag = "[E]",
     .damageColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f),
     .rangeLayers = {"EnemyBody", "Repeater"}},
};

// Rows must stand in the order of WeaponExtraId, because GetWeaponExtra uses the id as an index:
// Poison is 2 and picks the third row. The assertion below checks the number of rows, not their
// order.
constexpr WeaponExtra kExtras[] = {
    {WeaponExtraId::Deadbolt, "Extra_Deadbolt", 50, AttackType::Projectile, 1,
     &StatBase::unlock_weapon_extra_deadbolt},
    {WeaponExtraId::Grenade, "Extra_Grenade", 60, AttackType::Explosion, 2,
     &StatBase::unlock_weapon_extra_grenade},
    {WeaponExtraId::Poison, "Extra_Poison", 70, AttackType::Corrosion, 4,
     &StatBase::unlock_weapon_extra_poison},
    {WeaponExtraId::Static, "Extra_Static", 80, AttackType::Electric, 8,
     &StatBase::unlock_weapon_extra_static},
};
static_assert(std::size(kExtras) == kWeaponExtraCount);

template <class Row, class Pred>
const Row* Find(std::span<const Row> rows, Pred pred) {
  const auto it = std::find_if(rows.begin(), rows.end(), pred);
  return it == rows.end() ? nullptr : &*it;
}
}  // namespace

std::span<const WeaponKind> WeaponKinds() { return kKinds; }
std::span<const WeaponExtra> WeaponExtras() { return kExtras; }

const WeaponKind* FindWeaponKind(AttackType type) {
  return Find(WeaponKinds(), [type](const WeaponKind& k) { return k.type == type; });
}
const WeaponKind* FindWeaponKind(std::string_view functionName) {
  return Find(WeaponKinds(), [functionName](const WeaponKind& k) { return k.functionName == functionName; });
}
const WeaponExtra* FindWeaponExtra(std::string_view functionName) {
  return Find(WeaponExtras(),
              [functionName](const WeaponExtra& e) { return e.functionName == functionName; });
}
const WeaponExtra* FindWeaponExtraByRow(std::int32_t rowId) {
  return Find(WeaponExtras(), [rowId](const WeaponExtra& e) { return e.rowId == rowId; });
}
const WeaponExtra& GetWeaponExtra(WeaponExtraId id) { return kExtras[static_cast<std::size_t>(id)]; }

// Row 50 is Deadbolt, paired with the projectile kind, so the result is 10; row 10 is no extra and
// gives 0, which AddExtraWeaponData takes as no stat to build.
std::int32_t PairedBaseRow(std::int32_t extraRowId) {
  const WeaponExtra* extra = FindWeaponExtraByRow(extraRowId);
  const WeaponKind* kind = extra ? FindWeaponKind(extra->pairedKind) : nullptr;
  return kind ? kind->rowId : 0;
}
