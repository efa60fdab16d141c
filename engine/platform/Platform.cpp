#include "engine/platform/Platform.h"

#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {
bool g_mobile = false;
}

bool Platform::IsMobile() { return g_mobile; }
void Platform::SetMobile(bool mobile) { g_mobile = mobile; }

void Platform::SimulatePhone() {
  g_mobile = true;
  Screen::SetSize(kPhoneWidth, kPhoneHeight);
  Screen::SetSafeAreaInsets(kPhoneInsetLeft, kPhoneInsetBottom, kPhoneInsetRight, kPhoneInsetTop);
  DisplayReport phone;
  phone.current = {kPhoneWidth, kPhoneHeight, 60, 1};
  phone.dpi = kPhoneDpi;
  Display::SetSimulated(phone);
}

void Platform::SimulateDesktop() {
  g_mobile = false;
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Screen::SetSafeAreaInsets(0, 0, 0, 0);
  Display::SetSimulated(std::nullopt);
}

}  // namespace engine
