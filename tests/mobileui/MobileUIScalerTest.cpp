// The UI size presets: which preset applies, the reference resolutions, text floors and
// touch areas it writes, how it gives them back, and how it adopts other code's writes.
#include <gtest/gtest.h>

#include "PhoneFixture.h"
#include "engine/core/ObjectCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/Mobile/MobileUIScaler.h"

namespace mobileui {
namespace {

// Drives a MobileUIScaler through real engine frames on the simulated phone and checks what it
// writes to the canvas scaler, texts and button graphics. A test builds its scene, adds a scaler
// with a preset index, then calls Step so that the scaler applies it; nothing is asserted before
// that first frame. Checks that depend on a later scan or on a stable scale use Wait, which runs a
// long frame and then a short one. The canvas, its scaler and the warning log come from the
// fixture and are shared by the helpers and the test bodies.
struct ScalerTest : PhoneFixture {
  // Runs no frame, so a test can still replace the presets or add a second instance before the
  // first Step reads the index.
  MobileUIScaler& AddScaler(int preset) {
    GameObject& g = engine::CreateObject("MobileUIScaler");
    auto& s = engine::AddComponentTo<MobileUIScaler>(g);
    s.currentPresetIndex = preset;
    return s;
  }
  Button& MakeButton(const std::string& name, Vector2 pos, Vector2 size, Transform& parent) {
    GameObject& g = Box(name, pos, size, &parent);
    Button& b = engine::AddComponentTo<Button>(g);
    // Box has already added the Image. The button must target it because the padding checks read
    // the target graphic.
    b.SetTargetGraphic(engine::FindComponent<Image>(g));
    return b;
  }
  // The components are left, bottom, right, top, and a negative value extends the pressable area
  // beyond the drawn rectangle.
  static void ExpectPadding(const Graphic& g, Vector4 want) {
    const Vector4 p = g.raycastPadding();
    EXPECT_NEAR(p.x, want.x, 0.01f);
    EXPECT_NEAR(p.y, want.y, 0.01f);
    EXPECT_NEAR(p.z, want.z, 0.01f);
    EXPECT_NEAR(p.w, want.w, 0.01f);
  }
};

TEST_F(ScalerTest, OutOfRangePresetIndexesClampAndWarnOnce) {
  struct Case {
    int index, applied;
  };
  for (const Case c : {Case{7, 3}, Case{-1, 0}}) {
    // A recorder per case keeps the two counts apart; the fixture's log would add the first case's
    // warning to the second's.
    LogRecorder local;
    MobileUIScaler& s = AddScaler(c.index);
    Step();
    Step();
    EXPECT_EQ(s.appliedIndex(), c.applied) << c.index;
    EXPECT_EQ(local.Count("Current Preset Index"), 1) << c.index;
    // The old instance has to be gone before the next case, or the new one would start as a
    // duplicate and apply nothing.
    Destroy(&s.gameObject());
    Step();
  }
}

TEST_F(ScalerTest, TinyUiScaleIsRaisedToTheFloorWithOneWarning) {
  MobileUIScaler& s = AddScaler(0);
  s.presets = {{"tiny", 0.05f, 0, 0}};
  Step();
  Step();
  EXPECT_FLOAT_EQ(s.appliedScale(), 0.1f);
  EXPECT_EQ(log.Count("Ui Scale 0.05"), 1);
  // 1280 / 0.1 = 12800: the raised scale is what divides the resolution, while the warning quotes
  // the configured 0.05.
  EXPECT_NEAR(scaler->referenceResolution().x, 12800, 0.1f);
}

TEST_F(ScalerTest, PresetSwitchDividesTheFoundValueAndForeignWritesBecomeTheFoundValue) {
  MobileUIScaler& s = AddScaler(3);
  Step();
  EXPECT_NEAR(scaler->referenceResolution().x, 1280 / 1.5f, 0.01f);
  EXPECT_NEAR(scaler->referenceResolution().y, 720 / 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(MobileUIScaler::GetCanvasUnitScale(canvas), 1.5f);

  // D to B within one frame: from the found value, never (found / 1.5) / 1.2.
  s.currentPresetIndex = 1;
  // 1280 / 1.2 is 1066.7; dividing the already divided 853.3 again would give 711.1.
  Step();
  EXPECT_NEAR(scaler->referenceResolution().x, 1280 / 1.2f, 0.01f);

  // Another writer's value is adopted at the next scan and divided in turn.
  scaler->SetReferenceResolution(Vector2(1000, 500));
  Wait(0.6f);
  EXPECT_NEAR(scaler->referenceResolution().x, 1000 / 1.2f, 0.01f);

  // "A 1.0 current" gives back the adopted value exactly.
  s.currentPresetIndex = 0;
  Step();
  // Compared exactly, since the adopted value has to come back as it was found and not be
  // recomputed from the divided one.
  EXPECT_EQ(scaler->referenceResolution(), Vector2(1000, 500));
  EXPECT_FLOAT_EQ(MobileUIScaler::GetCanvasUnitScale(canvas), 1.0f);
}

TEST_F(ScalerTest, DisablingRestoresAndHandsOwnershipToTheNextInstance) {
  MobileUIScaler& first = AddScaler(3);
  MobileUIScaler& second = AddScaler(1);
  Step();
  EXPECT_EQ(first.state(), MobileUIScaler::State::Applying);
  EXPECT_EQ(second.state(), MobileUIScaler::State::Duplicate);
  EXPECT_EQ(log.Count("다른 MobileUIScaler"), 1);
  first.SetEnabled(false);
  // Checked before another frame runs: disabling restores at once, and the next Step lets the
  // second instance divide the value again.
  EXPECT_EQ(scaler->referenceResolution(), Vector2(1280, 720));
  Step();
  EXPECT_EQ(second.state(), MobileUIScaler::State::Applying);
  EXPECT_NEAR(scaler->referenceResolution().x, 1280 / 1.2f, 0.01f);
}

TEST_F(ScalerTest, TextBelowTheMinimumIsRaisedAndRestored) {
  Text& small =
      engine::AddComponentTo<Text>(engine::CreateUIObject("Small", &engine::TransformOf(*canvasObject)));
  small.SetFontSize(20);
  Text& large =
      engine::AddComponentTo<Text>(engine::CreateUIObject("Large", &engine::TransformOf(*canvasObject)));
  large.SetFontSize(40);
  Text& autoSized =
      engine::AddComponentTo<Text>(engine::CreateUIObject("Auto", &engine::TransformOf(*canvasObject)));
  autoSized.SetEnableAutoSizing(true);
  autoSized.SetFontSizeMin(18);
  // Both bounds lie below 28, so both are raised; lifting the minimum alone would leave a range of
  // 28 to 24.
  autoSized.SetFontSizeMax(24);
  MobileUIScaler& s = AddScaler(1);  // minimum 28
  Step();
  EXPECT_FLOAT_EQ(small.fontSize(), 28);
  EXPECT_FLOAT_EQ(large.fontSize(), 40);
  EXPECT_FLOAT_EQ(autoSized.fontSizeMin(), 28);
  EXPECT_FLOAT_EQ(autoSized.fontSizeMax(), 28);
  s.currentPresetIndex = 0;
  Step();
  EXPECT_FLOAT_EQ(small.fontSize(), 20);
  // The bounds were equal at 28, so 18 and 24 can come back only if each was remembered
  // separately.
  EXPECT_FLOAT_EQ(autoSized.fontSizeMin(), 18);
  EXPECT_FLOAT_EQ(autoSized.fontSizeMax(), 24);
}

// Preset B: minimum touch 100 on screen, UI scale 1.2, so 83.3 canvas units.
TEST_F(ScalerTest, WidenedAreasStopAtHalfTheGapToANeighbourAndOnlyOnceTheScaleIsStable) {
  GameObject& row = Box("Row", Vector2(0, 0), Vector2(600, 400));
  // A spans -70 to -10 and B 10 to 70, leaving a gap of 20. A gets 10 on the right and 13.3 on the
  // left, which still adds up to 83.3.
  Button& a = MakeButton("A", Vector2(-40, 0), Vector2(60, 60), engine::TransformOf(row));
  Button& b = MakeButton("B", Vector2(40, 0), Vector2(60, 60), engine::TransformOf(row));
  Button& diagonal = MakeButton("C", Vector2(200, 150), Vector2(60, 60), engine::TransformOf(row));
  AddScaler(1);
  Step();
  // Not on the scan that finds them.
  ExpectPadding(*a.targetGraphic(), Vector4(0, 0, 0, 0));
  Wait(0.25f);
  const float grow = (100 / 1.2f - 60) / 2;  // 11.67 a side when nothing limits
  // 20 units apart: at most 10 towards each other, the rest on the far side.
  ExpectPadding(*a.targetGraphic(), Vector4(-(2 * grow - 10), -grow, -10, -grow));
  ExpectPadding(*b.targetGraphic(), Vector4(-10, -grow, -(2 * grow - 10), -grow));
  // Placed diagonally: limited by neither.
  ExpectPadding(*diagonal.targetGraphic(), Vector4(-grow, -grow, -grow, -grow));
}

TEST_F(ScalerTest, OverlappingNeighboursDoNotLimitEachOther) {
  GameObject& row = Box("Row", Vector2(0, 0), Vector2(600, 400));
  // A spans -50 to 10 and B -10 to 50, so there is no gap to halve and A grows by the full 11.67
  // on each side.
  Button& a = MakeButton("A", Vector2(-20, 0), Vector2(60, 60), engine::TransformOf(row));
  MakeButton("B", Vector2(20, 0), Vector2(60, 60), engine::TransformOf(row));
  AddScaler(1);
  Step();
  Wait(0.25f);
  const float grow = (100 / 1.2f - 60) / 2;
  ExpectPadding(*a.targetGraphic(), Vector4(-grow, -grow, -grow, -grow));
}

// Preset D: minimum touch 120 at UI scale 1.5 is 80 canvas units.
TEST_F(ScalerTest, AreasAlreadyLargeEnoughSlidersAndAlphaTestedImagesStayAsTheyAre) {
  GameObject& row = Box("Row", Vector2(0, 0), Vector2(600, 400));
  // The width is exactly 80 and stays; the height of 40 gains 20 above and below, as the slider is
  // 70 units away.
  Button& wide = MakeButton("Wide", Vector2(0, 100), Vector2(80, 40), engine::TransformOf(row));
  GameObject& sliderObject = Box("Slider", Vector2(0, 0), Vector2(200, 20), &engine::TransformOf(row));
  Slider& slider = engine::AddComponentTo<Slider>(sliderObject);
  slider.SetTargetGraphic(engine::FindComponent<Image>(sliderObject));
  Button& alpha = MakeButton("Alpha", Vector2(0, -100), Vector2(40, 40), engine::TransformOf(row));
  static_cast<Image*>(alpha.targetGraphic())->SetAlphaHitTestMinimumThreshold(0.5f);
  // A second alpha-tested button shows that the warning is given once and not per button.
  Button& alpha2 = MakeButton("Alpha2", Vector2(150, -100), Vector2(40, 40), engine::TransformOf(row));
  static_cast<Image*>(alpha2.targetGraphic())->SetAlphaHitTestMinimumThreshold(0.5f);
  AddScaler(3);
  Step();
  Wait(0.25f);
  ExpectPadding(*wide.targetGraphic(), Vector4(0, -20, 0, -20));
  ExpectPadding(*engine::FindComponent<Image>(sliderObject), Vector4(0, 0, 0, 0));
  ExpectPadding(*alpha.targetGraphic(), Vector4(0, 0, 0, 0));
  EXPECT_EQ(log.Count("알파 히트 테스트"), 1);
}

struct DesktopScalerTest : ScalerTest {
  // Runs after the fixture's constructor has selected the phone, so the desktop setting is the one
  // in force when the scaler is added.
  DesktopScalerTest() { Platform::SimulateDesktop(); }
};

TEST_F(DesktopScalerTest, OffPhonesNothingIsWrittenAndTheQueriesAnswerNeutrally) {
  Text& small =
      engine::AddComponentTo<Text>(engine::CreateUIObject("Small", &engine::TransformOf(*canvasObject)));
  small.SetFontSize(10);
  MobileUIScaler& s = AddScaler(1);
  Step();
  // As long as the wait after which a foreign resolution is adopted on the phone, so a later scan
  // would have had time to write.
  Wait(0.6f);
  EXPECT_EQ(s.state(), MobileUIScaler::State::Inactive);
  EXPECT_EQ(scaler->referenceResolution(), Vector2(1280, 720));
  EXPECT_FLOAT_EQ(small.fontSize(), 10);
  EXPECT_FLOAT_EQ(MobileUIScaler::GetCanvasUnitScale(canvas), 1.0f);
  EXPECT_FLOAT_EQ(MobileUIScaler::GetAppliedFitMargin(), 0.0f);
}

}  // namespace
}  // namespace mobileui
