/*
 * Exercises the module list through the manager: how ids are made, how lookups by slot and page
 * work, and what reaches the file. The index of equipped modules is derived from the list, and a
 * module save brings it up to date. The tests therefore either use the manager's operations or
 * change a live record and then trigger a save. Modules are shared pointers, so a change made
 * through one is at once visible in the list, but not in the index until that save.
 */
#include <gtest/gtest.h>

#include "game/DataTable/Format/RecordCodec.h"
#include "game/SaveData/Records/Save_Module.h"
#include "tests/savedata/SaveTestSupport.h"

using engine::LogCapture;
using engine::LogType;

namespace {

class SaveModuleTest : public SaveFixture {
 protected:
  // Adds a module with the given id, slot and page, without the id generator.
  std::shared_ptr<Save_Module> Put(SaveDataManager& m, int32_t id, int32_t slot, int32_t page) {
    auto module = std::make_shared<Save_Module>();
    module->havedId = id;
    module->groupId = 1;
    module->dataId = 100 + id;
    module->moduleEquippedSlotIndex = slot;
    module->modulePageIndex = page;
    // Skips the checks and the logging of the normal add, so a test can choose any id and slot.
    // The save afterwards is needed to bring the index in line with the list.
    m.Module().push_back(module);
    m.SaveModuleData();
    return module;
  }
};

TEST_F(SaveModuleTest, AddedModulesGetUniqueIdsAndCollisionsFallBackToSequential) {
  auto m = Started();
  LogCapture log;
  const auto [ok, id] = m->AddModuleWithHavedId(101, 10);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(log.Contains(LogType::Info, "(attempts: 1)"));
  EXPECT_TRUE(log.Contains(LogType::Info, "Module added: havedId=" + std::to_string(id) + ", dataId=101"));
  const auto module = m->GetModule(id);
  ASSERT_TRUE(module);
  EXPECT_EQ(module->groupId, 10);
  EXPECT_EQ(module->dataId, 101);

  // A stopped clock and a fixed offset make every attempt hit the same id.
  m->havedIdClock = [] { return int64_t{10000} * 5000; };
  // The clock counts 10000 ticks per millisecond, so it stands at 5000 ms, and the offset of 1000
  // gives the id 6000 on every attempt.
  m->havedIdRandom = [] { return 1000; };
  m->AddModule(1, 1);  // takes 6000
  m->AddModule(1, 1);
  EXPECT_EQ(log.Count(LogType::Warning, "Time-based ID generation failed, using sequential fallback"), 1);
  // The fallback takes the largest id in the list plus one. The first module's id came from the
  // real clock, so it may lie above or below 6000.
  EXPECT_EQ(m->Module().back()->havedId, std::max(id, 6000) + 1);

  // Near the end of the 2147483647 ms cycle the 32-bit sum wraps; the corrected id stays negative.
  m->havedIdClock = [] { return int64_t{10000} * 2147483640; };
  m->havedIdRandom = [] { return 9000; };
  // 2147483640 + 9000 wraps to -2147474656. Taking that from 1000000 gives 2148474656, which is
  // again too large for 32 bits and becomes -2146492640. The expected value is computed unsigned
  // because signed overflow is undefined.
  const int32_t wrapped = m->GenerateUniqueHavedId();
  EXPECT_EQ(wrapped, static_cast<int32_t>(1000000u -
                                          static_cast<uint32_t>(static_cast<int32_t>(2147483640u + 9000u))));
  EXPECT_LT(wrapped, 0);
}

TEST_F(SaveModuleTest, SequentialIdsAndLookups) {
  auto m = Started();
  EXPECT_EQ(m->GetNextSequentialId(), 1);
  Put(*m, 7, -1, 0);
  Put(*m, 3, 3, 0);
  // The largest id counts, not the last one added: 7 + 1 = 8 although 3 came later.
  EXPECT_EQ(m->GetNextSequentialId(), 8);
  ASSERT_EQ(m->GetInventoryModules().size(), 1u);
  EXPECT_EQ(m->GetInventoryModules()[0]->havedId, 7);
  EXPECT_TRUE(m->IsEquippedModule(3));
  EXPECT_FALSE(m->IsEquippedModule(7));
  EXPECT_FALSE(m->GetModule(99));
}

TEST_F(SaveModuleTest, EquipIndexFollowsListOrderAndEveryModuleSave) {
  auto m = Started();
  Put(*m, 1, 5, 0);
  Put(*m, 2, 2, 0);
  Put(*m, 3, 4, 1);
  const auto page0 = m->GetEquippedModules(0);
  ASSERT_EQ(page0.size(), 2u);
  EXPECT_EQ(page0[0]->havedId, 1) << "list order, not slot order";
  EXPECT_EQ(m->GetEquippedModule(1, Enum_ModuleIndex::Module_4)->havedId, 3);
  // A free slot gives a null pointer, and a page that was never used gives null or an empty list,
  // not an exception.
  EXPECT_FALSE(m->GetEquippedModule(1, Enum_ModuleIndex::Module_5));
  EXPECT_FALSE(m->GetEquippedModule(7, Enum_ModuleIndex::Module_1));
  EXPECT_TRUE(m->GetEquippedModules(7).empty());

  EXPECT_TRUE(m->RemoveModule(1));
  EXPECT_EQ(m->GetEquippedModules(0).size(), 1u);

  // Equip A into B's slot: B goes to the inventory, keeping its page.
  const auto a = Put(*m, 10, 0, 0);
  // Module 3 held slot 4 of page 1. It gets slot 0 but keeps page 1, so two modules never share
  // the slot.
  EXPECT_TRUE(m->EquipModule(10, 4, 1));
  EXPECT_EQ(m->GetModule(3)->moduleEquippedSlotIndex, 0);
  EXPECT_EQ(m->GetModule(3)->modulePageIndex, 1);
  EXPECT_EQ(m->GetEquippedModule(1, Enum_ModuleIndex::Module_4), a);
  // The occupant found in the slot is the module itself. Clearing it as if it were another would
  // take it out of its own slot.
  EXPECT_TRUE(m->EquipModule(10, 4, 1));
  EXPECT_EQ(a->moduleEquippedSlotIndex, 4) << "re-equipping the occupant keeps it in the slot";

  // The panel's path: change the live record, then ModifyModule.
  a->moduleEquippedSlotIndex = 0;
  a->modulePageIndex = 0;
  // The record already has its new slot, but the index still lists it under the old one until this
  // call saves.
  m->ModifyModule(a);
  EXPECT_FALSE(m->GetEquippedModule(1, Enum_ModuleIndex::Module_4));

  // The index survives a restart.
  EXPECT_TRUE(m->EquipModule(10, 9, 2));
  // The new manager has only the stored slot and page of each module to build its index from.
  auto again = Started();
  ASSERT_TRUE(again->GetEquippedModule(2, Enum_ModuleIndex::Module_9));
  EXPECT_EQ(again->GetEquippedModule(2, Enum_ModuleIndex::Module_9)->havedId, 10);
}

TEST_F(SaveModuleTest, NotFoundOperationsChangeAndWriteNothing) {
  auto m = Started();
  Put(*m, 1, 0, 0);
  // Opened after the module is stored, so the save counts below start from zero.
  LogCapture log;
  EXPECT_FALSE(m->UpgradeModule(9, 5));
  EXPECT_TRUE(log.Contains(LogType::Error, "Module not found for upgrade: havedId=9"));
  EXPECT_FALSE(m->RemoveModule(9));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Module not found for removal: havedId=9"));
  EXPECT_FALSE(m->EquipModule(9, 1));
  EXPECT_TRUE(log.Contains(LogType::Error, "Module not found for equip: havedId=9"));
  auto stranger = std::make_shared<Save_Module>();
  stranger->havedId = 9;
  const auto before = log.Messages().size();
  // The pointer is not in the list and its id matches no entry, so there is nothing to update and
  // no reason to save.
  m->ModifyModule(stranger);
  EXPECT_EQ(log.Messages().size(), before) << "ModifyModule of an unknown id is silent";
  m->SetBreakLockModule(9, true);
  EXPECT_EQ(Saves(log, "Module"), 0);

  EXPECT_TRUE(m->UpgradeModule(1, 150));
  EXPECT_TRUE(log.Contains(LogType::Info, "Module upgraded: havedId=1, dataId 101 -> 150"));
  m->SetBreakLockModule(1, true);
  EXPECT_TRUE(m->IsBreakLockModule(1));
  // One save for the upgrade and one for the break lock. The failed calls before them added none.
  EXPECT_EQ(Saves(log, "Module"), 2);
}

TEST_F(SaveModuleTest, TwoModulesInOneSlotKeepTheFirstAndSavingGoesOn) {
  auto m = Started();
  Put(*m, 1, 3, 0);
  auto second = Put(*m, 2, 0, 0);
  second->moduleEquippedSlotIndex = 3;  // changed behind the manager's back
  LogCapture log;
  // The save settles the conflict before writing: the module earlier in the list keeps slot 3 and
  // the later one is moved to slot 0. The file therefore passes the load check.
  m->ModifyModule(second);
  EXPECT_TRUE(log.Contains(LogType::Warning, "Module slot conflict: havedId=2"));
  EXPECT_EQ(Saves(log, "Module"), 1);
  EXPECT_EQ(m->GetEquippedModule(0, Enum_ModuleIndex::Module_3)->havedId, 1);
  EXPECT_EQ(second->moduleEquippedSlotIndex, 0);

  // A file that holds the conflict was not written by us: it fails its load, the backup serves.
  SaveModuleList modules;
  modules.push_back(std::make_shared<Save_Module>(Save_Module{5, 1, 1, 2, {}, false, 1}));
  modules.push_back(std::make_shared<Save_Module>(Save_Module{6, 1, 1, 2, {}, false, 1}));
  const auto file = SaveCipher(TestKey()).Encrypt(EncodeRecord(modules));
  // Rotating moves the manager's last good file into the backup, so the fallback finds modules 1
  // and 2 with the conflict already settled.
  SaveFilePair(Dat("module"), Bak("module")).Write(file, SaveFilePair::Backup::Rotate);
  LogCapture reload;
  auto again = Started();
  EXPECT_TRUE(reload.Contains(
      LogType::Error,
      "Failed to load module data: damaged record: two modules are equipped in slot 2 of page 1"));
  ASSERT_EQ(again->Module().size(), 2u);
  EXPECT_EQ(again->GetEquippedModule(0, Enum_ModuleIndex::Module_3)->havedId, 1);
}

}  // namespace
