/*
 * Resolves a key from an animation event to a text mapping and types its global text on the mapped
 * label. Awake runs Init unless IsCustomRun is set; then the owner has to call Init once the
 * mappings are filled, since keys resolve only through the dictionary it builds. The label started
 * last stays in currentlyActiveText, which the next TypeTextByKey stops and SkipAllTyping skips.
 */
#include "game/Visual/AnimationEventTextMapper.h"

#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "game/DataTable/Enum/EnumNames.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/Visual/VisualAnimationEvents.h"

namespace REZAL {

void AnimationEventTextMapper::Awake() {
  RegisterVisualAnimationEvents();
  if (!IsCustomRun) Init();
}

void AnimationEventTextMapper::Init() {
  audioSource = GetComponent<engine::AudioSource>();
  if (audioSource && !outputMixerGroup.empty()) audioSource->SetOutputAudioMixerGroup(outputMixerGroup);
  mappingDictionary.clear();
  for (std::size_t i = 0; i < textMappings.size(); ++i) {
    const TextMapping& mapping = textMappings[i];
    // Entries without a key or label are left out. When a key repeats, the later entry replaces
    // the earlier one.
    if (!mapping.key.empty() && mapping.targetText) mappingDictionary[mapping.key] = i;
  }
}

void AnimationEventTextMapper::TypeTextByKey(const std::string& key) {
  // Runs before the lookup, so even an unknown key stops the label that is typing.
  if (TextTypingEffect* active = currentlyActiveText.Get()) active->StopAllEffects();
  const auto it = mappingDictionary.find(key);
  // The second test covers a list that has shrunk since Init, when a stored index may point past
  // its end.
  if (it == mappingDictionary.end() || it->second >= textMappings.size()) {
    engine::Log::Warning("Text mapping key not found: " + key);
    return;
  }
  TextMapping& mapping = textMappings[it->second];
  TextTypingEffect* target = mapping.targetText.Get();
  if (target == nullptr) return;  // its label was destroyed since Init
  currentlyActiveText = target;
  const float delay = mapping.overrideDelay ? mapping.delayBetweenChars : defaultDelayBetweenChars;
  // A name that matches no enum value leaves the mapping's existing textEnum in use.
  if (auto parsed = EnumFromName<TextEnum>(mapping.textEnumString)) mapping.textEnum = *parsed;
  mapping.textToType = GlobalText::GetGlobal(mapping.textEnum);
  target->StartTyping(mapping.textToType, delay, mapping.typingSound, mapping.soundIntervalSeconds,
                      blinkCursorAfterTyping, cursorCharacter, blinkSpeed);
}

void AnimationEventTextMapper::SkipAllTyping() {
  if (TextTypingEffect* active = currentlyActiveText.Get()) active->SkipTyping();
}

}  // namespace REZAL
