/*
 * Picks the concrete class behind an attack type or a weapon function name by searching two
 * constant tables of function pointers. A kind's row holds both the call that adds its component
 * and the call that makes its function object, while an extra's row holds only the latter. Names
 * go through the kinds table first, which turns them into an enum value, and that value selects
 * the row here. A failed lookup comes back as null and creates nothing.
 */
#include "game/Weapon/WeaponKindClasses.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "game/Function/WeaponFunction/Function_Weapon_CorrosionParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_ElectricParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_Extra_Deadbolt.h"
#include "game/Function/WeaponFunction/Function_Weapon_Extra_Grenade.h"
#include "game/Function/WeaponFunction/Function_Weapon_explosion.h"
#include "game/Function/WeaponFunction/Function_Weapon_projectile.h"
#include "game/Weapon/Weapon_Corrosion.h"
#include "game/Weapon/Weapon_Electric.h"
#include "game/Weapon/Weapon_Explosion.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace {
using AddWeapon = WeaponBase& (*)(engine::GameObject&);
using MakeFunction = std::shared_ptr<Function_WeaponBase> (*)();

// Each instantiation has the same plain signature whatever W is, which lets its address sit in a
// table; the result is seen as a WeaponBase reference.
template <class W>
WeaponBase& Add(engine::GameObject& object) {
  return engine::AddComponentTo<W>(object);
}
template <class F>
std::shared_ptr<Function_WeaponBase> Make() {
  return std::make_shared<F>();
}

struct KindClasses {
  AttackType type;
  AddWeapon addWeapon;
  MakeFunction makeFunction;
};
// One row per type: the search stops at the first match, so a second row for the same type would
// never be reached.
constexpr KindClasses kKindClasses[] = {
    {AttackType::Projectile, &Add<Weapon_Projectile>, &Make<Function_Weapon_projectile>},
    {AttackType::Explosion, &Add<Weapon_Explosion>, &Make<Function_Weapon_explosion>},
    {AttackType::Corrosion, &Add<Weapon_Corrosion>, &Make<Function_Weapon_corrosion>},
    {AttackType::Electric, &Add<Weapon_Electric>, &Make<Function_Weapon_electric>},
};

struct ExtraClasses {
  WeaponExtraId id;
  MakeFunction makeFunction;
};
constexpr ExtraClasses kExtraClasses[] = {
    {WeaponExtraId::Deadbolt, &Make<Function_Weapon_Extra_Deadbolt>},
    {WeaponExtraId::Grenade, &Make<Function_Weapon_Extra_Grenade>},
    {WeaponExtraId::Poison, &Make<Function_Weapon_Extra_Poison>},
    {WeaponExtraId::Static, &Make<Function_Weapon_Extra_Static>},
};

const KindClasses* ClassesOf(AttackType type) {
  const auto* it = std::find_if(std::begin(kKindClasses), std::end(kKindClasses),
                                [type](const KindClasses& c) { return c.type == type; });
  return it == std::end(kKindClasses) ? nullptr : it;
}
const ExtraClasses* ClassesOf(WeaponExtraId id) {
  const auto* it = std::find_if(std::begin(kExtraClasses), std::end(kExtraClasses),
                                [id](const ExtraClasses& c) { return c.id == id; });
  return it == std::end(kExtraClasses) ? nullptr : it;
}
}  // namespace

WeaponBase* AddWeaponOfKind(engine::GameObject& object, AttackType type) {
  const KindClasses* c = ClassesOf(type);
  return c ? &c->addWeapon(object) : nullptr;
}

// Kinds are tried before extras, so a name present in both gives the kind's function. A kind found
// by name but lacking a row here falls through to the extras.
std::shared_ptr<Function_WeaponBase> MakeWeaponFunction(std::string_view functionName) {
  if (const WeaponKind* kind = FindWeaponKind(functionName))
    if (const KindClasses* c = ClassesOf(kind->type)) return c->makeFunction();
  if (const WeaponExtra* extra = FindWeaponExtra(functionName))
    if (const ExtraClasses* c = ClassesOf(extra->id)) return c->makeFunction();
  return nullptr;
}

// The searches prove that no table row lacks classes, and the equal sizes then rule out surplus
// classes: four kinds against five class rows gives false even though each kind is found.
bool WeaponKindClassesComplete() {
  const auto kinds = WeaponKinds();
  const auto extras = WeaponExtras();
  const bool everyKind =
      std::all_of(kinds.begin(), kinds.end(), [](const WeaponKind& k) { return ClassesOf(k.type); });
  const bool everyExtra =
      std::all_of(extras.begin(), extras.end(), [](const WeaponExtra& e) { return ClassesOf(e.id); });
  return everyKind && everyExtra && std::size(kKindClasses) == kinds.size() &&
         std::size(kExtraClasses) == extras.size();
}
