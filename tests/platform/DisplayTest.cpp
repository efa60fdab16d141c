// Display, cursor, browser and on-screen keyboard without a window, and the phone
// simulation: every call is safe and every query answers sanely.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Browser.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Display.h"
#include "engine/platform/Log.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

using engine::Display;
using engine::Platform;
using engine::Screen;
using engine::WindowMode;

namespace {

// Display, Platform and Cursor keep their state between tests, so TearDown puts back the window
// size and mode, the desktop, the cursor image and its visibility, even after a failed assertion.
class DisplayTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Display::SetWindowedSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Display::SetWindowMode(WindowMode::Windowed);
    Platform::SimulateDesktop();
    engine::Cursor::ResetImage();
    engine::Cursor::SetVisible(true);
  }
};

TEST_F(DisplayTest, WithoutAWindowTheRecordAnswers) {
  const auto current = Display::currentResolution();
  EXPECT_EQ(current.width, Screen::width());
  EXPECT_EQ(current.height, Screen::height());
  EXPECT_DOUBLE_EQ(Display::refreshRate().refreshRate(), 60.0);
  const auto all = Display::resolutions();
  ASSERT_EQ(all.size(), 1u);
  // With no display report to draw on, the list holds just the current mode, so a caller still
  // finds one entry.
  EXPECT_EQ(all[0], current);
  // Zero stands for an unknown density. dpi() then gives the built-in fallback, or the caller's
  // own when one is passed, here 320.
  EXPECT_EQ(Display::reportedDpi(), 0.0f);
  EXPECT_EQ(Display::dpi(), Display::kFallbackDpi);
  EXPECT_EQ(Display::dpi(320), 320.0f);

  Display::SetResolution(1600, 900, WindowMode::Windowed);
  EXPECT_EQ(Display::windowMode(), WindowMode::Windowed);
  EXPECT_EQ(Display::windowedSize().width, 1600);
  EXPECT_EQ(Screen::width(), 1600) << "the screen is what the window would be";
  Display::SetWindowMode(WindowMode::Borderless);
  EXPECT_EQ(Display::windowMode(), WindowMode::Borderless);
  // Sizes are raised to at least 1, so a width of 0 is recorded as 1. The window is borderless by
  // now, so this changes the recorded windowed size and not the screen.
  Display::SetWindowedSize(0, -5);
  EXPECT_EQ(Display::windowedSize().width, 1);
  EXPECT_EQ(Screen::width(), 1600) << "not windowed: the screen keeps its size";
}

TEST_F(DisplayTest, ReportedModesAreSortedWithoutDuplicatesAndBadDensitiesFallBack) {
  engine::DisplayReport r;
  // The last two numbers are the refresh rate as a fraction, so 144 over 1 is 144 Hz and 60000
  // over 1001 is about 59.94 Hz.
  r.current = {1920, 1080, 144, 1};
  // Unsorted on purpose and with 1280x720 at 60 Hz listed twice, so four entries must come back as
  // three.
  r.resolutions = {{1280, 720, 60, 1}, {1920, 1080, 60, 1}, {1920, 1080, 144, 1}, {1280, 720, 60, 1}};
  // NaN compares false with everything, so a plain test for "zero or less" would let it through;
  // it has to be treated as unknown as well.
  for (float bad : {0.0f, -3.0f, std::nanf("")}) {
    r.dpi = bad;
    Display::SetSimulated(r);
    EXPECT_EQ(Display::reportedDpi(), 0.0f) << bad;
    EXPECT_EQ(Display::dpi(320), 320.0f) << bad;
  }
  const auto all = Display::resolutions();
  ASSERT_EQ(all.size(), 3u);
  // Largest size first, and the faster rate first within a size: 1920x1080 at 144, 1920x1080 at
  // 60, then 1280x720.
  EXPECT_EQ(all[0], (engine::Resolution{1920, 1080, 144, 1}));
  EXPECT_EQ(all[2], (engine::Resolution{1280, 720, 60, 1}));
  EXPECT_NEAR((engine::Resolution{1920, 1080, 60000, 1001}).refreshRate(), 59.94, 1e-3);
}

TEST_F(DisplayTest, ThePhoneIsPhoneShapedWithASafeAreaAndADensity) {
  Platform::SimulatePhone();
  EXPECT_TRUE(Platform::IsMobile());
  EXPECT_EQ(Screen::width(), 2400);
  EXPECT_EQ(Screen::height(), 1080);
  const auto safe = Screen::safeArea();
  // The safe area starts right of the screen's left edge and is narrower than its 2400 pixels, so
  // layout code can be tried against a real inset.
  EXPECT_GT(safe.x, 0);
  EXPECT_LT(safe.width, 2400);
  EXPECT_EQ(Display::currentResolution().width, 2400);
  EXPECT_EQ(Display::reportedDpi(), Platform::kPhoneDpi);
  Display::SetWindowedSize(800, 600);
  EXPECT_EQ(Screen::width(), 2400) << "a phone's screen does not follow a window size";

  EXPECT_FALSE(engine::OnScreenKeyboard::visible());
  engine::OnScreenKeyboard::Show();
  EXPECT_TRUE(engine::OnScreenKeyboard::visible());
  engine::OnScreenKeyboard::Hide();
  EXPECT_FALSE(engine::OnScreenKeyboard::visible());

  // Going back must undo the phone's screen size and inset together: the safe area is again as
  // wide as the whole screen.
  Platform::SimulateDesktop();
  EXPECT_FALSE(Platform::IsMobile());
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(Screen::safeArea().width, static_cast<float>(Screen::kDefaultWidth));
  // Show is accepted here but has no effect, so callers need no platform check of their own.
  engine::OnScreenKeyboard::Show();
  EXPECT_FALSE(engine::OnScreenKeyboard::visible()) << "no on-screen keyboard on a desktop without a window";
  engine::OnScreenKeyboard::Hide();
}

TEST_F(DisplayTest, CursorKeepsItsStateAndRefusesBrokenImages) {
  // Four bytes a pixel, so a 4x4 image needs exactly 64.
  const std::vector<std::uint8_t> px(std::size_t{4} * 4 * 4, 255);
  // Three refusals: 10 bytes where 64 are needed, a width of zero, and a hotspot at x 4 when the
  // columns run from 0 to 3. None of them may leave a custom image behind.
  EXPECT_FALSE(engine::Cursor::SetImage(4, 4, std::vector<std::uint8_t>(10), {0, 0}));
  EXPECT_FALSE(engine::Cursor::SetImage(0, 4, {}, {0, 0}));
  EXPECT_FALSE(engine::Cursor::SetImage(4, 4, px, {4, 0})) << "hotspot outside";
  EXPECT_FALSE(engine::Cursor::hasCustomImage());
  EXPECT_TRUE(engine::Cursor::SetImage(4, 4, px, {1, 2}));
  EXPECT_TRUE(engine::Cursor::hasCustomImage());
  EXPECT_FLOAT_EQ(engine::Cursor::hotspot().y, 2);
  engine::Cursor::SetVisible(false);
  EXPECT_FALSE(engine::Cursor::visible());
  engine::Cursor::WarpInWindow({10, 10});  // no window: nothing to move
}

TEST(Browser, OpensOnlyPlainWebAddressesAndNothingWithoutAWindow) {
  // The scheme is matched without regard to case.
  for (const char* ok : {"https://example.com/store?id=1", "HTTP://example.com"})
    EXPECT_TRUE(engine::Browser::IsOpenableAddress(ok)) << ok;
  // Besides other schemes, this covers a missing scheme, a missing host, and a space or line break
  // inside the address.
  for (const char* bad : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "example.com",
                          "https://a.com/ x", "https://a.com/\n; rm -rf ~", "ftp://a.com"})
    EXPECT_FALSE(engine::Browser::IsOpenableAddress(bad)) << bad;

  engine::LogCapture log;
  // A refused address logs a warning. An accepted one also returns false here, as no window exists
  // to open it from, but it is remembered as the last address and logged as information, so the
  // return value alone does not tell the two apart.
  EXPECT_FALSE(engine::Browser::OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Refused"));
  EXPECT_FALSE(engine::Browser::OpenURL("https://example.com/"));
  EXPECT_EQ(engine::Browser::lastAddress(), "https://example.com/");
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "without a window"));
}

}  // namespace
