/*
 * Starts and stops SDL text input and reports keyboard visibility, from a flag in mobile mode and
 * from SDL otherwise.
 */
#include "engine/platform/OnScreenKeyboard.h"

#include <SDL.h>

#include "engine/platform/NativeWindow.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {
bool g_simulatedShown = false;
}

void OnScreenKeyboard::Show() {
  // Set even without a window, so windowless mobile runs work.
  g_simulatedShown = true;
  if (NativeWindow()) SDL_StartTextInput();
}

void OnScreenKeyboard::Hide() {
  g_simulatedShown = false;
  if (NativeWindow()) SDL_StopTextInput();
}

bool OnScreenKeyboard::visible() {
  if (Platform::IsMobile()) return g_simulatedShown;
  SDL_Window* w = NativeWindow();
  return w && SDL_IsScreenKeyboardShown(w) == SDL_TRUE;
}

}  // namespace engine
