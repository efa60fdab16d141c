#pragma once
// What kind of device the game runs on. The desktop build is the default; `--mobile`
// (and tests) switch on the phone simulation, which every phone-only path reads through
// IsMobile. Main thread only.
namespace engine {

class Platform {
 public:
  // The simulated phone's screen: landscape, with a camera cut-out on the left and
  // rounded corners / a gesture bar kept clear by the safe area.
  static constexpr int kPhoneWidth = 2400;
  static constexpr int kPhoneHeight = 1080;
  static constexpr float kPhoneInsetLeft = 96, kPhoneInsetBottom = 40, kPhoneInsetRight = 96,
                         kPhoneInsetTop = 0;
  static constexpr float kPhoneDpi = 420;

  static bool IsMobile();
  // The flag alone (tests that only need the phone paths).
  static void SetMobile(bool mobile);
  // The whole phone: the flag, the phone-shaped screen with its safe-area insets and the
  // phone's density. Mouse input then arrives as touches (InputState).
  // With a size: a phone of that screen, its insets scaled with its height.
  static void SimulatePhone();
  static void SimulatePhone(int width, int height);
  // Back to the desktop defaults: flag off, 1280x720, no insets, the display's own values.
  static void SimulateDesktop();
};

}  // namespace engine
