/*
 * Holds one non-owning window pointer, null until SetNativeWindow stores one.
 */
#include "engine/platform/NativeWindow.h"

namespace engine {

namespace {
SDL_Window* g_window = nullptr;
}

SDL_Window* NativeWindow() { return g_window; }
void SetNativeWindow(SDL_Window* window) { g_window = window; }

}  // namespace engine
