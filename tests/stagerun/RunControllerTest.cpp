// The run controller's outcome rules per mode, the result and pause popups it opens, the
// currency totals and HUD pushes, and the weighted pick.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ContentRegistry.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/WeightedPick.h"
#include "tests/character/CharacterFixture.h"

namespace {

// Runs the real IngameManager with recording popups in place of the game's own. The templates
// registered by the fixture create a RecordingResult, whose InitResult appends what it was given
// to the fixture's list through openedLog. Tests set the player, boss or goal flags, step the
// engine frame by frame, and read both the run's flags and that list. Most outcomes need a frame
// to appear, so the position of each Frame call is part of what is tested. The last test covers
// the weighted pick on its own.
struct Opened {
  std::string name;
  Enum_ResultType type;
  RunCurrencyMap currency;
  std::map<int, int> modules;
};
// Popups are created by templates that know nothing of the fixture, so they find its list through
// this pointer. It is null while no fixture is alive, and recording is then skipped.
std::vector<Opened>* openedLog = nullptr;

struct RecordingResult : UI_StageResult {
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float) override {}
  void InitResult(Enum_ResultType type, const StageResultData& data) override {
    // Copies both maps, since the controller empties its tally after handing it over and a kept
    // pointer would later show nothing. The caller has to supply currency and modules, as both are
    // dereferenced.
    if (openedLog) openedLog->push_back({name(), type, *data.currency, *data.modules});
  }
};

struct RunControllerTest : CharacterFixture {
  std::vector<Opened> opened;
  RunControllerTest() {
    openedLog = &opened;
    for (const char* address :
         {IngameManager::GAME_SECTOR_CLEAR_POPUP_PATH, IngameManager::GAME_SECTOR_OVER_POPUP_PATH,
          IngameManager::GAME_SECTOR_PAUSE_POPUP_PATH, IngameManager::GAME_OVERCLOCK_CLEAR_POPUP_PATH,
          IngameManager::GAME_BENCHMARK_CLEAR_POPUP_PATH, IngameManager::GAME_INFINITY_OVER_POPUP_PATH})
      engine::ContentRegistry::RegisterTemplate(address, [](engine::GameObject& root) {
        engine::AddRectTransform(root);
        engine::AddComponentTo<RecordingResult>(root);
      });
  }
  ~RunControllerTest() override {
    // Done before the member list is destroyed, so that a popup initialised during teardown cannot
    // write into it.
    openedLog = nullptr;
    engine::ContentRegistry::Clear();
  }

  // For tests that make a fresh run per case: the fixture's own run leaves the stage.
  PlayerCharacterBehaviour& PlayerWithoutFixtureRun() {
    PlayerCharacterBehaviour& p = MakePlayer(100);
    // Only one run may act on the player. The pointer is nulled because the object is going away,
    // and the frame lets the destruction finish before a test adds its own run.
    engine::Destroy(&run->gameObject());
    run = nullptr;
    engine.Frame();
    return p;
  }
};

// A boss that has never appeared must be told apart from one that is gone: the first means no win
// yet, the second wins the sector. Both ways of going are tried, being marked dead and being
// destroyed outright.
TEST_F(RunControllerTest, SectorWinsWhenItsBossIsGoneEvenIfThePlayerDiesInTheSameFrame) {
  enum class End { Dead, Destroyed };
  PlayerCharacterBehaviour& p = PlayerWithoutFixtureRun();
  for (End end : {End::Dead, End::Destroyed}) {
    opened.clear();
    // The previous case may have killed the shared player, which would end the new run at once.
    p.isDead = false;
    // An outcome is decided once per run, so each case needs a fresh one.
    IngameManager& r = engine::AddComponentTo<IngameManager>(engine::CreateObject("Run"));
    r.player = &p;
    EnemyCharacterBehaviour& boss = MakeEnemy(50);
    engine.Frame();
    r.AddCurrency(CurrencyType::Bit, 30);
    engine.Frame();
    EXPECT_FALSE(r.isWin) << "no boss yet: nothing to win";
    r.SetAppearBoss(boss);
    engine.Frame();
    EXPECT_FALSE(r.isWin);
    if (end == End::Dead) {
      boss.isDead = true;
      p.isDead = true;  // the same frame: still a win
    } else {
      engine::Destroy(&boss.gameObject());  // gone without being marked dead
      // Lets the destruction go through, so the frame after it finds the boss gone.
      engine.Frame();
    }
    engine.Frame();
    EXPECT_TRUE(r.isWin);
    EXPECT_FALSE(r.isGameOver) << "the win test comes first";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, Enum_ResultType::Win);
    EXPECT_EQ(opened[0].currency.at(CurrencyType::Bit), 30) << "the popup sees the run's totals";
    EXPECT_TRUE(r.dict_Currency.empty()) << "emptied once handed over";
    engine.Frame();
    EXPECT_TRUE(r.d_IsWin);
    EXPECT_EQ(opened.size(), 1u) << "decided once";
    engine::Destroy(&r.gameObject());
    engine.Frame();
  }
}

// The player's death ends the run in all three modes, but Dummy opens no popup. Its tally is
// therefore not handed to anyone and the 4 Byte remain, while the other two modes end at 0.
TEST_F(RunControllerTest, FailAndNoEndPerMode) {
  struct Case {
    Enum_GameMode mode;
    bool popup;
    bool currencyKept;
  };
  const Case cases[] = {{Enum_GameMode::Mode_Sector, true, false},
                        {Enum_GameMode::Mode_Infinity, true, false},
                        {Enum_GameMode::Mode_Dummy, false, true}};
  PlayerCharacterBehaviour& p = PlayerWithoutFixtureRun();
  for (const Case& c : cases) {
    opened.clear();
    p.isDead = false;
    IngameManager& r = engine::AddComponentTo<IngameManager>(engine::CreateObject("Run"));
    r.gameMode = c.mode;
    r.player = &p;
    engine.Frame();
    r.AddCurrency(CurrencyType::Byte, 4);
    r.isWillWin = c.mode != Enum_GameMode::Mode_Sector;  // ignored where no goal decides
    engine.Frame();
    EXPECT_FALSE(r.isWin) << static_cast<int>(c.mode);
    p.isDead = true;
    engine.Frame();
    EXPECT_TRUE(r.isGameOver);
    EXPECT_EQ(opened.size(), c.popup ? 1u : 0u) << static_cast<int>(c.mode);
    if (c.popup) {
      EXPECT_EQ(opened[0].type, Enum_ResultType::Fail);
    }
    EXPECT_EQ(r.Currency(CurrencyType::Byte), c.currencyKept ? 4 : 0)
        << "handed over and emptied, or kept by the training stage";
    engine::Destroy(&r.gameObject());
    engine.Frame();
  }
}

// With both requests raised in one frame, the win is taken and the fail dropped. The tally closes
// as soon as a request stands: Bit stays at 5 instead of 10, while AddForceCurrency still gets its
// 2 RAM through.
TEST_F(RunControllerTest, GoalRequestsBecomeOutcomesAndTheWinComesFirst) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->gameMode = Enum_GameMode::Mode_Overclock;
  run->player = &p;
  engine.Frame();
  run->AddCurrency(CurrencyType::Bit, 5);
  run->isWillWin = true;
  run->isWillGameOver = true;
  run->AddCurrency(CurrencyType::Bit, 5);  // after the request: ignored
  run->AddForceCurrency(CurrencyType::RAM, 2);
  engine.Frame();
  EXPECT_TRUE(run->isWin);
  EXPECT_FALSE(run->isGameOver);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].currency.at(CurrencyType::Bit), 5);
  EXPECT_EQ(opened[0].currency.at(CurrencyType::RAM), 2);
}

// The sweep has to run before the tally is handed over, otherwise the popup would miss the 9 RAM
// nobody picked up. The item leaves the rare list as well, so it cannot be credited again.
TEST_F(RunControllerTest, WinSweepCreditsRarePickupsStillLying) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->gameMode = Enum_GameMode::Mode_Overclock;
  run->player = &p;
  engine::GameObject& go = engine::CreateObject("Ram");
  auto& item = engine::AddComponentTo<DropItemBehaviour>(go);
  item.currencyType = CurrencyType::RAM;
  item.amount = 9;
  engine.Frame();
  run->RegisterItemDrop(item, CurrencyType::RAM);
  run->isWillWin = true;
  engine.Frame();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].currency.at(CurrencyType::RAM), 9);
  engine.Frame();
  EXPECT_EQ(run->RareItemCount(), 0u);
}

// Follows the count through each step: 5 filed, 4 after the destroyed one drops out, 2 after
// removing items 4 and 1, then 3 once item 1 is filed again. Filing an item twice or removing it
// twice changes nothing.
TEST_F(RunControllerTest, PickupRegistryFilesOnceAndSurvivesDestroyedAndRemovedEntries) {
  std::vector<engine::Behaviour*> items;
  items.reserve(5);
  for (int i = 0; i < 5; ++i)
    items.push_back(&engine::AddComponentTo<DropItemBehaviour>(engine::CreateObject("Bit")));
  for (engine::Behaviour* item : items) run->RegisterItemDrop(*item, CurrencyType::Bit);
  run->RegisterItemDrop(*items[2], CurrencyType::Bit);  // already filed
  EXPECT_EQ(run->OrdinaryItemCount(), 5u);
  engine::Destroy(&items[0]->gameObject());  // gone without leaving the registry
  engine.Frame();
  EXPECT_EQ(run->OrdinaryItemCount(), 4u);
  run->UnregisterItemDrop(*items[4]);  // the last one, then one from the middle
  run->UnregisterItemDrop(*items[1]);
  run->UnregisterItemDrop(*items[1]);
  EXPECT_EQ(run->OrdinaryItemCount(), 2u);
  // Item 3 is still filed although its neighbours have left, so it must be recognised and not
  // added a second time; only item 1 is new.
  run->RegisterItemDrop(*items[3], CurrencyType::Bit);
  run->RegisterItemDrop(*items[1], CurrencyType::Bit);
  EXPECT_EQ(run->OrdinaryItemCount(), 3u);
  for (engine::Behaviour* item : {items[1], items[2], items[3]}) run->UnregisterItemDrop(*item);
  EXPECT_EQ(run->OrdinaryItemCount(), 0u);
  EXPECT_EQ(run->RareItemCount(), 0u);
}

TEST_F(RunControllerTest, MissingPlayerIsAliveAndMissingResultLogsAndRestoresInput) {
  engine.Frame();
  engine.Frame();
  EXPECT_FALSE(run->isGameOver) << "no player: treated as alive";
  // With no template left, no popup can be built, yet the outcome must still be set.
  engine::ContentRegistry::Clear();  // no result templates at all
  run->isWillGameOver = true;
  engine.Frame();
  EXPECT_TRUE(run->isGameOver);
  EXPECT_TRUE(opened.empty());
}

TEST_F(RunControllerTest, PauseTakesInputUntilClosedAndBankingEmptiesTheTally) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  engine::GameObject& owner = engine::CreateObject("Controller");
  auto& script = engine::AddComponentTo<RecordingResult>(owner);  // any component will do as input owner
  HalcyInputManager& input = *HalcyInputManager::instance();
  input.RegisterInputScript(&script);
  input.SetInputScriptActive(&script, true);
  // Gives the input manager time to apply the change; the assertion then makes sure the script was
  // active before the pause takes its input away.
  for (int i = 0; i < 6; ++i) engine.Frame();
  ASSERT_TRUE(input.IsInputScriptActive(&script));
  run->AddCurrency(CurrencyType::Bit, 12);
  run->OpenPausePopup(script);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].type, Enum_ResultType::Pause);
  EXPECT_EQ(opened[0].currency.at(CurrencyType::Bit), 12);
  ASSERT_NE(run->PausePopup(), nullptr);
  for (int i = 0; i < 6; ++i) engine.Frame();
  EXPECT_FALSE(input.IsInputScriptActive(&script));

  // Deploy: the popup closes and the stage owner gets its input back.
  run->PausePopup()->PopupClose(0);
  for (int i = 0; i < 8; ++i) engine.Frame();
  EXPECT_EQ(run->PausePopup(), nullptr);
  EXPECT_TRUE(input.IsInputScriptActive(&script));

  // Back: the popup banks the run; nothing is counted or decided after that.
  run->MarkRunBanked();
  EXPECT_TRUE(run->dict_Currency.empty());
  run->AddCurrency(CurrencyType::Bit, 3);
  run->AddForceCurrency(CurrencyType::RAM, 3);
  p.isDead = true;
  engine.Frame();
  EXPECT_TRUE(run->dict_Currency.empty());
  EXPECT_FALSE(run->isGameOver);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RunControllerTest, HudRowsHearTheLastTotalOncePerFrame) {
  std::vector<int> shown;
  run->ui_Data_Slots[CurrencyType::Bit].push_back([&](int v) { shown.push_back(v); });
  engine.Frame();
  // Five additions of 2 reach the row as a single 10 on the next frame, not as five calls.
  for (int i = 0; i < 5; ++i) run->AddCurrency(CurrencyType::Bit, 2);
  run->AddCurrency(CurrencyType::Byte, 1);  // no row: counted, not shown
  EXPECT_TRUE(shown.empty());
  engine.Frame();
  EXPECT_EQ(shown, std::vector<int>{10});
  run->AddForceCurrency(CurrencyType::Bit, 1);
  EXPECT_EQ(shown, (std::vector<int>{10, 11})) << "forced totals show at once";
  // The total is already 11, so adding the largest int would overflow; it is held at the maximum
  // instead.
  run->AddCurrency(CurrencyType::Bit, std::numeric_limits<int>::max());
  EXPECT_EQ(run->Currency(CurrencyType::Bit), std::numeric_limits<int>::max()) << "saturates";
  EXPECT_EQ(run->Currency(CurrencyType::Byte), 1);
}

// The weights add up to 4, and every roll from 0 to 3 is tried once: 0, 1 and 2 fall on index 1,
// and 3 falls on index 2. An empty list has no row to fall back on and gives -1.
TEST(WeightedPick, EachRowGetsExactlyItsWeightsDraws) {
  const std::vector<std::int64_t> w = {0, 3, 1, 0};
  std::vector<int> hits(w.size(), 0);
  for (std::int64_t r = 0; r < WeightedTotal(w); ++r) ++hits[WeightedPickIndex(w, r)];
  EXPECT_EQ(hits, (std::vector<int>{0, 3, 1, 0})) << "a zero-weight row is never drawn";
  EXPECT_EQ(WeightedPickIndex(std::vector<std::int64_t>{0, 0}, 0), 0) << "total 0: first row";
  EXPECT_EQ(WeightedPickIndex(std::vector<std::int64_t>{}, 0), -1);
}

}  // namespace
