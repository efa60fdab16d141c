// Corruption drains (level - defense) / 10 per tick while the defense is short, shows the
// shortfall, hides the widget once the defense reaches the level, and ticks at most once
// per frame.
#include "game/Managers/StageCurruptionDamage.h"
#include "tests/character/CharacterFixture.h"

namespace {

struct OpenCorruption : StageCurruptionDamage {
  using StageCurruptionDamage::OnUpdate;
};

struct CorruptionTest : CharacterFixture {
  std::vector<float> shown;
  OpenCorruption& Make(float level) {
    auto& c = engine::AddComponentTo<OpenCorruption>(engine::CreateObject("Corruption"));
    c.curruptionDamage = level;
    c.corruptionRootActive = true;
    c.setCorruptionValue = [this](float v) { shown.push_back(v); };
    return c;
  }
};

TEST_F(CorruptionTest, DrainsTheShortfallAndStopsOnceDefenseIsEnough) {
  PlayerCharacterBehaviour& p = MakePlayer(100, 20);
  OpenCorruption& c = Make(50);
  c.ApplyCurruptionDamage();
  EXPECT_EQ(p.currentHealth, BigDouble(97)) << "(50 - 20) / 10, no defense applied";
  EXPECT_EQ(shown, std::vector<float>{30});
  EXPECT_EQ(stats->totalBeshotcount, 0) << "corruption is no hit";

  c.curruptionDamage = 20;  // defense equal to the level
  c.ApplyCurruptionDamage();
  EXPECT_EQ(p.currentHealth, BigDouble(97));
  EXPECT_FALSE(c.corruptionRootActive);
}

TEST_F(CorruptionTest, OneTickPerFrameAndNoneOnceDecidedOrCleared) {
  PlayerCharacterBehaviour& p = MakePlayer(100, 0);
  OpenCorruption& c = Make(10);
  c.OnUpdate(0.05f);
  EXPECT_EQ(p.currentHealth, BigDouble(100)) << "interval not reached";
  c.OnUpdate(0.5f);  // a long frame: still one tick
  EXPECT_EQ(p.currentHealth, BigDouble(99));
  EXPECT_EQ(c.damageTimer, 0.0f);
  c.isCleared = true;
  c.OnUpdate(0.2f);
  c.isCleared = false;
  run->isGameOver = true;
  c.OnUpdate(0.2f);
  EXPECT_EQ(p.currentHealth, BigDouble(99));
}

}  // namespace
