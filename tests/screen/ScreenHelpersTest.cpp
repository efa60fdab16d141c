// Screen and small UI helpers: the 16:9 window rule in single precision, safe-area anchors
// and margins with the refit on turning, the one-shot toggle, the invisible click target
// and the handheld check from the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/ui/rendering/VertexHelper.h"
#include "game/HalcyFramework/Screen/AspectRatioController.h"
#include "game/HalcyFramework/Screen/HalcyStatic.h"
#include "game/HalcyFramework/Screen/RaycastCollider.h"
#include "game/HalcyFramework/Screen/SafeAreaUI.h"
#include "game/HalcyFramework/Screen/ToggleEx.h"

using engine::Display;
using engine::GameObject;
using engine::Screen;
using engine::Vector2;

namespace {

// Display and Screen keep static state, so simulated sizes, insets and window modes would
// otherwise leak into later tests.
struct ScreenGuard {
  ~ScreenGuard() {
    Display::SetSimulated(std::nullopt);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Screen::SetSafeAreaInsets(0, 0, 0, 0);
    Display::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight, engine::WindowMode::Windowed);
  }
};

TEST(AspectRatioControllerTest, WindowIsSeventyPercentWideAtSixteenByNineAndFitsNinetyPercentHigh) {
  struct Case {
    int displayW, displayH, w, h;
  };
  // For 1920x1080 the width is 0.7 * 1920 = 1344 and the height 1344 * 9 / 16 = 756. For 800x600
  // that would give 560x315, so the lower bound of 640x360 applies. For 3840x1080 the height would
  // be 1512, above 0.9 * 1080 = 972, so the height becomes 972 and the width 972 * 16 / 9 = 1728.
  const Case cases[] = {
      {1920, 1080, 1344, 756}, {2560, 1440, 1792, 1008}, {800, 600, 640, 360}, {3840, 1080, 1728, 972}};
  for (const Case& c : cases) {
    const engine::Resolution r = AspectRatioController::WindowedSizeFor(c.displayW, c.displayH);
    EXPECT_EQ(r.width, c.w) << c.displayW << "x" << c.displayH;
    EXPECT_EQ(r.height, c.h) << c.displayW << "x" << c.displayH;
  }

  // Declared before the engine, so it is destroyed after it and resets the screen once the engine
  // is gone.
  ScreenGuard guard;
  engine::Engine engine;
  engine::DisplayReport report;
  report.current = {2560, 1440, 144, 1};
  // A simulated display makes the window size independent of the monitor the test runs on.
  Display::SetSimulated(report);
  AspectRatioController* controller = AspectRatioController::instance();
  ASSERT_NE(controller, nullptr);
  controller->SetWindowedMode();
  EXPECT_EQ(Display::windowMode(), engine::WindowMode::Windowed);
  // The same numbers as the second table row, now reached through the controller and the display.
  EXPECT_EQ(Display::windowedSize().width, 1792);
  EXPECT_EQ(Display::windowedSize().height, 1008);
  controller->SetFullScreen();
  EXPECT_EQ(Display::windowMode(), engine::WindowMode::Borderless);
}

TEST(SafeAreaUITest, AnchorsAndMarginsFollowTheSafeAreaAndRefitWhenTheScreenTurns) {
  ScreenGuard guard;
  engine::Engine engine;
  GameObject& panel = engine::CreateUIObject("Panel");
  engine::AddComponentTo<SafeAreaUI>(panel);
  // The fit happens during a frame, so each change of size or insets below needs a Frame() before
  // it can be checked.
  engine.Frame();
  EXPECT_EQ(engine::RectTransformOf(panel)->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(engine::RectTransformOf(panel)->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(SafeAreaUI::LeftBottomMargin, Vector2(0, 0));
  EXPECT_EQ(SafeAreaUI::RightTopMargin, Vector2(0, 0));

  // Turned to portrait with a notch: refit on the next frame.
  Screen::SetSize(1080, 1920);
  // The last inset is the top one: it lowers the upper anchor to (1920 - 96) / 1920 = 0.95.
  Screen::SetSafeAreaInsets(0, 0, 0, 96);
  engine.Frame();
  EXPECT_EQ(engine::RectTransformOf(panel)->anchorMax(), Vector2(1, 1824.0f / 1920.0f));
  // Margins are scaled to a screen 720 units high, so 96 pixels of 1920 become 36 units.
  EXPECT_FLOAT_EQ(SafeAreaUI::RightTopMargin.y, 96.0f * 720.0f / 1920.0f);

  // Back to landscape, 1080 high, with a 60-pixel left inset: 40 reference units.
  Screen::SetSize(1920, 1080);
  // All four insets are replaced, so the notch from the portrait step is gone.
  Screen::SetSafeAreaInsets(60, 0, 0, 0);
  engine.Frame();
  // The same scale at 1080 pixels gives 60 * 720 / 1080 = 40.
  EXPECT_FLOAT_EQ(SafeAreaUI::LeftBottomMargin.x, 40.0f);
  EXPECT_FLOAT_EQ(engine::RectTransformOf(panel)->anchorMin().x, 60.0f / 1920.0f);
  // MarginRect keeps the inset in screen pixels, unlike the scaled margins.
  EXPECT_EQ(SafeAreaUI::MarginRect.x, 60.0f);
}

TEST(ToggleExTest, OneShotToggleLocksOnceOnAndSilentChangesStillTellTheAction) {
  engine::Engine engine;
  GameObject& go = engine::CreateUIObject("Toggle");
  auto& toggle = engine::AddComponentTo<ToggleEx>(go);
  toggle.IsOnce = true;
  std::vector<bool> seen;
  toggle.SetToggleAction([&](bool on) { seen.push_back(on); });

  toggle.SetIsOn(true);  // as a click does
  EXPECT_EQ(seen, std::vector<bool>{true});
  // Switching on has told the action and then locked the toggle, because IsOnce was set
  // beforehand.
  EXPECT_FALSE(toggle.interactable());

  toggle.SetOnStateWithoutNotify(false);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(toggle.interactable()) << "the one-shot rule is not applied to silent changes";

  // This variant switches the toggle on without telling the action, so the list keeps its two
  // entries.
  toggle.SetOnStateWithoutNotifyNAction();
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(seen.size(), 2u);

  // The listener stores the opposite value, so its calls can be told apart from those of the first
  // action.
  toggle.SetAction([&](bool on) { seen.push_back(!on); });  // listeners add up
  toggle.SetForcedInvokeAction();
  // With the toggle on, the forced call runs both: the first action adds true and the new listener
  // adds false.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

TEST(RaycastColliderTest, TakesHitsOnItsRectangleAndDrawsNothing) {
  engine::Engine engine;
  GameObject& go = engine::CreateUIObject("Hit");
  auto& target = engine::AddComponentTo<RaycastCollider>(go);
  EXPECT_EQ(target.rect(), engine::RectTransformOf(go));
  EXPECT_TRUE(target.raycastTarget());
  engine::VertexHelper vh;
  // A vertex is put in first, so a count of 0 shows that the call empties the mesh and does not
  // merely add nothing.
  vh.AddVert({0, 0, 0}, engine::Color32(255, 255, 255, 255), {0, 0});
  target.OnPopulateMesh(vh);
  EXPECT_EQ(vh.currentVertCount(), 0);
}

TEST(HalcyStaticTest, HandheldOnlyFromTheEnvironmentFlag) {
  EXPECT_FALSE(HalcyStatic::IsSteamDeck());
  EXPECT_STREQ(HalcyStatic::Vaccum, "Vaccum");
  // Either variable name is accepted, but just with the value "1"; "true" and "0" do not count.
  const struct {
    const char* name;
    const char* value;
    bool deck;
  } cases[] = {{"SteamDeck", "1", true},
               {"STEAM_DECK", "1", true},
               {"STEAM_DECK", "true", false},
               {"SteamDeck", "0", false}};
  // Each variable is removed again before the next case, so a result depends on one variable
  // alone, and the check after the loop sees none of them.
  for (const auto& c : cases) {
    ::setenv(c.name, c.value, 1);
    EXPECT_EQ(HalcyStatic::IsSteamDeckByEnvironment(), c.deck) << c.name << "=" << c.value;
    ::unsetenv(c.name);
  }
  EXPECT_FALSE(HalcyStatic::IsSteamDeckByEnvironment());
}

}  // namespace
