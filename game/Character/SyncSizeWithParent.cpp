/*
 * Resizes a child sprite from its parent's in LateUpdate, using the two renderers looked up in
 * Awake.
 */
#include "game/Character/SyncSizeWithParent.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

void SyncSizeWithParent::Awake() {
  _myRenderer = GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* parent = transform().parent())
    _parentRenderer = parent->GetComponent<engine::SpriteRenderer>();
}

void SyncSizeWithParent::LateUpdate() {
  engine::SpriteRenderer* mine = _myRenderer.Get();
  engine::SpriteRenderer* parent = _parentRenderer.Get();
  if (!mine || !parent || !parent->sprite()) return;
  const engine::Sprite& sprite = *parent->sprite();
  const float ppu = sprite.pixelsPerUnit;
  if (ppu <= 0) return;
  // With a width of 4, borders of 16 and 16 pixels and 32 pixels per unit, the child becomes 4 -
  // 32 / 32 = 3 wide; a frame narrower than its borders gives 0 instead of a negative size.
  const engine::Vector2 size = parent->size();
  // border: x left, y bottom, z right, w top, in pixels.
  mine->SetSize({std::max(0.0f, size.x - (sprite.border.x + sprite.border.z) / ppu),
                 std::max(0.0f, size.y - (sprite.border.y + sprite.border.w) / ppu)});
}
