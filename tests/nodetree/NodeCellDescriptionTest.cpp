// A node cell of the game's tables with its description panel: the label shows the filled
// template with keyword titles, the panel lists each keyword once, the cache holds until the
// language changes, and on a phone a tap (not a hover) opens the panel before a tap buys.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/NodeTree/NodeAchievementTally.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

constexpr int kFirstWeapon = 2000;  // "[@info_pierce/info_pierce_description@]" in its text

struct CellFixture : uitest::UiFixture {
  TempFolder dir;
  UI_Node_Slot_Default* cell = nullptr;
  GameObject* info = nullptr;
  Transform* pivot = nullptr;

  // The data folder and preferences path are redirected before anything else, so the options,
  // tallies and save data set up after them work in this test's own folder and not on what another
  // run left behind.
  CellFixture() {
    DataFolder::SetOverride(dir.path());
    Preferences::SetFilePathForTesting(dir.path() / "preferences.json");
    GameOption::ResetForTesting();
    ClientInfo::NewInstance();
    SetLanguage(SystemLanguage::English);
    NodeAchievementTally::ResetAll();
    SaveDataManager::instance().Initialize();
  }
  // These settings are global and would leak into the next test. The body runs before the members
  // are destroyed, so both paths are turned away from the temporary folder while dir still exists.
  ~CellFixture() override {
    Platform::SetMobile(false);
    TouchSelection::Clear();
    GameOption::ResetForTesting();
    GlobalText::ResetGlobalText();
    Preferences::SetFilePathForTesting({});
    DataFolder::SetOverride({});
  }

  // The order matters: the option is set first, the locale code is then asked for again, and the
  // global texts are reset last, so that later lookups follow the new language.
  static void SetLanguage(SystemLanguage language) {
    GameOption::set_language(language);
    ClientInfo::instance()->GetLocaleISOCode(true);
    GlobalText::ResetGlobalText();
  }
  // Builds a cell wired by hand in place of a scene prefab. The host is inactive until every
  // reference is set, and the closing frame lets the cell fill its label before a test reads it. A
  // second call makes another cell and points the fixture's members at that one; the earlier cell
  // is not destroyed here.
  void MakeCell(int groupId) {
    GameObject& host = Box("Cell", 640, 360, 200, 110);
    engine::SetActive(host, false);
    GameObject& label = engine::CreateUIObject("Description", &engine::TransformOf(host));
    auto& description = engine::AddComponentTo<Text>(label);
    info = &engine::CreateUIObject("Information", &engine::TransformOf(host));
    pivot = &engine::TransformOf(engine::CreateUIObject("Pivot", &engine::TransformOf(*info)));
    // Starts closed, so a test that finds the panel open knows that the cell opened it.
    engine::SetActive(*info, false);
    GameObject& buttonObj = Box("Button", 640, 340, 180, 40, &engine::TransformOf(host));
    auto& button = engine::AddComponentTo<Button>(buttonObj);
    cell = &engine::AddComponentTo<UI_Node_Slot_Default>(host);
    cell->NodeGroupId = groupId;
    cell->t_NodeDescription = description;
    cell->obj_Information = *info;
    cell->descriptionPivot = *pivot;
    cell->btn_NodeSlot = button;
    cell->t_Price =
        engine::AddComponentTo<Text>(engine::CreateUIObject("Price", &engine::TransformOf(buttonObj)));
    cell->img_currency =
        engine::AddComponentTo<Image>(engine::CreateUIObject("Currency", &engine::TransformOf(buttonObj)));
    cell->t_currencyType =
        engine::AddComponentTo<Text>(engine::CreateUIObject("CurrencyName", &engine::TransformOf(buttonObj)));
    // Two clearly different colours, so a comparison shows which of the two the cell chose.
    cell->color_price_CanPricing = Color(1, 1, 0, 1);
    cell->color_price_CannotPricing = Color(1, 0, 0, 1);
    // A factory rather than a shared object: each call builds a new entry with its own title and
    // text under the given parent, whose hierarchy then holds it.
    cell->descriptionTemplate = [](Transform& parent) -> UI_Node_Slot_Description& {
      GameObject& entry = engine::CreateUIObject("Entry", &parent);
      auto& d = engine::AddComponentTo<UI_Node_Slot_Description>(entry);
      d.t_Title = engine::AddComponentTo<Text>(engine::CreateUIObject("Title", &engine::TransformOf(entry)));
      d.t_Description =
          engine::AddComponentTo<Text>(engine::CreateUIObject("Text", &engine::TransformOf(entry)));
      return d;
    };
    engine::SetActive(host, true);
    engine.Frame();
  }
  // Gives a reference to the row held by the loader's table, not a copy, so it is good only while
  // the table keeps that row.
  const DataTable_Node& FirstRow(int groupId) const {
    return *DataTableLoader::instance().Node().at(groupId).begin()->second;
  }
  std::string LabelText() const { return cell->t_NodeDescription->text(); }
};

TEST_F(CellFixture, KeywordsShowAsTitlesAndListOnceInThePanel) {
  MakeCell(kFirstWeapon);
  // The expected title is looked up rather than written out, so a change of wording in the text
  // table does not break the test.
  const std::string title = GlobalText::GetGlobal(TextEnum::info_pierce);
  EXPECT_NE(LabelText().find("[" + title + "]"), std::string::npos) << LabelText();
  EXPECT_EQ(LabelText().find('@'), std::string::npos);
  ASSERT_EQ(cell->DescriptionKeys().size(), 1u);

  EXPECT_FALSE(engine::ActiveSelf(*info));
  cell->SetOnDescription(true);
  EXPECT_TRUE(engine::ActiveSelf(*info));
  // The one key pair gives one entry: its first half, info_pierce, supplies the title and its
  // second half, info_pierce_description, the text below.
  ASSERT_EQ(cell->DescriptionList().size(), 1u);
  EXPECT_EQ(cell->DescriptionList()[0]->t_Title->text(), title);
  EXPECT_EQ(cell->DescriptionList()[0]->t_Description->text(),
            GlobalText::GetGlobal(TextEnum::info_pierce_description));
  // Opening again rebuilds rather than adds.
  cell->SetOnDescription(true);
  engine.Frame();
  EXPECT_EQ(cell->DescriptionList().size(), 1u);
  cell->SetOnDescription(false);
  EXPECT_FALSE(engine::ActiveSelf(*info));
}

TEST_F(CellFixture, TheCacheHoldsUntilTheLanguageChanges) {
  MakeCell(kFirstWeapon);
  const DataTable_Node& row = FirstRow(kFirstWeapon);
  // True means that the cached text still holds. MakeCell has already filled the label for this
  // row, so asking again in the same language finds nothing to do.
  EXPECT_TRUE(cell->RefreshNodeDescription(row));  // nothing rewritten
  const std::string english = LabelText();

  SetLanguage(SystemLanguage::Korean);
  // The row is the same as before, so the language has to count as part of what the cache was
  // built from; comparing rows alone would leave English on the label.
  EXPECT_FALSE(cell->RefreshNodeDescription(row));
  cell->Refresh();
  EXPECT_NE(LabelText(), english);
  EXPECT_EQ(LabelText().find('@'), std::string::npos);
  EXPECT_TRUE(cell->RefreshNodeDescription(row));
}

TEST_F(CellFixture, OnAPhoneATapOpensThePanelAndTheNextTapBuys) {
  // Set before the cell is made, so the cell lives on a phone from its first frame.
  Platform::SetMobile(true);
  MakeCell(kFirstWeapon);  // price 0
  PointerEventData hover;
  cell->OnPointerEnter(hover);
  EXPECT_FALSE(engine::ActiveSelf(*info));  // a mouse-like hover does nothing on a phone

  cell->OnClick();
  EXPECT_TRUE(engine::ActiveSelf(*info));
  // The first tap only opens the panel. The node is free, so a level still at 0 cannot be put down
  // to a lack of currency.
  EXPECT_EQ(cell->State()->CurrentNodeLevel(), 0);
  for (int i = 0; i < 30; ++i) engine.Frame();  // past the tap guard
  cell->OnClick();
  EXPECT_EQ(cell->State()->CurrentNodeLevel(), 1);
}

TEST_F(CellFixture, OnADesktopHoverOpensThePanel) {
  MakeCell(kFirstWeapon);
  PointerEventData hover;
  cell->OnPointerEnter(hover);
  EXPECT_TRUE(engine::ActiveSelf(*info));
  cell->OnPointerExit(hover);
  EXPECT_FALSE(engine::ActiveSelf(*info));
}

}  // namespace

// A price names its currency by icon and name (never by colour alone), its colour follows
// affordability even while the node is still locked, and a finished node shows no currency.
TEST_F(CellFixture, ThePriceShowsItsCurrencyAndWhetherItIsAffordable) {
  constexpr int kByteGroup = 10030;  // level 1 costs 10 Byte
  MakeCell(kByteGroup);
  const auto& byte = *DataTableLoader::instance().Currency().at(static_cast<int>(CurrencyType::Byte));
  Image& icon = *cell->img_currency;
  EXPECT_TRUE(engine::ActiveSelf(icon.gameObject()));
  EXPECT_NE(icon.sprite(), nullptr);
  // The tint comes from the currency's table row, whose ColorCode is dereferenced unchecked, so
  // the row must have one.
  EXPECT_EQ(icon.color(), HalcyUtils::HexColor(*byte.ColorCode));
  EXPECT_EQ(cell->t_currencyType->text(), GlobalText::GetGlobal(byte.name));
  EXPECT_EQ(cell->t_Price->text(), "x 10");
  EXPECT_EQ(cell->t_Price->color(), cell->color_price_CannotPricing);

  // Adds exactly the price of 10 and no more, so having just enough must already count as
  // affordable.
  SaveDataManager::instance().AddCurrency(CurrencyType::Byte, 10);
  cell->Refresh();
  EXPECT_EQ(cell->t_Price->color(), cell->color_price_CanPricing);

  // Bought to the top: the completion face has no price and no currency.
  int top = 0;
  // Finds the highest row ID of the group, which is then saved as the node reached. Taking the
  // largest key means that the test does not depend on the order of the rows or on how many levels
  // the group has.
  for (const auto& [id, row] : DataTableLoader::instance().Node().at(kByteGroup)) top = std::max(top, id);
  SaveDataManager::instance().SetNodeData(kByteGroup, top);
  // A new cell is built after the save changed, so the finished look must come from the saved data
  // and not from a purchase made on this cell.
  MakeCell(kByteGroup);
  EXPECT_FALSE(engine::ActiveSelf(cell->img_currency->gameObject()));
  EXPECT_EQ(cell->t_currencyType->text(), "");
}
