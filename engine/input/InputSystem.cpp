/*
 * Keeps one process-wide list of live actions and passes device queries and pointer warps on to
 * the current engine, if there is one. Actions enter and leave the list through Register and
 * Unregister, and ListEnabledActions filters it at each call. A cursor image takes its own path:
 * the sprite's rectangle is clamped to the texture, cut out row by row and handed to Cursor.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// Live actions; each adds itself when made and removes itself when deleted, so no entry
// outlives its action.
std::vector<InputAction*>& Live() {
  // Built on the first call, so an action made during another file's static initialisation still
  // finds a usable list.
  static std::vector<InputAction*> live;
  return live;
}

}  // namespace

void InputSystem::Register(InputAction* action) { Live().push_back(action); }
void InputSystem::Unregister(InputAction* action) { std::erase(Live(), action); }

std::vector<Ref<InputAction>> InputSystem::ListEnabledActions() {
  std::vector<Ref<InputAction>> out;
  for (InputAction* a : Live())
    if (a->enabled()) out.emplace_back(a);
  return out;
}

InputDevice InputSystem::lastUsedDevice() {
  Engine* e = Engine::TryCurrent();
  return e ? e->input().lastDevice() : InputDevice::Keyboard;
}

bool InputSystem::IsDevicePresent(InputDevice device) {
  Engine* e = Engine::TryCurrent();
  return e && e->input().IsDevicePresent(device);
}

void InputSystem::WarpMouse(Vector2 screenPosition) {
  if (Platform::IsMobile() || !std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) return;
  // The system pointer moves below even when there is no engine to tell.
  if (Engine* e = Engine::TryCurrent()) e->input().WarpMouse(screenPosition);
  Cursor::WarpInWindow(screenPosition);
}

bool InputSystem::SetCursorImage(const Sprite& sprite, Vector2 hotspot) {
  const Texture2D* tex = sprite.texture.get();
  // The exact size match keeps the row copies below inside the pixel buffer, at four bytes a
  // pixel.
  if (!tex || tex->width <= 0 || tex->height <= 0 ||
      tex->pixels.size() != static_cast<std::size_t>(tex->width) * tex->height * 4)
    return false;
  // Sprite rects count rows from the bottom; texture rows run top to bottom.
  const int x0 = std::clamp(static_cast<int>(std::lround(sprite.rect.x)), 0, tex->width);
  // Limited to what is left beyond x0: in a texture 64 wide, a rect at 60 with width 10 gives 4.
  const int w = std::clamp(static_cast<int>(std::lround(sprite.rect.width)), 0, tex->width - x0);
  const int yBottom = std::clamp(static_cast<int>(std::lround(sprite.rect.y)), 0, tex->height);
  const int h = std::clamp(static_cast<int>(std::lround(sprite.rect.height)), 0, tex->height - yBottom);
  if (w == 0 || h == 0) return false;
  // In a texture 64 high, a rect at y 0 with height 16 starts at row 48 from the top.
  const int top = tex->height - yBottom - h;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int row = 0; row < h; ++row) {
    const auto* src = tex->pixels.data() + (static_cast<std::size_t>(top + row) * tex->width + x0) * 4;
    std::copy(src, src + static_cast<std::size_t>(w) * 4,
              rgba.data() + static_cast<std::size_t>(row) * w * 4);
  }
  return Cursor::SetImage(w, h, rgba, hotspot);
}

}  // namespace engine
