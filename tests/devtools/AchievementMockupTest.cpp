// The achievement mockup: its toast curves at fixed points, and the driver in its scene
// playing queued toasts through their phases on the unscaled clock.
#include <gtest/gtest.h>

#include <set>

#include "content/devtools/DevToolsAddresses.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/DevTools/AchievementMockupDriver.h"
#include "game/DevTools/AchievementMockupMotion.h"
#include "tests/devtools/DevToolsContent.h"

namespace {
namespace m = AchievementMockupMotion;

TEST(AchievementMockupMotion, CurvesStartHiddenEndAtRestAndStayInTheirRanges) {
  // Hidden y for a toast resting 70 below a top anchor, 84 high: 84 + 8 above it.
  EXPECT_FLOAT_EQ(m::HiddenY(-70, 84), 92);
  EXPECT_FLOAT_EQ(m::HiddenY(30, 84), 152);
  EXPECT_FLOAT_EQ(m::SlideInY(92, -70, 0), 92);
  EXPECT_FLOAT_EQ(m::SlideInY(92, -70, 1), -70);
  // The travel is 92 - (-70) = 162. Easing out is cubic: halfway, 1 - 0.5^3 = 0.875 of it is done,
  // which puts y at -49.75.
  EXPECT_FLOAT_EQ(m::SlideInY(92, -70, 0.5f), 92 - 162 * 0.875f) << "eased out";
  // Easing in is cubic too: 0.5^3 = 0.125 of the way back up.
  EXPECT_FLOAT_EQ(m::SlideOutY(92, -70, 0.5f), -70 + 162 * 0.125f) << "eased in";
  EXPECT_FLOAT_EQ(m::OvershootInY(92, -70, 0, 1.7f), 92);
  EXPECT_FLOAT_EQ(m::OvershootInY(92, -70, 1, 1.7f), -70);
  EXPECT_LT(m::OvershootInY(92, -70, 0.8f, 1.7f), -70) << "the bounce passes its rest";
  // The zero length needs its own answer, since dividing by it would give no usable progress.
  EXPECT_FLOAT_EQ(m::Progress(0.1f, 0), 1) << "a phase without length is done";
  EXPECT_FLOAT_EQ(m::Progress(0.5f, 0.25f), 1);

  // At 0.05 of 0.4 s progress is 0.125, so 0.875 of the strength is left. Two swings put the sine
  // at a quarter turn, its peak of 1, and the scale is 1 + 0.875 * 0.15 = 1.13125.
  EXPECT_FLOAT_EQ(m::PunchScale(0.05f, 0.4f, 0.15f, 2), 1 + 0.875f * 0.15f * std::sin(2 * 3.14159265f * 2 * 0.125f));
  EXPECT_FLOAT_EQ(m::PunchScale(0.4f, 0.4f, 0.15f, 2), 1);
  const m::Offset shake = m::Shake(0.01f, 0.25f, 6, 22);
  // After 0.01 of 0.25 s, 0.96 of the strength is left, and 22 swings a second give 0.22 of a
  // turn. That makes about 5.66, rounded to 6 because offsets are whole units.
  EXPECT_EQ(shake.x, std::nearbyint(0.96f * 6 * std::sin(2 * 3.14159265f * 0.22f)));
  EXPECT_EQ(m::Shake(0.3f, 0.25f, 6, 22).x, 0);
  // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(m::RoundHalfEven(2.5f), 2);
  EXPECT_EQ(m::RoundHalfEven(3.5f), 4);
  EXPECT_EQ(m::RoundHalfEven(-0.5f), 0);

  // CRT: a 2-unit line of an 84-unit body opens to full height and collapses back.
  const float e = m::CrtLineScale(2, 84);
  EXPECT_FLOAT_EQ(e, 2.0f / 84);
  // A body without height has no ratio to give, so it counts as fully open instead of dividing by
  // zero.
  EXPECT_FLOAT_EQ(m::CrtLineScale(2, 0), 1);
  EXPECT_FLOAT_EQ(m::CrtOpenScale(e, 0), e);
  EXPECT_FLOAT_EQ(m::CrtOpenScale(e, 1), 1);
  const struct {
    // The ratio is the share of the closing spent on the collapse; the rest fades the line. With
    // 0.6, p = 0.3 is half the collapse and 0.5^3 = 0.125 of the way to e, while p = 0.8 is (0.8 -
    // 0.6) / 0.4 = half the fade. Ratio 0 only fades. Ratio 1 leaves no time to fade, so alpha
    // stays 1 until it drops to 0 at p = 1.
    float p, ratio, scale, alpha;
  } close[] = {{0.0f, 0.6f, 1, 1},    {0.3f, 0.6f, (e - 1) * 0.125f + 1, 1}, {0.8f, 0.6f, e, 0.5f},
               {1.0f, 0.6f, e, 0},    {0.5f, 0.0f, 1, 0.5f},                 {0.99f, 1.0f, (e - 1) * 0.970299f + 1, 1},
               {1.0f, 1.0f, e, 0}};
  for (const auto& c : close) {
    const m::ScaleAlpha r = m::CrtClose(e, c.p, c.ratio);
    EXPECT_NEAR(r.scale, c.scale, 1e-5f) << c.p << " " << c.ratio;
    EXPECT_NEAR(r.alpha, c.alpha, 1e-5f) << c.p << " " << c.ratio;
  }
  // A rate of 0 turns the flicker off and gives full alpha.
  EXPECT_FLOAT_EQ(m::CrtFlickerAlpha(0, 0.3f, 0.25f), 1);
  std::set<float> seen;
  // Samples 64 flicker steps of 1/24 s. The set then shows that no value between dim and full ever
  // appears.
  for (int k = 0; k < 64; ++k) seen.insert(m::CrtFlickerAlpha(24, static_cast<float>(k) / 24.0f, 0.25f));
  EXPECT_EQ(seen, (std::set<float>{0.25f, 1.0f})) << "both dim and full steps occur";
  EXPECT_EQ(m::FlickerHash(5), m::FlickerHash(5));

  // Typing: the title first, then the name line.
  const struct {
    float t;
    int title, name;
  } typed[] = {{0, 0, 0}, {0.2f, 5, 0}, {0.5f, 10, 4}, {9, 10, 6}};
  for (const auto& c : typed) {
    // Characters are cut down to whole ones and fill the title first. At 28 a second, 0.2 s gives
    // 5.6, so 5; 0.5 s gives 14, which is all 10 of the title and 4 of the name. Later times stop
    // at both lengths.
    const m::Typed r = m::TypedCharacters(28, c.t, 10, 6);
    EXPECT_EQ(r.title, c.title) << c.t;
    EXPECT_EQ(r.name, c.name) << c.t;
  }
  // Counts characters, not bytes: the four Korean letters take three bytes each in UTF-8, so the
  // string is 14 bytes long.
  EXPECT_EQ(m::CharacterCount("업적 달성!"), 6);
}

struct MockupScene : ::testing::Test {
  // Declared before the engine so that it is listening during Boot and outlives the engine,
  // members being destroyed in reverse order.
  engine::LogCapture log;
  engine::Engine e;
  AchievementMockupDriver* driver = nullptr;
  void SetUp() override {
    RegisterDevToolsContentOnce();
    ASSERT_TRUE(e.Boot(content::devtools::kAchievementMockupScene));
    driver = engine::FindFirstObjectByType<AchievementMockupDriver>(true);
    // A fatal failure in SetUp keeps the test body from running, so the tests use driver without
    // checking it again.
    ASSERT_NE(driver, nullptr);
  }
  // Frames of 1/60 s until the phase changes; how many it took.
  int FramesUntilNot(ToastPhase phase) {
    int n = 0;
    // The limit turns a phase that never ends into a failed frame count instead of a hang. If the
    // phase is not the current one, the result is 0.
    while (driver->Phase() == phase && n < 1000) {
      e.RunFrames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(MockupScene, PlaysQueuedToastsThroughTheirPhasesAtTheSettingsTimes) {
  e.RunFrames(1);
  engine::Time::SetTimeScale(3);  // the game speed never reaches the mockup
  driver->PlayThreeToasts();
  // Queuing alone starts nothing; the next frame takes the first toast out, which leaves 2.
  EXPECT_EQ(driver->QueuedToasts(), 3);
  e.RunFrames(1);
  EXPECT_EQ(driver->Phase(), ToastPhase::In);
  EXPECT_EQ(driver->PlayingEntry(), 0) << "demo id 10";
  EXPECT_EQ(driver->QueuedToasts(), 2);
  // 0.35 s in, 2.2 s held, 0.3 s out, 0.25 s gap (frames of 1/60 s, rounded up).
  EXPECT_NEAR(FramesUntilNot(ToastPhase::In), 21, 1);
  EXPECT_EQ(driver->Phase(), ToastPhase::Hold);
  // At 60 frames a second, 2.2 s is 132 frames and 0.3 s is 18. One frame of tolerance covers
  // rounding of the summed frame times.
  EXPECT_NEAR(FramesUntilNot(ToastPhase::Hold), 132, 1);
  EXPECT_NEAR(FramesUntilNot(ToastPhase::Out), 18, 1);
  EXPECT_EQ(driver->Phase(), ToastPhase::Gap);
  engine::GameObject* toast = e.world().FindByName("ToastA", true);
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(engine::ActiveSelf(*toast)) << "hidden after its out phase";
  EXPECT_FLOAT_EQ(engine::RectTransformOf(*toast)->anchoredPosition().y, -70) << "back at rest";
  EXPECT_FLOAT_EQ(engine::FindComponent<engine::CanvasGroup>(*toast)->alpha(), 1);
  FramesUntilNot(ToastPhase::Gap);
  // The frame that ends the gap does not start the next toast; that takes one more.
  e.RunFrames(1);
  EXPECT_EQ(driver->Phase(), ToastPhase::In);
  EXPECT_EQ(driver->PlayingEntry(), 1) << "the next demo";
  // The time scale is global, so it is put back for tests that run later in the same process.
  engine::Time::SetTimeScale(1);
}

TEST_F(MockupScene, TheCrtToastTypesItsTitleThenItsNameAndTheLanguageSwapsTheName) {
  e.RunFrames(1);
  driver->NextToastVariant();
  driver->NextToastVariant();  // C: the CRT line
  driver->PlayOneToast();
  e.RunFrames(1);
  engine::GameObject* toast = e.world().FindByName("ToastC", true);
  ASSERT_NE(toast, nullptr);
  auto texts = engine::FindComponentsInChildren<engine::Text>(*toast, true);
  ASSERT_GE(texts.size(), 2u);
  // Title and name are told apart only by their order among the toast's children, so reordering
  // them in the scene breaks this test.
  engine::Text& title = *texts[0];
  engine::Text& name = *texts[1];
  EXPECT_EQ(title.maxVisibleCharacters(), 0);
  EXPECT_NEAR(FramesUntilNot(ToastPhase::In), 21, 1);
  EXPECT_EQ(driver->Phase(), ToastPhase::Typing);
  const std::string before = name.text();
  driver->ToggleLanguage();
  EXPECT_NE(name.text(), before) << "the playing toast's name follows the language";
  e.RunFrames(6);  // 0.1 s at 28 characters a second
  // 0.1 s * 28 = 2.8, cut down to 2.
  EXPECT_EQ(title.maxVisibleCharacters(), 2);
  EXPECT_EQ(name.maxVisibleCharacters(), 0);
  FramesUntilNot(ToastPhase::Typing);
  EXPECT_EQ(driver->Phase(), ToastPhase::Hold);
  // Once typing ends the limit is lifted rather than left at the title's length, so a longer text
  // set later would not be cut.
  EXPECT_EQ(title.maxVisibleCharacters(), AchievementMockupDriver::ALL_VISIBLE);
}

TEST_F(MockupScene, VariantsWrapAndAFullQueueWarnsOnce) {
  e.RunFrames(1);
  engine::GameObject* a = e.world().FindByName("TrophyA", true);
  engine::GameObject* b = e.world().FindByName("TrophyB", true);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(engine::ActiveSelf(*a));
  EXPECT_FALSE(engine::ActiveSelf(*b));
  driver->NextTrophyPosition();
  EXPECT_FALSE(engine::ActiveSelf(*a));
  EXPECT_TRUE(engine::ActiveSelf(*b));
  // The first call went from A to B; these two go to the third position and back to A.
  for (int i = 0; i < 2; ++i) driver->NextTrophyPosition();
  EXPECT_TRUE(engine::ActiveSelf(*a)) << "three positions wrap to the first";

  engine::GameObject* popupA = e.world().FindByName("PopupA", true);
  ASSERT_NE(popupA, nullptr);
  EXPECT_FALSE(engine::ActiveSelf(*popupA)) << "starts closed";
  driver->TogglePopup();
  EXPECT_TRUE(engine::ActiveSelf(*popupA));
  driver->NextPopupVariant();
  EXPECT_FALSE(engine::ActiveSelf(*popupA));
  EXPECT_TRUE(engine::ActiveSelf(*e.world().FindByName("PopupB", true)));

  // Asks for 36 toasts without running a frame, so none leaves the queue. The cap must stay below
  // 36 for this to overflow it.
  for (int i = 0; i < 12; ++i) driver->PlayThreeToasts();
  EXPECT_EQ(driver->QueuedToasts(), AchievementMockupDriver::MAX_TOAST_QUEUE);
  // Several requests are refused here but only the first may log, otherwise repeated clicks would
  // flood the log.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "[AchievementMockupDriver] 토스트 대기열이 가득 차"), 1);
  EXPECT_TRUE(driver->HasWarned(Warn::QueueFull));
  EXPECT_FALSE(driver->HasWarned(Warn::ToastRef)) << "the scene fills every reference";
  EXPECT_FALSE(driver->HasWarned(Warn::NoLocalizedTexts));
}

}  // namespace
