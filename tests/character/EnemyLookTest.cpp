// The enemy's variant material and the child sprite that follows its parent's slices.
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Sprite.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/EnemyMaterialPropertySettings.h"
#include "game/Character/SyncSizeWithParent.h"
#include "tests/character/CharacterFixture.h"

namespace {

// The normal and alter flags choose the base type, and enhance and currupt add to it. The last row
// shows that upgrades without a base give None instead of a variant of their own.
TEST(EnemyVariant, FlagsPickTheVariant) {
  const struct {
    bool normal, alter, enhance, currupt;
    PropertyOptionType option;
  } cases[] = {
      {true, false, false, false, PropertyOptionType::Normal},
      {true, false, true, false, PropertyOptionType::Normal_Enhance},
      {true, false, false, true, PropertyOptionType::Normal_Currupt},
      {true, false, true, true, PropertyOptionType::Normal_Enhance_Currupt},
      {false, true, false, false, PropertyOptionType::Alter},
      {false, true, true, false, PropertyOptionType::Alter_Enhance},
      {false, true, false, true, PropertyOptionType::Alter_Currupt},
      {false, true, true, true, PropertyOptionType::Alter_Enhance_Currupt},
      {false, false, true, true, PropertyOptionType::None},  // type None
  };
  // The flags are streamed because the rows share one assertion, so a failure has to say which
  // combination it came from.
  for (const auto& c : cases)
    EXPECT_EQ(PropertyOptionFor(c.normal, c.alter, c.enhance, c.currupt), c.option)
        << c.normal << c.alter << c.enhance << c.currupt;
}

// Builds the two sides of the lookup: a registered settings object holding one named material per
// variant, and enemies whose lines all start on the template material. A test then upgrades an
// enemy and reads the material's name back through LookOf.
struct EnemyLookTest : CharacterFixture {
  std::shared_ptr<EnemyMaterialPropertySettings> settings = std::make_shared<EnemyMaterialPropertySettings>();
  std::shared_ptr<engine::Material> templateLook = std::make_shared<engine::Material>("Template");

  EnemyLookTest() {
    // Each material is named after the numeric value of its option, so "Variant 4" stands for the
    // enumerator with value 4. Reordering PropertyOptionType changes the names the tests expect.
    // Value 0 gets no material.
    for (int i = 1; i <= 8; ++i)
      settings->materialDic[static_cast<PropertyOptionType>(i)] =
          std::make_shared<engine::Material>("Variant " + std::to_string(i));
    // The factory holds a copy of the shared pointer, so the registry hands out the same object as
    // settings. That is why erasing an entry later in a test reaches the enemies too.
    engine::ContentRegistry::RegisterSettings<EnemyMaterialPropertySettings>(
        EnemyMaterialPropertySettings::kAddress, [s = settings] { return s; });
  }
  // The registration is static and would outlive the fixture, so it is cleared before another test
  // can pick it up.
  ~EnemyLookTest() override { engine::ContentRegistry::Clear(); }

  // An enemy of the type whose art is two outline lines.
  EnemyCharacterBehaviour& Enemy(EnemyType type) {
    EnemyCharacterBehaviour& e = MakeEnemy(10);
    engine::GameObject& art = engine::CreateObject("Art", &e.transform());
    for (int i = 0; i < 2; ++i) {
      auto& line = engine::AddComponentTo<engine::LineRenderer>(
          engine::CreateObject("Line", &engine::TransformOf(art)));
      // Both lines start on the same template, so any other name read later must come from an
      // upgrade.
      line.SetSharedMaterial(templateLook);
    }
    // Only the first line is assigned. The second can be reached only through their common parent,
    // which lets a test check that the whole outline changes and not just this renderer.
    e.spriteRenderer = engine::TransformOf(art).children().front()->GetComponent<engine::Renderer>();
    auto row = std::make_shared<DataTable_Enemy>();
    row->Enemy_Type = type;
    // The type travels in the row, so it must be filled in before this call. The enemy's own
    // enemyStat is passed back in.
    e.SetEnemyData(row, e.enemyStat, 1);
    return e;
  }
  static std::string LookOf(const EnemyCharacterBehaviour& e, int line) {
    // Goes up from the assigned renderer to the art object and down to the child with the given
    // index. The index must be 0 or 1 for enemies made by Enemy().
    const auto& m = engine::FindComponent<engine::Renderer>(
                        e.spriteRenderer->transform().parent()->children()[line]->gameObject())
                        ->sharedMaterial();
    return m ? m->name() : "none";
  }
};

TEST_F(EnemyLookTest, UpgradesChangeTheArtMaterial) {
  EnemyCharacterBehaviour& both = Enemy(EnemyType::Normal);
  // The first number drives currupt and the second enhance, and -1 leaves that upgrade off: (-1,
  // 10) below gives Alter_Enhance, while (30, -1) asks for Normal_Currupt.
  both.SetEnemyUpgradeData(30, 10);
  EXPECT_EQ(LookOf(both, 0), "Variant 4") << "Normal_Enhance_Currupt";
  EXPECT_EQ(LookOf(both, 1), "Variant 4") << "the whole outline";

  EnemyCharacterBehaviour& alter = Enemy(EnemyType::Alter);
  alter.SetEnemyUpgradeData(-1, 10);
  EXPECT_EQ(LookOf(alter, 0), "Variant 6") << "Alter_Enhance";

  EnemyCharacterBehaviour& extra = Enemy(EnemyType::Normal);
  // Extra upgrade data sets neither flag, so the art stays on the template.
  extra.SetExtraEnemyUpgradeData();
  EXPECT_EQ(LookOf(extra, 0), "Template");
  EXPECT_FALSE(extra.IsEnhance() || extra.IsCurrupt());

  // A variant the asset has no material for keeps the template's.
  settings->materialDic.erase(PropertyOptionType::Normal_Currupt);
  EnemyCharacterBehaviour& missing = Enemy(EnemyType::Normal);
  missing.SetEnemyUpgradeData(30, -1);
  EXPECT_EQ(LookOf(missing, 0), "Template");
}

TEST_F(EnemyLookTest, TheInnerSpriteKeepsInsideTheParentSlices) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->pixelsPerUnit = 100;
  // Borders are in pixels, so at 100 pixels per unit left and right take (10 + 30) / 100 = 0.4 and
  // bottom and top take (20 + 40) / 100 = 0.6.
  sprite->border = {10, 20, 30, 40};  // left, bottom, right, top
  engine::GameObject& frame = engine::CreateObject("Frame");
  auto& parent = engine::AddComponentTo<engine::SpriteRenderer>(frame);
  parent.SetSprite(sprite);
  parent.SetDrawMode(engine::SpriteRenderer::DrawMode::Sliced);
  parent.SetSize({2, 0.5f});
  engine::GameObject& fill = engine::CreateObject("Fill", &engine::TransformOf(frame));
  auto& mine = engine::AddComponentTo<engine::SpriteRenderer>(fill);
  engine::AddComponentTo<SyncSizeWithParent>(fill);
  engine.Frame();
  // Width is 2 - 0.4 = 1.6. Height would be 0.5 - 0.6 = -0.1, which is held at 0.
  EXPECT_FLOAT_EQ(mine.size().x, 1.6f);
  EXPECT_FLOAT_EQ(mine.size().y, 0.0f) << "never below 0";
  // A second size shows that the child keeps following after its first sync: 3 - 0.4 = 2.6 and 2 -
  // 0.6 = 1.4.
  parent.SetSize({3, 2});
  engine.Frame();
  EXPECT_FLOAT_EQ(mine.size().x, 2.6f);
  EXPECT_FLOAT_EQ(mine.size().y, 1.4f);
}

}  // namespace

namespace {

// A one-shot clip plays from a temporary object that goes once the clip has played.
TEST_F(EnemyLookTest, AOneShotClipRemovesItsObjectAfterTheClip) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->channels = 1;
  clip->frequency = 1000;
  // The length follows from the samples: 250 at 1000 per second on one channel.
  clip->samples.assign(250, 0.0f);  // 0.25 s
  EnemyCharacterBehaviour::PlayClip2D(clip, {3, 4, 0});
  // Looks the sources up afresh on each call, by object name, so no pointer to a removed host is
  // kept.
  const auto hosts = [] {
    int n = 0;
    for (auto* s : engine::Engine::Current().world().FindObjectsByType<engine::AudioSource>())
      if (s->name() == "OneShotAudio") ++n;
    return n;
  };
  EXPECT_EQ(hosts(), 1);
  engine.RunFrames(6);  // 0.1 s
  EXPECT_EQ(hosts(), 1);
  // 18 frames in all, or 0.3 s, which is just past the 0.25 s clip.
  engine.RunFrames(12);
  EXPECT_EQ(hosts(), 0);
  EnemyCharacterBehaviour::PlayClip2D(nullptr, {});
  EXPECT_EQ(hosts(), 0) << "no clip, no object";
}

}  // namespace
