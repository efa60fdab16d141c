// Scripted runs of the module panel in the built game on prepared saves: what the clicks
// equipped, broke down and upgraded is read back from the save records.
#include <string>

#include "tests/hub/HubRun.h"

namespace {

// Screen points (origin bottom-left) of the panel at 1280x720.
// The map's module button on the first view, on the line into the module-slot cell.
constexpr const char* kModulesButton = "499 430";
std::string Slot(int slot) {  // 1..9 on the page shown
  const int i = slot - 1;
  return std::to_string(212 + 128 * (i % 3)) + " " + std::to_string(476 - 128 * (i / 3));
}
std::string Cell(int index) {  // inventory grid, six columns
  return std::to_string(695 + 86 * (index % 6)) + " " + std::to_string(465 - 86 * (index / 6));
}
std::string Page(int page) { return std::to_string(432 + 56 * page) + " 578"; }
// The information popup of the first inventory cell.
constexpr const char* kCellEquip = "480 333";
constexpr const char* kCellUpgrade = "480 291";
// The information popup of slot 1, opened to its right.
constexpr const char* kSlot1Unequip = "694 248";
constexpr const char* kInventorySide = "1000 150";  // the equip-mode overlay
constexpr const char* kBreakButton = "725 128";     // break mode, then select-all
constexpr const char* kHoldToBreak = "910 50";

std::string Module(int id, int group, int level, const std::string& day, bool locked = false) {
  return "{\"havedId\":" + std::to_string(id) + ",\"groupId\":" + std::to_string(group) +
         ",\"dataId\":" + std::to_string(level) + ",\"moduleEquippedSlotIndex\":0,\"acquiredTime\":\"2026-01-" + day +
         "T00:00:00Z\",\"isBreakLock\":" + (locked ? "true" : "false") + ",\"modulePageIndex\":0}";
}

class ModulePanelRunTest : public HubRun {
 protected:
  void Prepare(const std::string& modules, const std::string& extraNodes = "") {
    Save("node", "{\"2000\":[{\"groupId\":2000,\"dataId\":200001,\"nodeEnabled\":1,\"branchActive\":0}],"
                 "\"3041\":[{\"groupId\":3041,\"dataId\":304101,\"nodeEnabled\":1,\"branchActive\":0}]" +
                     extraNodes + "}");
    Save("module", "[" + modules + "]");
  }
  nlohmann::json Saved(int id) {
    for (const auto& m : Dump("module"))
      if (m["havedId"] == id) return m;
    return nullptr;
  }
  static std::string Script(std::initializer_list<std::pair<int, std::string>> clicks, int quitAt) {
    std::string s;
    for (const auto& [frame, at] : clicks) s += Click(frame, at);
    return s + std::to_string(quitAt) + " quit\n";
  }
};

TEST_F(ModulePanelRunTest, EquipsAcrossPagesWithinTheWattBudgetAndUnequips) {
  // Watt 5, 5 and 3 against the default budget of 10 and three unlocked slots.
  Prepare(Module(1, 480, 10, "01") + "," + Module(2, 480, 10, "02") + "," + Module(3, 190, 10, "03"));
  const std::string script = Script({{30, kModulesButton},
                                     // A into slot 1, B into slot 2: exactly the budget.
                                     {60, Cell(0)}, {80, kCellEquip}, {100, Slot(1)},
                                     {130, Cell(0)}, {150, kCellEquip}, {170, Slot(2)},
                                     // C into slot 3 would make 13: refused, still choosing.
                                     {200, Cell(0)}, {220, kCellEquip}, {240, Slot(3)},
                                     {260, kInventorySide},
                                     // Page 2: C into its slot 1, then back out of it.
                                     {290, Page(1)}, {310, Cell(0)}, {330, kCellEquip}, {350, Slot(1)}},
                                    380);
  ASSERT_EQ(Play(script, 390), "0\n");
  EXPECT_EQ(Saved(1)["moduleEquippedSlotIndex"], 1);
  EXPECT_EQ(Saved(1)["modulePageIndex"], 0);
  EXPECT_EQ(Saved(2)["moduleEquippedSlotIndex"], 2);
  EXPECT_EQ(Saved(3)["moduleEquippedSlotIndex"], 1) << "refused on page 0, accepted on page 1";
  EXPECT_EQ(Saved(3)["modulePageIndex"], 1);
  EXPECT_EQ(Dump("modulepage")["pageIndex"], 1) << "the page is saved when it changes";

  // Reopened on page 1: its slot 1 holds C; unequipping sends it back.
  ASSERT_EQ(Play(Script({{30, kModulesButton}, {60, Slot(1)}, {80, kSlot1Unequip}}, 110), 120), "0\n");
  EXPECT_EQ(Saved(3)["moduleEquippedSlotIndex"], 0);
  EXPECT_EQ(Saved(3)["modulePageIndex"], 0);
  EXPECT_EQ(Saved(1)["moduleEquippedSlotIndex"], 1) << "page 0 untouched";
}

TEST_F(ModulePanelRunTest, SlotsBeyondTheUnlockedCountRefuseUntilTheStatUnlocksThem) {
  Prepare(Module(1, 150, 10, "01"));
  const std::string intoSlot4 =
      Script({{30, kModulesButton}, {60, Cell(0)}, {80, kCellEquip}, {100, Slot(4)}}, 130);
  ASSERT_EQ(Play(intoSlot4, 140), "0\n");
  EXPECT_EQ(Saved(1)["moduleEquippedSlotIndex"], 0) << "three slots by default";
  // One level of the slot node adds a slot.
  Prepare(Module(1, 150, 10, "01"), ",\"23020\":[{\"groupId\":23020,\"dataId\":2302001,\"nodeEnabled\":1,\"branchActive\":0}]");
  ASSERT_EQ(Play(intoSlot4, 140), "0\n");
  EXPECT_EQ(Saved(1)["moduleEquippedSlotIndex"], 4);
}

TEST_F(ModulePanelRunTest, BreakingCreditsEachRefundOnceAndNeverTakesALockedModule) {
  // Refunds 5 and 12 Script; the locked one stays.
  Prepare(Module(1, 150, 10, "01") + "," + Module(2, 150, 20, "02") + "," + Module(3, 160, 10, "03", true));
  const std::string script = Click(30, kModulesButton) + Click(60, kBreakButton) + Click(90, kBreakButton) +
                             "120 mouse move " + kHoldToBreak + "\n122 mouse down left\n200 mouse up left\n230 quit\n";
  ASSERT_EQ(Play(script, 240), "0\n");
  EXPECT_TRUE(Saved(1).is_null());
  EXPECT_TRUE(Saved(2).is_null());
  EXPECT_EQ(Saved(3)["groupId"], 160);
  EXPECT_EQ(Dump("currency")["50"]["currencyValue"], 17.0);
}

TEST_F(ModulePanelRunTest, UpgradingWithExactlyThePriceLeavesZero) {
  Prepare(Module(1, 150, 10, "01"));
  Save("currency", R"({"50":{"enumId":50,"currencyValue":20}})");
  ASSERT_EQ(Play(Script({{30, kModulesButton}, {60, Cell(0)}, {80, kCellUpgrade}, {100, kCellUpgrade}}, 130), 140),
            "0\n");
  EXPECT_EQ(Saved(1)["dataId"], 20) << "one level: the second click cannot pay";
  EXPECT_EQ(Dump("currency")["50"]["currencyValue"], 0.0);
}

}  // namespace

namespace {

std::string Pad(int frame, const std::string& button) {
  return std::to_string(frame) + " gamepad down " + button + "\n" + std::to_string(frame + 2) + " gamepad up " +
         button + "\n";
}

TEST_F(ModulePanelRunTest, TheGamepadAloneEquipsChangesPageAndBreaksAllButTheLocked) {
  Prepare(Module(1, 150, 20, "01") + "," + Module(2, 150, 10, "02") + "," + Module(3, 160, 10, "03", true) + "," +
          Module(4, 170, 10, "04"));
  // Opened by the mouse; from then on only the pad: A opens the focused module, down twice
  // reaches Equip, A chooses it and A again puts it into the focused slot 1; RT pages on;
  // Y enters break mode, Y again selects all, holding X breaks.
  const std::string script = Click(30, kModulesButton) + "50 gamepad connect\n" + Pad(60, "buttonSouth") +
                             Pad(90, "dpad/down") + Pad(100, "dpad/down") + Pad(115, "buttonSouth") +
                             Pad(145, "buttonSouth") + Pad(175, "rightTrigger") + Pad(195, "buttonNorth") +
                             Pad(210, "buttonNorth") + "230 gamepad down buttonWest\n300 gamepad up buttonWest\n" +
                             "320 quit\n";
  ASSERT_EQ(Play(script, 330), "0\n");
  EXPECT_EQ(Saved(1)["moduleEquippedSlotIndex"], 1);
  EXPECT_EQ(Saved(1)["modulePageIndex"], 0);
  EXPECT_EQ(Dump("modulepage")["pageIndex"], 1);
  EXPECT_TRUE(Saved(2).is_null());
  EXPECT_TRUE(Saved(4).is_null());
  EXPECT_FALSE(Saved(3).is_null()) << "select-all never takes a locked module";
  EXPECT_EQ(Dump("currency")["50"]["currencyValue"], 10.0);
}

}  // namespace

namespace {

// The phone simulation: 2400 x 1080, the 1280 x 720 layout scaled by 1.5 about the centre.
std::string Phone(double x, double y) {
  return std::to_string(static_cast<int>(1200 + (x - 640) * 1.5)) + " " +
         std::to_string(static_cast<int>(540 + (y - 360) * 1.5));
}

class ModulePanelTouchTest : public ModulePanelRunTest {
 protected:
  std::string PlayPhone(const std::string& script, int frames) {
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    return Shell(std::string(HALCY_BINARY_DIR) + "/bin/game --headless --mobile --data-dir '" +
                 dir.path().string() + "' --scene " + kHubScene + " --frames " + std::to_string(frames) +
                 " --script '" + file.string() + "' > /dev/null 2>&1; echo $?");
  }
};

TEST_F(ModulePanelTouchTest, TapsEquipWithASecondTapOnTheSlotAndBreakBySelectAllAndHold) {
  Prepare(Module(1, 150, 10, "01") + "," + Module(2, 150, 10, "02") + "," + Module(3, 160, 10, "03", true));
  const std::string script = Click(30, Phone(499, 430)) + Click(60, Phone(695, 465)) + Click(85, Phone(480, 333)) +
                             // The first tap on a slot previews, the second equips.
                             Click(110, Phone(212, 476)) + Click(130, Phone(212, 476)) +
                             // Break mode, select-all, then hold the break button.
                             Click(160, Phone(725, 128)) + Click(185, Phone(725, 128)) + "210 mouse move " +
                             Phone(910, 50) + "\n212 mouse down left\n290 mouse up left\n310 quit\n";
  ASSERT_EQ(PlayPhone(script, 320), "0\n");
  EXPECT_EQ(Saved(1)["moduleEquippedSlotIndex"], 1);
  EXPECT_TRUE(Saved(2).is_null());
  EXPECT_FALSE(Saved(3).is_null());
  EXPECT_EQ(Dump("currency")["50"]["currencyValue"], 5.0);
}

}  // namespace

namespace {

TEST_F(ModulePanelRunTest, SelectAllUnderAFilterTakesOnlyTheModulesItShows) {
  // Two Common modules and one Projectile module (refund 10 Script).
  Prepare(Module(1, 150, 10, "01") + "," + Module(2, 240, 10, "02") + "," + Module(3, 160, 10, "03"));
  // Menu opens the filter, down twice reaches Projectile, A applies it; then break all shown.
  const std::string script = Click(30, kModulesButton) + "50 gamepad connect\n" + Pad(60, "start") +
                             Pad(80, "dpad/down") + Pad(90, "dpad/down") + Pad(100, "buttonSouth") +
                             Pad(120, "buttonNorth") + Pad(135, "buttonNorth") +
                             "150 gamepad down buttonWest\n220 gamepad up buttonWest\n240 quit\n";
  ASSERT_EQ(Play(script, 250), "0\n");
  EXPECT_TRUE(Saved(2).is_null());
  EXPECT_FALSE(Saved(1).is_null());
  EXPECT_FALSE(Saved(3).is_null());
  EXPECT_EQ(Dump("currency")["50"]["currencyValue"], 10.0);
}

}  // namespace
