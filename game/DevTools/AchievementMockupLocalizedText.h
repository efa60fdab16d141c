#pragma once
// A fixed label of the achievement mockup in its two languages.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class AchievementMockupLocalizedText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> target;
  std::string korean;
  std::string english;

  // Writes the language's text to the target; without one, warns once.
  void Apply(bool useKorean);

 private:
  bool _warnedMissingTarget = false;
};
