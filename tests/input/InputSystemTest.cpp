// Pointer warps and the cursor image taken from a sprite.
#include <memory>

#include "InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Cursor.h"

namespace inputtest {
namespace {

TEST_F(InputTest, WarpMovesThePointerWithoutMovementAndNotOnAPhone) {
  Step({MouseMove(10, 10)});
  // The new position is readable at once, before a frame runs. The empty frame that follows must
  // not turn the jump from 10 to 640 into a delta.
  engine::InputSystem::WarpMouse({640, 360});
  EXPECT_FLOAT_EQ(in().mousePosition().x, 640);
  Step();
  EXPECT_FLOAT_EQ(in().mouseDelta().x, 0);
  EXPECT_EQ(engine::InputSystem::lastUsedDevice(), InputDevice::Mouse);
  engine::Platform::SimulatePhone();
  // On a phone the call leaves the pointer alone, so x keeps the 640 of the earlier warp.
  engine::InputSystem::WarpMouse({0, 0});
  EXPECT_FLOAT_EQ(in().mousePosition().x, 640);
}

TEST(InputSystem, CursorImageComesFromTheSpritesRect) {
  auto tex = std::make_shared<engine::Texture2D>();
  tex->width = 8;
  tex->height = 8;
  // Four bytes per pixel for the 8x8 texture.
  tex->pixels.assign(std::size_t{8} * 8 * 4, 200);
  engine::Sprite sprite;
  sprite.texture = tex;
  sprite.rect = {2, 2, 4, 4};
  EXPECT_TRUE(engine::InputSystem::SetCursorImage(sprite, {3, 3}));
  EXPECT_TRUE(engine::Cursor::hasCustomImage());
  EXPECT_FALSE(engine::InputSystem::SetCursorImage(sprite, {5, 1}))
      << "the hotspot lies outside the 4x4 rect";
  sprite.rect = {7, 7, 4, 4};  // clipped to the 1x1 left inside the texture
  EXPECT_TRUE(engine::InputSystem::SetCursorImage(sprite, {0, 0}));
  // A default sprite has no texture, so there are no pixels to take and the call reports failure.
  EXPECT_FALSE(engine::InputSystem::SetCursorImage(engine::Sprite{}, {0, 0}));
  // The cursor image is shared state, so it is put back for whatever runs next.
  engine::Cursor::ResetImage();
}

}  // namespace
}  // namespace inputtest
