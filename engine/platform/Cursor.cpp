/*
 * Keeps one process-wide cursor record and mirrors it into SDL while a window exists. SetImage and
 * ResetImage update the record first and then swap the SDL cursor through ReplaceSdlCursor, which
 * owns the handle. The queries read the record alone, so they answer the same with or without a
 * window.
 */
#include "engine/platform/Cursor.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/NativeWindow.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

struct CursorState {
  bool visible = true;
  bool custom = false;
  Vector2 hotspot;
  SDL_Cursor* sdlCursor = nullptr;  // owned; replaced with every new image
};

CursorState& State() {
  static CursorState s;
  return s;
}

// Takes ownership of next; null goes back to the default cursor. The replacement is made active
// before the old cursor is freed, so the one in use is not the one destroyed.
void ReplaceSdlCursor(SDL_Cursor* next) {
  CursorState& s = State();
  if (next) SDL_SetCursor(next);
  else if (s.sdlCursor) SDL_SetCursor(SDL_GetDefaultCursor());
  if (s.sdlCursor) SDL_FreeCursor(s.sdlCursor);
  s.sdlCursor = next;
}

}  // namespace

bool Cursor::SetImage(int width, int height, const std::vector<std::uint8_t>& rgba, Vector2 hotspot) {
  // The cast makes the product a size_t, so large sizes do not overflow int. A 32x32 image needs
  // exactly 4096 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  // Written as a negated range test so that a NaN coordinate, which fails every comparison, is
  // refused too.
  if (!(hotspot.x >= 0 && hotspot.y >= 0 && hotspot.x < static_cast<float>(width) &&
        hotspot.y < static_cast<float>(height)))
    return false;
  CursorState& s = State();
  // From here the result is true: it says the arguments were accepted, not that SDL built a
  // cursor.
  s.custom = true;
  s.hotspot = hotspot;
  if (!NativeWindow()) return true;
  // SDL copies the pixels into the cursor, so the surface can wrap the caller's bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                            height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return true;
  SDL_Cursor* c = SDL_CreateColorCursor(surface, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
  SDL_FreeSurface(surface);
  if (c) ReplaceSdlCursor(c);
  return true;
}

void Cursor::ResetImage() {
  CursorState& s = State();
  s.custom = false;
  s.hotspot = {};
  ReplaceSdlCursor(nullptr);
}

bool Cursor::hasCustomImage() { return State().custom; }
Vector2 Cursor::hotspot() { return State().hotspot; }

bool Cursor::visible() { return State().visible; }

void Cursor::SetVisible(bool visible) {
  State().visible = visible;
  if (NativeWindow()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Cursor::WarpInWindow(Vector2 screenPosition) {
  SDL_Window* w = NativeWindow();
  if (!w || !std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) return;
  int winW = 0, winH = 0;
  SDL_GetWindowSize(w, &winW, &winH);
  // Screen pixels (origin bottom-left) to window points (origin top-left).
  const float sx = static_cast<float>(winW) / static_cast<float>(Screen::width());
  const float sy = static_cast<float>(winH) / static_cast<float>(Screen::height());
  const float x = screenPosition.x * sx;
  // Flips the y axis before scaling. With a 2560x1440 screen in a 1280x720 window, (640, 1440)
  // becomes (320, 0), the top edge.
  const float y = (static_cast<float>(Screen::height()) - screenPosition.y) * sy;
  SDL_WarpMouseInWindow(w, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace engine
