/*
 * Moves the graphics gathered at Awake to one common colour, alpha included, so graphics that
 * began with different colours end up alike.
 */
#include "game/HalcyFramework/UI/UITweenColor.h"

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"
#include "game/HalcyFramework/UI/UITweenGraphics.h"

void UITweenColor::Awake() {
  mGraphics = CollectTweenGraphics(gameObject(), includeChildren);
  tweenerArray.assign(mGraphics.size(), nullptr);
}

void UITweenColor::Play(bool isReverse) {
  Stop();
  tweenerArray.resize(mGraphics.size());
  for (std::size_t i = 0; i < mGraphics.size(); ++i) {
    engine::Graphic* g = mGraphics[i].Get();
    // A graphic destroyed since Awake reads as null; its slot stays empty, which Stop tolerates.
    if (!g) continue;
    tweenerArray[i] = engine::Tweens::ColorTo(*g, isReverse ? start : end, duration);
    Configure(*tweenerArray[i], i == 0);
  }
}

void UITweenColor::Set(engine::Color value) {
  for (auto& ref : mGraphics)
    if (engine::Graphic* g = ref.Get()) g->SetColor(value);
}

void UITweenColor::ResetToStart() { Set(start); }
void UITweenColor::ResetToEnd() { Set(end); }
