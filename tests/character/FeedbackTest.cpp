// The hit flash and the death burst of the line art.
#include "content/characters/CharacterHitFlash.h"
#include "content/characters/DeathFragmentPool.h"
#include "engine/core/SceneQueries.h"
#include "tests/character/CharacterFixture.h"

namespace {

struct FeedbackTest : CharacterFixture {
  static constexpr engine::Color kArt{1.0f, 0.235f, 0.675f};

  // An enemy whose art is one line child, with the flash as its feedback.
  std::pair<PlainEnemy*, engine::LineRenderer*> FlashingEnemy(double hp) {
    PlainEnemy& enemy = MakeEnemy(hp);
    auto& line =
        engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("Art", &enemy.transform()));
    line.SetColors(kArt, kArt);
    auto& flash = engine::AddComponentTo<CharacterHitFlash>(enemy.gameObject());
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

  // A later flash reads the art again, as it is then: a recoloured line and a new one come
  // back in their own colours, not in what the first flash remembered.
  const engine::Color recoloured{0.2f, 0.9f, 0.4f};
  line->SetColors(recoloured, recoloured);
  auto& extra =
      engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("More", &enemy->transform()));
  extra.SetColors(kArt, recoloured);
  enemy->TakeDamage(BigDouble(10));
  EXPECT_EQ(extra.colorGradient().Evaluate(1), engine::Color(1, 1, 1, 1));
  for (int i = 0; i < 3; ++i) engine.Frame();
  EXPECT_EQ(line->colorGradient().Evaluate(0), recoloured);
  EXPECT_EQ(extra.colorGradient().Evaluate(0), kArt);
  EXPECT_EQ(extra.colorGradient().Evaluate(1), recoloured);
}

TEST_F(FeedbackTest, DeathThrowsFragmentsThatFadeAway) {
  auto [enemy, line] = FlashingEnemy(5);
  enemy->TakeDamage(BigDouble(10));
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(Fragments(), 8u);
  for (int i = 0; i < 60; ++i) engine.Frame();
  EXPECT_EQ(Fragments(), 0u);
}

TEST_F(FeedbackTest, DeathBurstsReuseTheirPiecesOnceWarm) {
  // Two waves of deaths of the same size: the second makes no objects at all.
  auto wave = [&] {
    std::vector<PlainEnemy*> enemies;
    enemies.reserve(4);
    for (int i = 0; i < 4; ++i) enemies.push_back(FlashingEnemy(5).first);
    const std::size_t before = engine.world().ObjectCount();
    for (PlainEnemy* e : enemies) e->TakeDamage(BigDouble(10));
    const std::size_t made = engine.world().ObjectCount() - before;
    EXPECT_EQ(Fragments(), 32u);
    for (int i = 0; i < 60; ++i) engine.Frame();
    EXPECT_EQ(Fragments(), 0u) << "every piece is back at rest";
    return made;
  };
  EXPECT_GE(wave(), 32u);
  EXPECT_EQ(wave(), 0u) << "the warm pool makes no new pieces";
  EXPECT_EQ(DeathFragmentPool::instance()->TotalCount(), 32u);
  EXPECT_EQ(DeathFragmentPool::instance()->RestingCount(), 32u);
}

TEST_F(FeedbackTest, ABurstAtTheCapThrowsFewerPieces) {
  DeathFragmentPool::instance()->maxPieces = 10;
  PlainEnemy* a = FlashingEnemy(5).first;
  PlainEnemy* b = FlashingEnemy(5).first;
  a->TakeDamage(BigDouble(10));
  b->TakeDamage(BigDouble(10));
  EXPECT_EQ(Fragments(), 10u);
  EXPECT_EQ(DeathFragmentPool::instance()->TotalCount(), 10u);
}

}  // namespace
