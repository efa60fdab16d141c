#pragma once
// Starts the typewriter on a label chosen by a key from an animation event; one label is
// active at a time. The extra-stage result screen fills the first mapping and calls Init.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/Visual/TextTypingEffect.h"

namespace REZAL {

class AnimationEventTextMapper : public engine::Behaviour {
 public:
  struct TextMapping {
    std::string key;
    engine::Ref<TextTypingEffect> targetText;
    std::string textToType;
    TextEnum textEnum = TextEnum::empty;
    std::string textEnumString;
    bool overrideDelay = false;
    float delayBetweenChars = 0.05f;
    std::shared_ptr<const engine::AudioClip> typingSound;
    float soundIntervalSeconds = 0.1f;
  };

  float defaultDelayBetweenChars = 0.05f;
  bool blinkCursorAfterTyping = false;
  std::string cursorCharacter = "_";
  float blinkSpeed = 0.5f;
  std::string outputMixerGroup;  // mixer group name; empty for none
  std::vector<TextMapping> textMappings;
  // Key to index in textMappings (indices stay valid when the list grows).
  std::map<std::string, std::size_t> mappingDictionary;
  engine::Ref<TextTypingEffect> currentlyActiveText;
  engine::Ref<engine::AudioSource> audioSource;
  bool IsCustomRun = false;

  void Init();
  void TypeTextByKey(const std::string& key);
  void SkipAllTyping();

 protected:
  void Awake() override;
};

}  // namespace REZAL
