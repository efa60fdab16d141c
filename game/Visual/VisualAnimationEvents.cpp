/*
 * Connects event names used in animation clips to method calls on the visual effect components.
 * Every entry pairs a component type and a name with a small lambda, which gets the component and
 * the fired event and passes on the string or integer parameter where the method takes one. The
 * table is filled by the first call to RegisterVisualAnimationEvents, and later calls leave it as
 * it is.
 */
#include "game/Visual/VisualAnimationEvents.h"

#include "engine/animation/AnimationBindings.h"
#include "game/Visual/AnimationEventHelper.h"
#include "game/Visual/AnimationEventTextMapper.h"
#include "game/Visual/AnimatorParameterSetter.h"
#include "game/Visual/CrackEffectController.h"
#include "game/Visual/RandomProjectileLauncher.h"
#include "game/Visual/TextTypingEffect.h"

namespace {

using engine::AnimationBindings;
using engine::AnimationEvent;

// The strings are the link to the clips. A method can be renamed by changing its lambda alone, but
// a changed string no longer matches the events in existing clips.
void RegisterAll() {
  using REZAL::AnimationEventHelper;
  using REZAL::AnimationEventTextMapper;
  using REZAL::CrackEffectController;
  using REZAL::RandomProjectileLauncher;
  using REZAL::TextTypingEffect;
  AnimationBindings::RegisterEvent<AnimationEventTextMapper>(
      "TypeTextByKey",
      [](AnimationEventTextMapper& m, const AnimationEvent& e) { m.TypeTextByKey(e.stringParameter); });
  AnimationBindings::RegisterEvent<AnimationEventTextMapper>(
      "SkipAllTyping", [](AnimationEventTextMapper& m, const AnimationEvent&) { m.SkipAllTyping(); });
  AnimationBindings::RegisterEvent<AnimationEventTextMapper>(
      "Init", [](AnimationEventTextMapper& m, const AnimationEvent&) { m.Init(); });
  AnimationBindings::RegisterEvent<TextTypingEffect>(
      "SkipTyping", [](TextTypingEffect& t, const AnimationEvent&) { t.SkipTyping(); });
  AnimationBindings::RegisterEvent<TextTypingEffect>(
      "StopAllEffects", [](TextTypingEffect& t, const AnimationEvent&) { t.StopAllEffects(); });
  // The clip supplies the index through the event's integer field, and it reaches the helper
  // unchanged.
  AnimationBindings::RegisterEvent<AnimationEventHelper>(
      "Anim_PlayEffectByIndex",
      [](AnimationEventHelper& h, const AnimationEvent& e) { h.Anim_PlayEffectByIndex(e.intParameter); });
  AnimationBindings::RegisterEvent<AnimationEventHelper>(
      "Anim_PlayEffectAtPoint",
      [](AnimationEventHelper& h, const AnimationEvent& e) { h.Anim_PlayEffectAtPoint(e.stringParameter); });
  // The string parameter is already taken by the method's argument, so the choice between true and
  // false lies in the event name.
  AnimationBindings::RegisterEvent<AnimatorParameterSetter>(
      "SetBoolTrue",
      [](AnimatorParameterSetter& s, const AnimationEvent& e) { s.SetBoolTrue(e.stringParameter); });
  AnimationBindings::RegisterEvent<AnimatorParameterSetter>(
      "SetBoolFalse",
      [](AnimatorParameterSetter& s, const AnimationEvent& e) { s.SetBoolFalse(e.stringParameter); });
  AnimationBindings::RegisterEvent<CrackEffectController>(
      "StartCrackEffect", [](CrackEffectController& c, const AnimationEvent&) { c.StartCrackEffect(); });
  AnimationBindings::RegisterEvent<CrackEffectController>(
      "ResetEffect", [](CrackEffectController& c, const AnimationEvent&) { c.ResetEffect(); });
  AnimationBindings::RegisterEvent<RandomProjectileLauncher>(
      "Launch", [](RandomProjectileLauncher& l, const AnimationEvent&) { l.Launch(); });
  AnimationBindings::RegisterEvent<RandomProjectileLauncher>(
      "StartAutoLaunch", [](RandomProjectileLauncher& l, const AnimationEvent&) { l.StartAutoLaunch(); });
  AnimationBindings::RegisterEvent<RandomProjectileLauncher>(
      "StopAutoLaunch", [](RandomProjectileLauncher& l, const AnimationEvent&) { l.StopAutoLaunch(); });
  AnimationBindings::RegisterEvent<RandomProjectileLauncher>(
      "ToggleAutoLaunch", [](RandomProjectileLauncher& l, const AnimationEvent&) { l.ToggleAutoLaunch(); });
}

}  // namespace

void RegisterVisualAnimationEvents() {
  // The registry is process-wide and adds a call per registration: register once.
  static const bool registered = [] {
    // The initialiser of a local static runs once, and other threads that arrive meanwhile wait
    // for it. If it throws, the static stays unset and the next call runs RegisterAll again.
    RegisterAll();
    return true;
  }();
  (void)registered;
}
