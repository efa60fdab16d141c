#pragma once
// The weapon kinds and the extra weapons, one row each: the only list of them. The run arms
// the player from it (rows, object names, unlock stats), a weapon makes its function objects
// by its function names, the damage numbers take their tag and colour from it and the
// benchmark module pick its unlock stat and share column. The classes that make a kind's
// weapon and function objects are listed by the weapon library (game/Weapon/WeaponKindClasses.cpp)
// against the same attack type; game/Weapon/README.md says what else a new kind needs.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "game/DataTable/Enum/AttackType.h"
#include "game/DataTable/Rows/DataTable_Module_Share_Correction.h"

class StatBase;
class StatValue;

struct WeaponKind {
  AttackType type = AttackType::None;
  // The function text of its weapon row, and that row.
  std::string_view functionName;
  std::int32_t rowId = 0;
  // The weapon object the run puts under the player.
  std::string_view objectName;
  // Its bit in the player's weapon mask (PlayerCharacterBehaviour::testWeapon).
  int bit = 0;
  // Its unlock stat, one of HALCY_WEAPON_KIND_UNLOCK_STATS (AttackType.h), the row's place.
  StatValue StatBase::*unlock = nullptr;
  // Its column of a module share correction row.
  std::int32_t DataTable_Module_Share_Correction::*share = nullptr;
  // Its damage numbers: "[P] 12.0 / 0.0" in this colour.
  std::string_view damageTag;
  engine::Color damageColor;
  // The body layers its range finder looks for; none for a kind that aims at nobody.
  std::array<std::string_view, 2> rangeLayers{};
};

// The extras whose behaviour the weapons carry (WeaponBase), in table order.
enum class WeaponExtraId : std::uint8_t { Deadbolt, Grenade, Poison, Static };
inline constexpr std::size_t kWeaponExtraCount = 4;

struct WeaponExtra {
  WeaponExtraId id = WeaponExtraId::Deadbolt;
  std::string_view functionName;
  std::int32_t rowId = 0;
  // The kind whose base row the extra's stats are stacked on.
  AttackType pairedKind = AttackType::None;
  // Its bit in the player's extra mask (PlayerCharacterBehaviour::testWeapon_Extra).
  int bit = 0;
  StatValue StatBase::*unlock = nullptr;
};

std::span<const WeaponKind> WeaponKinds();
std::span<const WeaponExtra> WeaponExtras();
// Null for a type or name no row has.
const WeaponKind* FindWeaponKind(AttackType type);
const WeaponKind* FindWeaponKind(std::string_view functionName);
const WeaponExtra* FindWeaponExtra(std::string_view functionName);
const WeaponExtra* FindWeaponExtraByRow(std::int32_t rowId);
const WeaponExtra& GetWeaponExtra(WeaponExtraId id);
// The base row an extra row is paired with, or 0 for a row that is no extra.
std::int32_t PairedBaseRow(std::int32_t extraRowId);
