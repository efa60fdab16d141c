// The training panel: the HP field's rules, spawning at free points until they are taken,
// invincibility for dummies present and to come, and clearing without kill credit.
#include <string>
#include <vector>

#include "engine/physics/ColliderKinds2D.h"
#include "engine/platform/DataFolder.h"
#include "game/Scene/UI_DummyStagePanel.h"
#include "tests/character/CharacterFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Tests the HP text rules through the static parse and format functions alone, then drives a live
// panel in a small scene. The fixture replaces the manager's enemy sources with a single made-up
// row and a factory that records what it makes, sets up two spawn points, and activates the panel
// last. The tests act through the panel's click and change handlers and read the outcome from the
// panel, the enemies and the statistics.
TEST(DummyPanelHP, TextAndSteps) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> hp;
  };
  // Numbers below 1 are raised to 1, while text that is not wholly a number gives no value at all,
  // so 12ab is not read as 12.
  const Case cases[] = {
      {"1,500,000", 1500000}, {"0", 1}, {"-5", 1}, {"12ab", std::nullopt}, {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(UI_DummyStagePanel::ParseEntityHP(c.text), c.hp) << c.text;
  EXPECT_EQ(UI_DummyStagePanel::FormatEntityHP(10000000), "10,000,000");
  EXPECT_EQ(UI_DummyStagePanel::FormatEntityHP(999), "999");
}

struct DummyPanelTest : CharacterFixture {
  TempFolder dir;
  std::vector<EnemyCharacterBehaviour*> made;
  std::vector<float> spawnedHp;
  UI_DummyStagePanel* panel = nullptr;
  std::string shownHp;

  DummyPanelTest() {
    engine::DataFolder::SetOverride(dir.path());
    manager->sources.enemyRows = [](int group) {
      auto r = std::make_shared<DataTable_Enemy>();
      r->GroupID = group;
      r->ID = 10;
      return std::vector<std::shared_ptr<const DataTable_Enemy>>{r};
    };
    // The factory gives 1 HP, so a larger maxHealth seen in a test was set after creation, from
    // the panel's field.
    manager->sources.createEnemy = [this](const DataTable_Enemy&,
                                          engine::Vector3 at) -> EnemyCharacterBehaviour* {
      made.push_back(&MakeEnemy(1, at));
      return made.back();
    };
    engine::GameObject& container = engine::CreateObject("ArrangedObjects");
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& point = engine::CreateObject("Point", &engine::TransformOf(container));
      // The points stand at x 0 and x 3, which lets a test tell from an enemy's x which one was
      // used.
      engine::TransformOf(point).SetPosition({static_cast<float>(i * 3), 1, 0});
      engine::AddComponentTo<engine::BoxCollider2D>(point).SetIsTrigger(true);
    }
    engine::GameObject& go = engine::CreateUIObject("Panel");
    // Held inactive until the container and the callback are set, so that both are in place when
    // activation and the first frame collect the points and show the starting HP.
    engine::SetActive(go, false);
    panel = &engine::AddComponentTo<UI_DummyStagePanel>(go);
    panel->arrangedObjectsContainer = &container;
    panel->showEntityHP = [this](const std::string& s) { shownHp = s; };
    engine::SetActive(go, true);
    engine.Frame();
  }
  ~DummyPanelTest() override { engine::DataFolder::SetOverride({}); }
};

TEST_F(DummyPanelTest, HPButtonsAndTheFieldKeepAtLeastOne) {
  EXPECT_EQ(shownHp, "10,000,000");
  panel->OnEntityHPTextChanged("5,000");
  // The step is 10,000: 5,000 less one step would be -5,000 and is held at 1, and the next step up
  // gives 1 + 10,000.
  panel->OnEntityHPDownClicked();
  EXPECT_EQ(panel->GetEntityHP(), 1);
  panel->OnEntityHPUpClicked();
  EXPECT_EQ(panel->GetEntityHP(), 10001);
  EXPECT_EQ(shownHp, "10,001");
  panel->OnEntityHPTextChanged("not a number");
  EXPECT_EQ(panel->GetEntityHP(), 10001);
}

TEST_F(DummyPanelTest, SpawnsFillFreePointsAndClearingCountsNoKill) {
  ASSERT_EQ(panel->dict_EnemySpawnPoint.size(), 2u) << "the box colliders mark the points";
  panel->OnEntityHPTextChanged("123,456,789");
  EnemyCharacterBehaviour* first = panel->OnEntitySpawnClicked();
  ASSERT_NE(first, nullptr);
  // Floats between 2^26 and 2^27 lie 8 apart, so 123,456,789 becomes the nearest multiple of 8,
  // 123,456,792.
  EXPECT_EQ(first->maxHealth, BigDouble(123456792.0)) << "the HP travels as a 32-bit float";
  EXPECT_FLOAT_EQ(first->transform().position().x, 0);
  engine.Frame();  // it joins the registry on its first frame
  panel->OnEntityInvincibleChanged(true);
  EXPECT_TRUE(first->Test_IsInvincible) << "dummies present become invincible";
  EnemyCharacterBehaviour* second = panel->OnEntitySpawnClicked();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Test_IsInvincible) << "and those spawned later";
  EXPECT_FLOAT_EQ(second->transform().position().x, 3);
  EXPECT_EQ(panel->OnEntitySpawnClicked(), nullptr) << "every point taken";

  engine.Frame();
  EXPECT_EQ(manager->EnemyCount(), 2);
  panel->OnEntityClearHold();
  engine.RunFrames(120);  // the dead are released after their death effect
  EXPECT_EQ(manager->EnemyCount(), 0);
  EXPECT_EQ(stats->totalKillcount, 0) << "a clear is no kill";
  panel->isRandomSpawnPosition = true;
  EXPECT_NE(panel->OnEntitySpawnClicked(), nullptr) << "a destroyed dummy frees its point";

  panel->SelectOption(4);
  panel->SelectOption(6);
  panel->SelectOption(-1);
  EXPECT_EQ(panel->selectIndex, 4) << "out-of-range options are ignored";
}

}  // namespace
