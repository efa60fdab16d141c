/*
 * Runs up to three coroutines on one label: typing, its sound and a blinking cursor. StartTyping
 * cancels whatever is running, stores the completion action and starts the typing, which raises
 * the label's visible-character limit over time. FinishTyping then ends the sound, starts the
 * cursor if asked and runs the action. isTyping_ keeps the sound loop going, and isBlinking_ tells
 * StopAllEffects that the label may hold a cursor to remove.
 */
#include "game/Visual/TextTypingEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"

namespace REZAL {

void TextTypingEffect::Awake() {
  textLabel = GetComponent<engine::Text>();
  audioSource = GetComponentInParent<engine::AudioSource>(true);
}

void TextTypingEffect::Stop(engine::RoutineHandle& handle) {
  if (handle.IsRunning()) StopRoutine(handle);
  handle = {};
}

void TextTypingEffect::StartTyping(const std::string& text, float delay,
                                   const std::shared_ptr<const engine::AudioClip>& typingSound,
                                   float soundInterval, bool blinkCursor, const std::string& cursorChar,
                                   float blinkSpeed, std::function<void()> onComplete) {
  // Set before StopAllEffects, which writes fullText back to a blinking label, so the new text
  // goes there rather than the old.
  fullText = text;
  StopAllEffects();
  // Before the routine starts: with no delay it finishes inside the first step.
  onComplete_ = std::move(onComplete);
  const bool active = engine::ActiveInHierarchy(gameObject());
  // The typing routine's first step runs here, so the sound routine finds IsTyping set.
  if (active) typingRoutine = StartRoutine(Type(delay, blinkCursor, cursorChar, blinkSpeed));
  if (typingSound && audioSource && soundInterval > 0.0f && active && isTyping_) {
    soundRoutine = StartRoutine(PlaySounds(typingSound, soundInterval));
  }
}

// cursorChar is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine TextTypingEffect::Type(float delay, bool blinkCursor, std::string cursorChar,
                                       float blinkSpeed) {
  isTyping_ = true;
  engine::Text* label = textLabel.Get();
  int total = 0;
  if (label) {
    label->SetText(fullText);
    // Counted by the label once the text is set, since the string's byte length can differ from
    // its character count.
    total = static_cast<int>(label->characterCount());
    label->SetMaxVisibleCharacters(0);
  }
  if (delay <= 0.0f) {
    if (label) label->SetMaxVisibleCharacters(total);
    FinishTyping(blinkCursor, cursorChar, blinkSpeed);
    co_return;
  }
  float elapsed = 0.0f;
  int visible = 0;
  while (visible < total) {
    elapsed += engine::Time::deltaTime();
    const double shown = std::floor(static_cast<double>(elapsed) / static_cast<double>(delay));
    // With a delay of 0.05 and 0.12 seconds elapsed, floor(2.4) shows 2 characters. Comparing as
    // double before the cast keeps a tiny delay from overflowing int.
    visible = shown >= total ? total : static_cast<int>(shown);
    if (engine::Text* l = textLabel.Get()) l->SetMaxVisibleCharacters(visible);
    // The wait also follows the last character, so FinishTyping runs a frame after the full text
    // appears.
    co_await engine::WaitForNextFrame();
  }
  FinishTyping(blinkCursor, cursorChar, blinkSpeed);
}

void TextTypingEffect::FinishTyping(bool blinkCursor, const std::string& cursorChar, float blinkSpeed) {
  Stop(soundRoutine);
  isTyping_ = false;
  // This runs inside the typing routine itself, so the handle is dropped rather than stopped.
  typingRoutine = {};
  if (blinkCursor) blinkRoutine = StartRoutine(Blink(cursorChar, blinkSpeed));
  RunCompletion();
}

void TextTypingEffect::RunCompletion() {
  // Taken out first: the action may start another typing on this label.
  std::function<void()> done = std::move(onComplete_);
  onComplete_ = nullptr;
  if (done) done();
}

engine::Routine TextTypingEffect::PlaySounds(std::shared_ptr<const engine::AudioClip> clip, float interval) {
  // The first sound plays at once, then one per interval; StartTyping lets in only intervals above
  // 0.
  while (isTyping_) {
    if (engine::AudioSource* voice = audioSource.Get()) voice->PlayOneShot(clip);
    co_await engine::WaitForSeconds(interval);
  }
}

engine::Routine TextTypingEffect::Blink(std::string cursorChar, float blinkSpeed) {
  isBlinking_ = true;
  const std::string text = fullText;
  // A zero speed would spin inside one frame; wait at least a frame per phase.
  while (true) {
    if (engine::Text* l = textLabel.Get()) {
      l->SetText(text + cursorChar);
      // Raise the limit so the cursor shows after the typed text.
      l->SetMaxVisibleCharacters(static_cast<int>(l->characterCount()));
    }
    if (blinkSpeed > 0.0f) co_await engine::WaitForSeconds(blinkSpeed);
    else co_await engine::WaitForNextFrame();
    // Each phase lasts blinkSpeed seconds, so 0.5 gives a full on-off cycle of one second.
    if (engine::Text* l = textLabel.Get()) l->SetText(text);
    if (blinkSpeed > 0.0f) co_await engine::WaitForSeconds(blinkSpeed);
    else co_await engine::WaitForNextFrame();
  }
}

void TextTypingEffect::StopAllEffects() {
  Stop(typingRoutine);
  Stop(soundRoutine);
  Stop(blinkRoutine);
  isTyping_ = false;
  onComplete_ = nullptr;
  if (isBlinking_) {
    if (engine::Text* l = textLabel.Get()) l->SetText(fullText);
    isBlinking_ = false;
  }
}

void TextTypingEffect::SkipTyping(bool withCallbacks) {
  if (!isTyping_) return;
  // Taken out before StopAllEffects, which would discard it. Skipping starts no cursor, even if
  // one was asked for.
  std::function<void()> done = std::move(onComplete_);
  StopAllEffects();
  if (engine::Text* l = textLabel.Get()) l->SetMaxVisibleCharacters(static_cast<int>(l->characterCount()));
  if (withCallbacks && done) done();
}

}  // namespace REZAL
