/*
 * Switches the process between a simulated phone and the desktop defaults by setting the mobile
 * flag, screen size, safe-area insets and display report together. SetMobile changes the flag
 * alone.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {
bool g_mobile = false;
}

bool Platform::IsMobile() { return g_mobile; }
void Platform::SetMobile(bool mobile) { g_mobile = mobile; }

void Platform::SimulatePhone() { SimulatePhone(kPhoneWidth, kPhoneHeight); }

void Platform::SimulatePhone(int width, int height) {
  g_mobile = true;
  Screen::SetSize(width, height);
  // Insets scale by height only: at 1600x720, k = 720 / 1080 = 2/3, so the 96-pixel left inset
  // becomes 64.
  const float k = static_cast<float>(height) / static_cast<float>(kPhoneHeight);
  Screen::SetSafeAreaInsets(kPhoneInsetLeft * k, kPhoneInsetBottom * k, kPhoneInsetRight * k, kPhoneInsetTop * k);
  DisplayReport phone;
  phone.current = {width, height, 60, 1};
  phone.dpi = kPhoneDpi;
  // Phones of this kind show HDR unless asked not to.
  phone.hdrAvailable = true;
  phone.hdrActive = true;
  Display::SetSimulated(phone);
}

void Platform::SimulateDesktop() {
  g_mobile = false;
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Screen::SetSafeAreaInsets(0, 0, 0, 0);
  Display::SetSimulated(std::nullopt);
}

}  // namespace engine
