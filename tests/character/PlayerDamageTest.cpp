// The player's damage rules: defense, invincibility, the run's end, death, the silent
// variants; the health read-outs; the counted abnormal states.
#include "tests/character/CharacterFixture.h"

namespace {

struct PlayerDamageTest : CharacterFixture {};

TEST_F(PlayerDamageTest, HitAgainstDefenseAndInvincibility) {
  const struct {
    const char* what;
    double def;
    bool invincible;
    double hit;
    // True for the invincible hit as well, so the return value tells that the hit got past
    // defense, not that health was lost.
    bool taken;
    // Defense is subtracted from the hit: 10 - 4 takes 6 and leaves 94. A defense equal to the hit
    // leaves nothing to take, so that hit is refused like one below the defense.
    double healthAfter;
    int beshot;  // animator trigger and hit sound
  } cases[] = {
      {"absorbed by defense", 10, false, 10, false, 100, 0},
      {"more defense than hit", 15, false, 10, false, 100, 0},
      {"through defense", 4, false, 10, true, 94, 1},
      {"invincible", 0, true, 30, true, 100, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerCharacterBehaviour& p = MakePlayer(100, c.def);
    p.isInvincible = c.invincible;
    // The counter belongs to the fixture's stats and keeps growing over the cases, so each case
    // compares with the value just before its own hit. The trigger count needs no such baseline,
    // as it belongs to the new player.
    const int before = stats->totalBeshotcount;
    EXPECT_EQ(p.TakeDamage(BigDouble(c.hit)), c.taken);
    EXPECT_EQ(p.currentHealth, BigDouble(c.healthAfter));
    EXPECT_EQ(p.beshotTriggerCount, c.beshot);
    EXPECT_EQ(stats->totalBeshotcount, before + 1);  // counted before defense
    engine::Destroy(&p.gameObject());
  }
}

TEST_F(PlayerDamageTest, NothingIsTakenOrCountedOnceTheRunEnds) {
  // Pass 0 sets the win flag, pass 1 the game-over flag, and pass 2 kills the player while both
  // flags stay false, so each cause is tested alone.
  for (int end = 0; end < 3; ++end) {
    SCOPED_TRACE(end);
    PlayerCharacterBehaviour& p = MakePlayer(100);
    run->isWin = end == 0;
    run->isGameOver = end == 1;
    if (end == 2) p.Die();
    const int before = stats->totalBeshotcount;
    EXPECT_FALSE(p.TakeDamage(BigDouble(50)));
    EXPECT_FALSE(p.TakeDamageSilent(BigDouble(50)));
    EXPECT_FALSE(p.TakeFixedDamageSilent(BigDouble(50)));
    EXPECT_FALSE(p.TakeCorruptionDamageSilent(BigDouble(50)));
    EXPECT_EQ(stats->totalBeshotcount, before);
    // This holds in the pass with Die() too: dying by that call does not set the health to zero.
    EXPECT_EQ(p.currentHealth, BigDouble(100));
    // The flags outlive the player, so they are cleared before the next pass makes a new one.
    run->isWin = run->isGameOver = false;
    engine::Destroy(&p.gameObject());
  }
}

TEST_F(PlayerDamageTest, LethalHitClampsToZeroAndDiesOnce) {
  PlayerCharacterBehaviour& p = MakePlayer(30);
  // The hit is larger than the health left. It still counts as taken, and health stops at zero
  // instead of going negative.
  EXPECT_TRUE(p.TakeDamage(BigDouble(45)));
  EXPECT_EQ(p.currentHealth, BigDouble::Zero);
  EXPECT_TRUE(p.IsDead());
  EXPECT_EQ(p.tag(), "Untagged");
  // A dead player refuses further hits, which is what keeps death from running a second time.
  EXPECT_FALSE(p.TakeDamage(BigDouble(1)));
  EXPECT_EQ(p.HealthRatio(), 0.0f);
}

TEST_F(PlayerDamageTest, SilentVariants) {
  const struct {
    const char* what;
    // A pointer to member lets one loop drive the three methods, which share this signature.
    bool (PlayerCharacterBehaviour::*hit)(const BigDouble&);
    // Each case starts at 100 with defense 4 and takes a hit of 10: 100 - (10 - 4) = 94 where
    // defense applies, 100 - 10 = 90 where it does not.
    double healthAfter;
    int beshot;
  } cases[] = {
      {"silent: defense applies", &PlayerCharacterBehaviour::TakeDamageSilent, 94, 1},
      {"fixed: no defense", &PlayerCharacterBehaviour::TakeFixedDamageSilent, 90, 1},
      {"corruption: no defense, not counted", &PlayerCharacterBehaviour::TakeCorruptionDamageSilent, 90, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerCharacterBehaviour& p = MakePlayer(100, 4);
    const int before = stats->totalBeshotcount;
    EXPECT_TRUE((p.*c.hit)(BigDouble(10)));
    EXPECT_EQ(p.currentHealth, BigDouble(c.healthAfter));
    EXPECT_EQ(stats->totalBeshotcount - before, c.beshot);
    EXPECT_EQ(p.beshotTriggerCount, 0);  // no sound, no trigger
    engine::Destroy(&p.gameObject());
  }
  PlayerCharacterBehaviour& p = MakePlayer(100, 20);
  EXPECT_FALSE(p.TakeDamageSilent(BigDouble(10)));
  // The 2 comes from the silent and the fixed case above. Corruption adds nothing, and neither
  // does this absorbed hit, unlike TakeDamage, which counts a hit before defense.
  EXPECT_EQ(stats->totalBeshotcount, 2);  // absorbed silently: nothing changes, nothing counted
}

TEST_F(PlayerDamageTest, MaximumHealthIsTakenOnceAtTheFirstFrame) {
  PlayerCharacterBehaviour& p = MakePlayer(80);
  EXPECT_EQ(p.maxHealth, BigDouble(80));
  // The layers now hold a much larger health base, which would show in maxHealth if any later
  // frame read it again.
  SetStats({{StatId::stat_common_hp_base, 500}, {StatId::stat_common_hp_rate, 1}});
  engine.RunFrames(2);
  EXPECT_EQ(p.maxHealth, BigDouble(80));
}

TEST_F(PlayerDamageTest, HealthReadOutsSaturateAndNeverDivideByZero) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  const struct {
    double current, max;
    float ratio;
    // Rounded to the nearest whole number, then held within the int range: 1e300 reads 2147483647
    // and -1e300 reads -2147483648.
    int intCurrent, intMax;
  } cases[] = {
      {50, 100, 0.5f, 50, 100},
      {2.5, 3.5, 2.5f / 3.5f, 2, 4},                 // halves to even
      {5, 0, 0.0f, 5, 0},                            // no maximum: ratio 0, not infinity
      {1e300, 1e300, 0.0f, 2147483647, 2147483647},  // both beyond float: inf / inf reads 0, not NaN
      {-1e300, 1, -1.0f, -2147483647 - 1, 1},
  };
  for (const auto& c : cases) {
    p.currentHealth = BigDouble(c.current);
    p.maxHealth = BigDouble(c.max);
    // The row with -1e300 checks only the whole numbers; its ratio is not compared.
    if (c.current > -1e10) {
      EXPECT_FLOAT_EQ(p.HealthRatio(), c.ratio) << c.current;
    }
    EXPECT_EQ(p.GetHealth(), std::make_pair(c.intCurrent, c.intMax)) << c.current;
  }
}

TEST_F(PlayerDamageTest, DefenseIsReadOncePerFrame) {
  PlayerCharacterBehaviour& p = MakePlayer(100, 5);
  EXPECT_EQ(p.GetDefense(), BigDouble(5));
  // The new layer is set at once, but GetDefense goes on reading the sheet already built for this
  // frame, so the 9 shows only after the next Frame().
  PlayerStat::instance()->Stat_Base(
      MakeSheet({{StatId::stat_common_def_base, 9}, {StatId::stat_common_def_rate, 1}}));
  EXPECT_EQ(p.GetDefense(), BigDouble(5));  // same frame: the sheet of this frame
  engine.Frame();
  EXPECT_EQ(p.GetDefense(), BigDouble(9));
}

// The frame's sheet is rebuilt every frame but replaced only when a bit of it differs: a
// holder of it sees the same sheet while nothing changed, and a weapon's stats edited in
// place still reach the next frame's sheet.
TEST_F(PlayerDamageTest, TheSheetIsReplacedOnlyWhenItsSumChanges) {
  PlayerCharacterBehaviour& p = MakePlayer(100, 5);
  engine.Frame();
  // Held to the end of the test, so that later frames can be compared with it and its own values
  // read once it has been replaced.
  const StatSheet first = PlayerStat::instance()->PlayerCharacterStat;
  engine.Frame();
  EXPECT_EQ(first, PlayerStat::instance()->PlayerCharacterStat);

  auto weapon = std::make_shared<StatBase>();
  p.weaponAdditionalStats.push_back(weapon);
  engine.Frame();  // an empty sheet adds nothing
  EXPECT_EQ(first, PlayerStat::instance()->PlayerCharacterStat);
  // The player holds the same sheet through its shared pointer, so no further call is needed: the
  // next frame adds 2 to the base 5 and defense becomes 7.
  weapon->SetStat(static_cast<int>(StatId::stat_common_def_base), StatValue(BigDouble(2)));
  engine.Frame();
  EXPECT_NE(first, PlayerStat::instance()->PlayerCharacterStat);
  EXPECT_EQ(p.GetDefense(), BigDouble(7));
  EXPECT_EQ(first->stat_common_def_base.Value(), BigDouble(5));  // the old holder's sheet as it was
}

TEST_F(PlayerDamageTest, AbnormalStatesAreCounted) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  engine::LogCapture log;
  p.AddAbnormal(Enum_Abnormal::Shock);
  p.AddAbnormal(Enum_Abnormal::Shock);
  // Two adds and one remove leave a count of 1, so the state is still on. It ends only with the
  // second remove.
  p.RemoveAbnormal(Enum_Abnormal::Shock);
  EXPECT_TRUE(p.IsAbnormal(Enum_Abnormal::Shock));
  p.RemoveAbnormal(Enum_Abnormal::Shock);
  EXPECT_FALSE(p.IsAbnormal(Enum_Abnormal::Shock));
  // The count is not held at zero: this remove takes it to -1 and logs the error.
  p.RemoveAbnormal(Enum_Abnormal::Shock);
  EXPECT_EQ(p.AbnormalCount(Enum_Abnormal::Shock), -1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Abnormal count is less than 0 for Shock"));
  // This add only brings the count from -1 back to 0, so the state stays off. One surplus remove
  // cancels one later add.
  p.AddAbnormal(Enum_Abnormal::Shock);
  EXPECT_FALSE(p.IsAbnormal(Enum_Abnormal::Shock));
  p.RemoveAbnormal(Enum_Abnormal::Knockback);  // never added: nothing, no error
  EXPECT_EQ(log.Count(engine::LogType::Error, "Abnormal"), 1);
}

}  // namespace
