#pragma once
// One line of the achievement list: icon, name, description and, for an unlocked
// achievement, its unlock date. Locked lines are greyed.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_Achievement_Row : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Text> dateText;
  engine::Color unlockedNameColor = engine::Color::white;
  engine::Color unlockedDescColor{168 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1};
  engine::Color lockedTextColor{168 / 255.0f, 168 / 255.0f, 168 / 255.0f, 1};

  // False (and nothing changed) when a reference is missing.
  bool Set(std::shared_ptr<const engine::Sprite> sprite, const std::string& name, const std::string& description,
           bool unlocked, const std::string& date);
};
