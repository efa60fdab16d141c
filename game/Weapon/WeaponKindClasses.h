#pragma once
// The classes behind the rows of the kinds table (game/Weapon/Kinds/WeaponKinds.h): the
// weapon component each kind puts on its object and the function object of each kind and
// extra. Names are resolved here once, when a weapon is built or first asks for a function.
#include <memory>
#include <string_view>

#include "game/DataTable/Enum/AttackType.h"
#include "game/Function/WeaponFunction/Function_WeaponBase.h"
#include "game/Weapon/Kinds/WeaponKinds.h"

class WeaponBase;

// The kind's weapon added to the object; null for a kind without a weapon class.
WeaponBase* AddWeaponOfKind(engine::GameObject& object, AttackType type);
// A fresh function object for a kind's or an extra's function name; null for any other name.
std::shared_ptr<Function_WeaponBase> MakeWeaponFunction(std::string_view functionName);
// Whether every row of the kinds table has its classes (and no classes lack a row).
bool WeaponKindClassesComplete();
