// The hit flash and the death burst of the line art.
#include "engine/core/SceneQueries.h"
#include "game/Character/Content/CharacterHitFlash.h"
#include "tests/character/CharacterFixture.h"

namespace {

struct FeedbackTest : CharacterFixture {
  static constexpr engine::Color kArt{1.0f, 0.235f, 0.675f};

  // An enemy whose art is one line child, with the flash as its feedback.
  std::pair<PlainEnemy*, engine::LineRenderer*> FlashingEnemy(double hp) {
    PlainEnemy& enemy = MakeEnemy(hp);
    auto& line = engine::GameObject::Create("Art", &enemy.transform()).AddComponent<engine::LineRenderer>();
    line.SetColors(kArt, kArt);
    auto& flash = enemy.gameObject().AddComponent<CharacterHitFlash>();
    flash.flashFrames = 3;
    flash.fragmentCount = 8;
    enemy.feedback = &flash;
    engine.Frame();
    return {&enemy, &line};
  }
  static std::size_t Fragments() { return engine::FindObjectsByType<DeathFragment>().size(); }
};

TEST_F(FeedbackTest, HitFlashesWhiteForItsFramesThenRestoresTheArt) {
  auto [enemy, line] = FlashingEnemy(100);
  enemy->TakeDamage(BigDouble(10));
  EXPECT_EQ(line->colorGradient().Evaluate(0), engine::Color(1, 1, 1, 1));
  engine.Frame();
  enemy->TakeDamage(BigDouble(10));  // a hit during the flash restarts it, keeping the art's colour
  for (int i = 0; i < 2; ++i) {
    engine.Frame();
    EXPECT_EQ(line->colorGradient().Evaluate(0), engine::Color(1, 1, 1, 1)) << i;
  }
  engine.Frame();
  EXPECT_EQ(line->colorGradient().Evaluate(0), kArt);
}

TEST_F(FeedbackTest, DeathThrowsFragmentsThatFadeAway) {
  auto [enemy, line] = FlashingEnemy(5);
  enemy->TakeDamage(BigDouble(10));
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(Fragments(), 8u);
  for (int i = 0; i < 60; ++i) engine.Frame();
  EXPECT_EQ(Fragments(), 0u);
}

}  // namespace
