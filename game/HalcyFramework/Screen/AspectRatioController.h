#pragma once
// AspectRatioController: window-size control of desktop builds, a full-screen window or a
// 16:9 window sized from the display. Sizes are worked out in single precision, integer
// conversions truncating, so they match the options screen's figures exactly.
//
//   AspectRatioController::instance()->SetWindowedMode();
#include "engine/platform/Display.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class AspectRatioController : public SceneSingleton<AspectRatioController> {
 public:
  static constexpr float ASPECT_RATIO = 16.0f / 9.0f;
  static constexpr int MIN_WIDTH = 640;
  static constexpr int MIN_HEIGHT = 360;

  // Nothing: the start-up sequence calls it so that the controller object exists.
  void SetAspectRatio(float width, float height);
  void SetFullScreen();
  void SetWindowedMode();
  // The display's size, windowed or full-screen window as GameOption::WindowedMode says.
  void SetInitialWindowSize();

  // The 16:9 window for a display of displayWidth x displayHeight pixels.
  static engine::Resolution WindowedSizeFor(int displayWidth, int displayHeight);

 protected:
  void Start() override;
};
