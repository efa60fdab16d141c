#pragma once
// Types stringValue into its own text over the duration (a typewriter): rich-text tags
// stay whole and nothing is scrambled. Resets do nothing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/UI/UITween.h"

class UITweenText : public UITween {
 public:
  std::string stringValue;
  engine::Ref<engine::Text> text;

  // Empties the text, then types stringValue.
  void Play(bool isReverse) override;
  // Shows the whole text at once (completes the running tween).
  void Complete();

 protected:
  void Awake() override;
};
