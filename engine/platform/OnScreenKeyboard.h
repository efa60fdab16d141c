#pragma once
// The phone's on-screen keyboard: shown while a text field takes typing. On the desktop
// SDL reports it (normally never shown); in the phone simulation it is shown between
// Show and Hide. Main thread only.
namespace engine {

class OnScreenKeyboard {
 public:
  static void Show();
  static void Hide();
  static bool visible();
};

}  // namespace engine
