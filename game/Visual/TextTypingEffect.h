#pragma once
// Typewriter effect on a text label: characters appear one by one on game time, a typing
// sound plays at a fixed interval while they do, and a cursor may blink afterwards. An
// optional completion action runs once when the whole text is shown (not when the typing
// is stopped or replaced by another).
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace REZAL {

class TextTypingEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLabel;
  engine::RoutineHandle typingRoutine;
  engine::RoutineHandle soundRoutine;
  engine::RoutineHandle blinkRoutine;
  engine::Ref<engine::AudioSource> audioSource;
  std::string fullText;

  bool IsTyping() const { return isTyping_; }
  bool IsBlinking() const { return isBlinking_; }

  void StartTyping(const std::string& text, float delay,
                   const std::shared_ptr<const engine::AudioClip>& typingSound, float soundInterval,
                   bool blinkCursor, const std::string& cursorChar, float blinkSpeed,
                   std::function<void()> onComplete = {});
  // Also drops a pending completion action.
  void StopAllEffects();
  // While typing: shows the whole text at once; the completion action runs only with
  // withCallbacks.
  void SkipTyping(bool withCallbacks = false);

 protected:
  void Awake() override;

 private:
  engine::Routine Type(float delay, bool blinkCursor, std::string cursorChar, float blinkSpeed);
  engine::Routine PlaySounds(std::shared_ptr<const engine::AudioClip> clip, float interval);
  engine::Routine Blink(std::string cursorChar, float blinkSpeed);
  void FinishTyping(bool blinkCursor, const std::string& cursorChar, float blinkSpeed);
  void Stop(engine::RoutineHandle& handle);
  void RunCompletion();

  bool isTyping_ = false;
  bool isBlinking_ = false;
  std::function<void()> onComplete_;
};

}  // namespace REZAL
