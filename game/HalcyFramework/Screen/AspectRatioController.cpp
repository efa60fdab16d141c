/*
 * Sets the game window from the current display: borderless at full size, or windowed at the size
 * WindowedSizeFor works out. The controller keeps no size of its own, so each of these changes
 * reads the display anew.
 */
#include "game/HalcyFramework/Screen/AspectRatioController.h"

#include "engine/platform/Log.h"
#include "game/HalcyFramework/Services/GameOption.h"

using engine::Display;
using engine::WindowMode;

void AspectRatioController::SetAspectRatio(float width, float height) {
  (void)width;
  (void)height;
}

void AspectRatioController::SetFullScreen() {
  const engine::Resolution system = Display::currentResolution();
  Display::SetResolution(system.width, system.height, WindowMode::Borderless);
}

// Takes 70% of the display's width and derives the height from it: 1920 x 1080 gives 1344 x 756.
engine::Resolution AspectRatioController::WindowedSizeFor(int displayWidth, int displayHeight) {
  const auto width = static_cast<float>(displayWidth);
  const auto height = static_cast<float>(displayHeight);
  int w = static_cast<int>(width * 0.7f);
  // This minimum applies before the height check, which can still go below it: an 800 x 300
  // display ends at 480 x 270.
  if (w <= 640) w = 640;
  int h = static_cast<int>(static_cast<float>(w) / 1.7777778f);
  // On wide displays the height is the limit, so it is capped at 90% and the width derived back
  // from it. For 3440 x 1440 the first pass gives 2408 x 1354; 1354 exceeds 1296, so the result is
  // 2304 x 1296.
  if (height * 0.9f < static_cast<float>(h)) {
    h = static_cast<int>(height * 0.9f);
    w = static_cast<int>(static_cast<float>(h) * 1.7777778f);
  }
  engine::Resolution r;
  r.width = w;
  r.height = h;
  return r;
}

void AspectRatioController::SetWindowedMode() {
  const engine::Resolution system = Display::currentResolution();
  const engine::Resolution window = WindowedSizeFor(system.width, system.height);
  Display::SetResolution(window.width, window.height, WindowMode::Windowed);
}

void AspectRatioController::SetInitialWindowSize() {
  const engine::Resolution system = Display::currentResolution();
  Display::SetResolution(system.width, system.height,
                         GameOption::WindowedMode() ? WindowMode::Windowed : WindowMode::Borderless);
}

void AspectRatioController::Start() {
  engine::Log::Info("AspectRatioController is only active in Standalone builds");
}
