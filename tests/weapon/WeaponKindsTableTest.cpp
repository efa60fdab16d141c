// The table of weapon kinds and extras against the classes that make them and the shipped
// weapon and stat tables, and the module ids against the module classes: a row added to one
// and not the other shows here.
#include <filesystem>
#include <set>

#include "engine/core/ObjectCalls.h"
#include "game/DataTable/TableBytesSource.h"
#include "game/Function/ModuleFunction/ModuleFunctionFactory.h"
#include "game/Stat/StatBase.h"
#include "game/Weapon/Kinds/WeaponKinds.h"
#include "game/Weapon/WeaponBase.h"
#include "game/Weapon/WeaponKindClasses.h"
#include "tests/weapon/WeaponFixture.h"

using namespace weapontest;

namespace {
// Walks the lists of kinds, extras and module names, and looks each entry up wherever else it has
// to be known: table rows, lookups by type and name, and the factories for weapons, functions and
// modules. The shipped-table test reads built content from disk and skips itself when that is
// absent. The fixture's own tests run on small test tables, put in use by the constructor before
// any weapon is created. Entries are compared by address where a lookup must hand back the listed
// entry itself.
struct KindsTableTest : WeaponTest {
  KindsTableTest() { UseTables(); }
};

// The stat id of a sheet field.
int StatIdOf(StatValue StatBase::*field) {
  // Relies on kStatBaseFields and kStatIdList running in parallel, so that the same place in both
  // means the same stat.
  for (std::size_t place = 0; place < kStatCount; ++place)
    if (kStatBaseFields[place] == field) return kStatIdList[place].id;
  // No place holds the field. The callers pass this 0 straight into the stat table lookup.
  return 0;
}

TEST(KindsTableShipped, TheShippedTablesHoldEveryRowAndUnlockStatTheKindsName) {
  const std::filesystem::path content = std::filesystem::path(HALCY_BINARY_DIR) / "content";
  // The tables come from a build step, so a tree without them skips the test instead of failing
  // it.
  if (!std::filesystem::exists(content / "DataTable/binary/weapon.bytes")) GTEST_SKIP() << "tables not built";
  DataTableLoader shipped(ContentRootSource(content));
  for (const WeaponKind& kind : WeaponKinds()) {
    SCOPED_TRACE(std::string(kind.functionName));
    const auto row = shipped.Weapon().find(kind.rowId);
    // Asserted because the lines below dereference the row. A missing row ends the whole test, so
    // later kinds and the extras go unchecked in that run.
    ASSERT_NE(row, shipped.Weapon().end());
    EXPECT_EQ(row->second->attack_type, kind.type);
    // The function name is optional in the row; an absent one compares as empty text and shows as
    // a mismatch.
    EXPECT_EQ(row->second->function.value_or(""), kind.functionName);
    EXPECT_TRUE(shipped.Stat().count(StatIdOf(kind.unlock)));
  }
  for (const WeaponExtra& extra : WeaponExtras()) {
    SCOPED_TRACE(std::string(extra.functionName));
    const auto row = shipped.Weapon().find(extra.rowId);
    ASSERT_NE(row, shipped.Weapon().end());
    EXPECT_EQ(row->second->function.value_or(""), extra.functionName);
    // An extra's row carries the attack type of the kind it is paired with, not one of its own.
    EXPECT_EQ(row->second->attack_type, extra.pairedKind);
    EXPECT_TRUE(shipped.Stat().count(StatIdOf(extra.unlock)));
  }
}

TEST_F(KindsTableTest, EveryKindHasItsClassesAndItsOwnBit) {
  EXPECT_TRUE(WeaponKindClassesComplete());
  std::set<int> bits;
  for (const WeaponKind& kind : WeaponKinds()) {
    SCOPED_TRACE(std::string(kind.functionName));
    // insert reports false for a value already in the set, so two kinds sharing a bit fail here.
    EXPECT_TRUE(bits.insert(kind.bit).second);
    EXPECT_EQ(FindWeaponKind(kind.type), &kind);
    EXPECT_EQ(FindWeaponKind(kind.functionName), &kind);
    const auto function = MakeWeaponFunction(kind.functionName);
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->functionName, kind.functionName);
    engine::GameObject& g = engine::CreateObject("Weapon");
    EXPECT_NE(AddWeaponOfKind(g, kind.type), nullptr);
    EXPECT_FALSE(kind.damageTag.empty());
  }
  // Common is an attack type without a kind, so both the lookup and the factory must return null
  // rather than fall back to some default weapon.
  EXPECT_EQ(FindWeaponKind(AttackType::Common), nullptr);
  engine::GameObject& g = engine::CreateObject("Weapon");
  EXPECT_EQ(AddWeaponOfKind(g, AttackType::Common), nullptr);
  EXPECT_EQ(MakeWeaponFunction("Weapon_laser"), nullptr);
}

TEST_F(KindsTableTest, EveryExtraPairsWithAKindAndWeaponsKnowItById) {
  std::set<int> bits;
  for (const WeaponExtra& extra : WeaponExtras()) {
    SCOPED_TRACE(std::string(extra.functionName));
    EXPECT_TRUE(bits.insert(extra.bit).second);
    EXPECT_EQ(&GetWeaponExtra(extra.id), &extra);
    ASSERT_NE(FindWeaponKind(extra.pairedKind), nullptr);
    EXPECT_EQ(PairedBaseRow(extra.rowId), FindWeaponKind(extra.pairedKind)->rowId);
    const auto function = MakeWeaponFunction(extra.functionName);
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->functionName, extra.functionName);
  }
  // Row 10 is itself a base weapon, so it has no paired base and the answer is 0.
  EXPECT_EQ(PairedBaseRow(10), 0);

  auto& w = engine::AddComponentTo<WeaponBase>(engine::CreateObject("Weapon"));
  w.AddExtraWeaponData(70);
  w.SetWeaponData(30);
  EXPECT_TRUE(w.HasExtra(WeaponExtraId::Poison));
  EXPECT_TRUE(w.HasExtra("Extra_Poison"));
  EXPECT_FALSE(w.HasExtra(WeaponExtraId::Static));
  // The corrosion function is on this weapon, but as its main function; HasExtra answers for
  // extras alone.
  EXPECT_FALSE(w.HasExtra("Weapon_corrosion"));
  EXPECT_EQ(w.poisonWeaponData(), CombatTables().Weapon().at(70).get());
  EXPECT_EQ(w.staticWeaponData(), nullptr);
  EXPECT_EQ(w.MainFunction(), w.GetFunctionData("Weapon_corrosion"));
}

TEST(ModuleIds, EveryIdNamesItsClassAndNoOther) {
  const char* names[] = {"ElectroMagnet", "SuperKnockback", "SuperPiercing", "Contagion", "Overdrive",
                         "SoftcalcUnit",  "Dropper",        "LightningRod",  "Impact",    "Concentrator",
                         "Common",        "DustExplosion",  "Sniper",        "Vaccum",    "Blow",
                         "Stalker",       "Repeater",       "BypassUnit",    "fragment"};
  // Keeps the list above as long as the set of ids, so a new id without a name here fails at once.
  ASSERT_EQ(std::size(names), kModuleIdCount);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::optional<ModuleId> id = FindModuleId(name);
    ASSERT_TRUE(id.has_value());
    const auto module = CreateModuleFunction(name);
    ASSERT_NE(module, nullptr);
    // Each module is tried against the full range of ids, so a class that answers to a second id
    // fails as surely as one that misses its own.
    for (std::size_t j = 0; j < kModuleIdCount; ++j)
      EXPECT_EQ(IsModuleOfId(*module, static_cast<ModuleId>(j)), static_cast<ModuleId>(j) == *id);
  }
  EXPECT_FALSE(FindModuleId("Fragment").has_value());  // the row text is lower case
}
}  // namespace
