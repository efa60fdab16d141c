/*
 * Fades the graphics gathered at Awake, keeping the tween of graphic i at index i of tweenerArray,
 * where the base class's Stop finds it.
 */
#include "game/HalcyFramework/UI/UITweenAlpha.h"

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"
#include "game/HalcyFramework/UI/UITweenGraphics.h"

void UITweenAlpha::Awake() {
  mGraphics = CollectTweenGraphics(gameObject(), includeChildren);
  tweenerArray.assign(mGraphics.size(), nullptr);
}

void UITweenAlpha::Play(bool isReverse) {
  // The old tweens are killed before their slots are overwritten; otherwise they could run on
  // against the new ones with no pointer here to stop them.
  Stop();
  tweenerArray.resize(mGraphics.size());
  for (std::size_t i = 0; i < mGraphics.size(); ++i) {
    engine::Graphic* g = mGraphics[i].Get();
    if (!g) continue;
    tweenerArray[i] = engine::Tweens::Fade(*g, isReverse ? start : end, duration);
    Configure(*tweenerArray[i], i == 0);
  }
}

void UITweenAlpha::Set(float value) {
  for (auto& ref : mGraphics)
    if (engine::Graphic* g = ref.Get()) {
      engine::Color c = g->color();
      c.a = value;
      g->SetColor(c);
    }
}

void UITweenAlpha::ResetToStart() { Set(start); }
void UITweenAlpha::ResetToEnd() { Set(end); }
