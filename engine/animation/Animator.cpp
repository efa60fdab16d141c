/*
 * Advances the enabled animators and writes their poses onto scene objects. OnEnable and OnDisable
 * keep the live list that UpdateAll walks. Advance does one step: move the time, fire the events
 * passed, finish a running fade or look for a transition, then apply the curves. Entering a state
 * drops its bindings and the next Apply resolves them again. Event operations can call back into
 * the same animator, so Advance checks after them that it is still enabled with the same
 * controller.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/animation/AnimationBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Enabled animators, in the order they were enabled.
std::vector<Ref<Animator>>& Live() {
  static std::vector<Ref<Animator>> live;
  return live;
}

// Every engine, as it starts, gets an empty list advanced in its Animation slot.
const bool kRegistered = RuntimeInitialize::Register(InitializePhase::StaticReset, "Animator", [] {
  Live().clear();
  Engine::Current().AddSlotHook(FrameSlot::Animation,
                                [] { Animator::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
});

// A loop can pass an event many times in one long frame; beyond this it is not repeated.
constexpr int kMaxPassesPerFrame = 64;

}  // namespace

void Animator::UpdateAll(float scaledDelta, float unscaledDelta) {
  (void)kRegistered;
  // Copy: an event may enable or disable animators.
  const auto live = Live();
  // Each Ref is checked when its turn comes, since an earlier animator's event may have destroyed
  // or disabled it. One enabled during the walk first advances on the next call.
  for (const auto& ref : live) {
    Animator* a = ref.Get();
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == UpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
  }
  std::erase_if(Live(), [](const Ref<Animator>& r) { return !r.IsAlive(); });
}

void Animator::OnEnable() {
  (void)kRegistered;
  Live().emplace_back(this);
  // initialized_ stays false until a Reset has found a controller, so the first start happens even
  // with keepAnimatorStateOnDisable.
  if (!initialized_ || !keepAnimatorStateOnDisable) Reset();
}

void Animator::OnDisable() {
  std::erase_if(Live(), [this](const Ref<Animator>& r) { return r.Get() == this || !r.IsAlive(); });
}

// A null controller is accepted: Reset then leaves no parameters and no state, and Advance does
// nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  initialized_ = false;
  Reset();
}

// Parameters are copied out of the shared, const controller, so each animator changes its own
// values. A controller without states leaves current_ empty.
void Animator::Reset() {
  params_.clear();
  current_ = Playing{};
  next_ = Playing{};
  fadeElapsed_ = fadeDuration_ = 0.0;
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    Param v{p.type};
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    v.b = p.defaultBool;
    params_.emplace_back(p.name, v);
  }
  Enter(current_, controller_->DefaultStateIndex(), 0.0f);
  initialized_ = true;
}

// The whole text is the key, so another name or operation still gets its own line. SetController
// does not clear the set.
void Animator::WarnOnce(const std::string& text) const {
  if (warned_.insert(text).second)
    Log::Warning(fmt::format("Animator on '{}': {}", name(), text));
}

// --- parameters -----------------------------------------------------------------

Animator::Param* Animator::FindParam(const std::string& name, AnimatorControllerParameterType type,
                                     const char* op) {
  for (auto& [n, p] : params_)
    if (n == name) {
      if (p.type == type) return &p;
      WarnOnce(fmt::format("{} on parameter '{}' of another type", op, name));
      return nullptr;
    }
  WarnOnce(fmt::format("parameter '{}' does not exist", name));
  return nullptr;
}

// The reading overload neither checks the type nor warns: getters fall back to false or 0, and a
// condition on a missing parameter fails.
const Animator::Param* Animator::FindParam(const std::string& name) const {
  for (const auto& [n, p] : params_)
    if (n == name) return &p;
  return nullptr;
}

// A trigger stays set until a transition conditioned on it starts, ResetTrigger clears it or the
// animator resets.
void Animator::SetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->b;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name);
  return p ? p->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Param* p = FindParam(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name);
  return p ? p->f : 0.0f;
}

// --- states -----------------------------------------------------------------------

float Animator::LengthOf(const Playing& p) const {
  if (!controller_ || p.state < 0) return 0.0f;
  const auto& clip = controller_->states[static_cast<std::size_t>(p.state)].motion;
  return clip ? clip->Length() : 0.0f;
}

// The state is set before LengthOf, which reads it. Normalized 0.5 in a 2 s clip starts at 1 s;
// negative or non-finite values start at 0.
void Animator::Enter(Playing& p, int state, float normalizedTime) {
  p = Playing{};
  p.state = state;
  if (state < 0) return;
  const float length = LengthOf(p);
  p.time = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * length : 0.0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!controller_ || current_.state < 0) return info;
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_.state)];
  info.name = s.name;
  info.length = LengthOf(current_);
  // A state without clip length reports 1, so code waiting for the end does not wait forever.
  // Otherwise 5 s into a 2 s clip gives 2.5.
  info.normalizedTime = info.length > 0.0f ? static_cast<float>(current_.time / info.length) : 1.0f;
  info.speed = s.speed;
  info.loop = s.motion && s.motion->loop;
  return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!controller_ || next_.state < 0) return info;
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(next_.state)];
  info.name = s.name;
  info.length = LengthOf(next_);
  info.normalizedTime = info.length > 0.0f ? static_cast<float>(next_.time / info.length) : 1.0f;
  info.speed = s.speed;
  info.loop = s.motion && s.motion->loop;
  return info;
}

bool Animator::IsInTransition(int /*layer*/) const { return next_.state >= 0; }

// An unknown name leaves the running state and any fade untouched; naming the current state
// restarts it.
void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
  if (!controller_) return;
  const int index = controller_->FindState(stateName);
  if (index < 0) {
    WarnOnce(fmt::format("state '{}' does not exist", stateName));
    return;
  }
  next_ = Playing{};
  Enter(current_, index, normalizedTime);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds) {
  AnimatorStateTransition t;
  t.destinationState = stateName;
  t.duration = seconds;
  StartTransition(t);
}

float Animator::GetClipLength(const std::string& clipName) const {
  if (!controller_) return 0.0f;
  for (const auto& clip : controller_->animationClips())
    if (clip->name == clipName) return clip->Length();
  return 0.0f;
}

// --- transitions ------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const auto& c : t.conditions) {
    const Param* p = FindParam(c.parameter);
    if (!p) return false;
    const float value = p->type == AnimatorControllerParameterType::Float ? p->f : static_cast<float>(p->i);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p->b; break;
      case AnimatorConditionMode::IfNot: ok = !p->b; break;
      case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = value < c.threshold; break;
      // Equals and NotEqual compare ints, with the threshold truncated: 2.9 counts as 2.
      case AnimatorConditionMode::Equals: ok = p->i == static_cast<int>(c.threshold); break;
      case AnimatorConditionMode::NotEqual: ok = p->i != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
  for (const auto& c : t.conditions)
    for (auto& [n, p] : params_)
      if (n == c.parameter && p.type == AnimatorControllerParameterType::Trigger) p.b = false;
}

bool Animator::StartTransition(const AnimatorStateTransition& t) {
  const int dest = controller_ ? controller_->FindState(t.destinationState) : -1;
  if (dest < 0) {
    WarnOnce(fmt::format("state '{}' does not exist", t.destinationState));
    return false;
  }
  // Consumed only once the destination is known, so a misspelt state leaves the triggers set.
  ConsumeTriggers(t);
  if (t.duration <= 0.0f || current_.state < 0) {
    next_ = Playing{};
    Enter(current_, dest, t.offset);
    return true;
  }
  // During a fade this replaces the incoming state and restarts the fade clock; current_ plays on
  // underneath.
  Enter(next_, dest, t.offset);
  fadeElapsed_ = 0.0;
  fadeDuration_ = t.duration;
  return true;
}

// Does nothing during a fade. previousTime is the time before this step, needed to see whether an
// exit time was crossed. List order is priority: the first transition that starts ends the search.
void Animator::CheckTransitions(double previousTime) {
  if (!controller_ || current_.state < 0 || next_.state >= 0) return;
  for (const auto& t : controller_->anyStateTransitions) {
    if (!t.canTransitionToSelf && controller_->FindState(t.destinationState) == current_.state) continue;
    if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
    if (ConditionsHold(t) && StartTransition(t)) return;
  }
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_.state)];
  const float length = LengthOf(current_);
  // A state with no clip length counts as going from 0 to 1 in every step, so an exit time up to 1
  // is reached straight away.
  const double now = length > 0.0f ? current_.time / length : 1.0;
  const double before = length > 0.0f ? previousTime / length : 0.0;
  for (const auto& t : s.transitions) {
    if (t.hasExitTime) {
      // From 1 up the exit time stays reached, so conditions may come true later. Below 1 the step
      // must cross it: with exitTime 0.5, 1.4 to 1.6 gives floor(1.1) = 1 > floor(0.9) = 0 and
      // passes; 1.6 to 1.8 gives 1 and 1 and does not.
      bool reached = now >= t.exitTime;
      // Below 1 the exit time comes round again in every loop.
      if (reached && t.exitTime < 1.0f && before >= t.exitTime)
        reached = std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
      if (!reached) continue;
    } else if (t.conditions.empty()) {
      continue;
    }
    if (ConditionsHold(t) && StartTransition(t)) return;
  }
}

// --- time, events and curves --------------------------------------------------------

void Animator::FireEvents(const Playing& p, double from, double to) {
  // A step that does not move forwards fires nothing, so a held animator does not repeat events.
  if (!controller_ || p.state < 0 || to <= from) return;
  // Held, not referenced: an event's operation may swap the controller (freeing the old
  // one), play another state or disable this animator.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const std::shared_ptr<const AnimationClip> clip =
      controller->states[static_cast<std::size_t>(p.state)].motion;
  if (!clip || clip->events.empty()) return;
  const double length = clip->Length();
  const std::vector<AnimationEvent> events = clip->events;
  for (const AnimationEvent& e : events) {
    int passes = 0;
    if (clip->loop && length > 0.0) {
      // The event recurs at e.time + k * length; fire each recurrence in [from, to).
      double k = std::ceil((from - e.time) / length);
      // With a 1 s clip, an event at 0.2 and a step from 0.9 to 2.3, k = ceil(0.7) = 1, so it
      // fires at 1.2 and 2.2. A recurrence exactly at the step's end is left to the next step.
      if (k < 0) k = 0;
      for (double at = e.time + k * length; at < to && passes < kMaxPassesPerFrame; at += length, ++passes)
        if (at >= from) {
          if (!AnimationBindings::SendEvent(gameObject(), e))
            WarnOnce(fmt::format("AnimationEvent '{}' has no receiver", e.functionName));
        }
    } else {
      // Once: in [from, to), or at the very end when the end is reached.
      const bool inWindow =
          e.time >= from && (e.time < to || (to >= length && e.time <= length && from < length));
      if (inWindow && !AnimationBindings::SendEvent(gameObject(), e))
        WarnOnce(fmt::format("AnimationEvent '{}' has no receiver", e.functionName));
    }
    // After a Play or cross-fade from an event, the remaining events of this clip still fire;
    // disabling the animator or swapping the controller stops them.
    if (!isActiveAndEnabled() || controller_ != controller) return;
  }
}

void Animator::Resolve(Playing& p) {
  // Marked even if targets turn out missing, so lookups are not repeated every frame. A child or
  // component added later is picked up when the state is next entered.
  p.resolved = true;
  p.bound.clear();
  if (!controller_ || p.state < 0) return;
  const auto& clip = controller_->states[static_cast<std::size_t>(p.state)].motion;
  if (!clip) return;
  auto find = [this](const std::string& path) -> GameObject* {
    if (path.empty()) return &gameObject();
    Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  };
  for (std::size_t i = 0; i < clip->curves.size(); ++i) {
    const auto& c = clip->curves[i];
    GameObject* target = find(c.path);
    if (!target) {
      WarnOnce(fmt::format("no child '{}' for clip '{}'", c.path, clip->name));
      continue;
    }
    Bound b;
    b.curve = static_cast<int>(i);
    b.object = target;
    if (c.type == "GameObject" && c.property == "m_IsActive") {
      b.active = true;
    } else if (const auto* prop = AnimationBindings::FindFloat(c.type, c.property)) {
      Component* comp = prop->find(*target);
      if (!comp) continue;
      b.component = comp;
      b.property = prop;
    } else {
      WarnOnce(fmt::format("property {}.{} is not animatable", c.type, c.property));
      continue;
    }
    p.bound.push_back(b);
  }
  for (std::size_t i = 0; i < clip->spriteCurves.size(); ++i) {
    const auto& c = clip->spriteCurves[i];
    GameObject* target = find(c.path);
    const auto* prop = AnimationBindings::FindSprite(c.type, c.property);
    if (!target || !prop) {
      WarnOnce(fmt::format("sprite curve {}.{} on '{}' has no target", c.type, c.property, c.path));
      continue;
    }
    Component* comp = prop->find(*target);
    if (!comp) continue;
    Bound b;
    b.curve = static_cast<int>(i);
    // Tells Apply that property points to a SpriteProperty; the field is a void pointer, so flag
    // and cast must agree.
    b.sprite = true;
    b.object = target;
    b.component = comp;
    b.property = prop;
    p.bound.push_back(b);
  }
}

void Animator::Apply() {
  // Reused every frame, so a steady animator allocates nothing.
  std::vector<BlendValue>& values = scratch_;
  values.clear();
  // Weight of the incoming state: 0.1 s into a 0.4 s fade gives 0.25, leaving 0.75 for current_.
  // Without a fade current_ has it all.
  const double w =
      next_.state >= 0 && fadeDuration_ > 0.0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0) : 0.0;
  auto collect = [&](Playing& p, float weight) {
    if (p.state < 0) return;
    if (!p.resolved) Resolve(p);
    const auto& clip = controller_->states[static_cast<std::size_t>(p.state)].motion;
    if (!clip) return;
    const double length = clip->Length();
    double t = p.time;
    // Time is stored unwrapped and folded only here: 2.5 s in a 1 s clip samples 0.5 when looping
    // and 1.0 when not.
    if (length > 0.0) t = clip->loop ? std::fmod(t, length) : std::min(t, length);
    for (const Bound& b : p.bound) {
      if (b.sprite) {
        const auto& keys = clip->spriteCurves[static_cast<std::size_t>(b.curve)].keys;
        std::shared_ptr<const Sprite> shown;
        // The last key in the list that is not after t wins, so keys must be in time order; the
        // small margin absorbs rounding.
        for (const auto& k : keys)
          if (k.time <= t + 1e-6) shown = k.sprite;
        // Sprites cannot be mixed, so a state needs at least half the weight to show its own. At
        // exactly 0.5 both write and next_, collected second, stands. Before the first key, that
        // key's sprite is shown.
        if (weight >= 0.5f && !keys.empty())
          if (Component* c = b.component.Get())
            static_cast<const AnimationBindings::SpriteProperty*>(b.property)
                ->set(*c, shown ? shown : keys.front().sprite);
        continue;
      }
      const float v = clip->curves[static_cast<std::size_t>(b.curve)].curve.Evaluate(static_cast<float>(t));
      values.push_back({&b, v, weight});
    }
  };
  collect(current_, static_cast<float>(1.0 - w));
  collect(next_, static_cast<float>(w));

  // Blend a property driven by both states; otherwise each state's value stands.
  for (std::size_t i = 0; i < values.size(); ++i) {
    BlendValue& a = values[i];
    if (a.weight < 0.0f) continue;
    float v = a.value;
    for (std::size_t j = i + 1; j < values.size(); ++j) {
      BlendValue& b = values[j];
      const bool same = b.bound->active == a.bound->active && b.bound->property == a.bound->property &&
                        b.bound->component == a.bound->component && b.bound->object == a.bound->object;
      if (!same) continue;
      const float total = a.weight + b.weight;
      // Weighted mean: 10 at 0.75 and 20 at 0.25 give 12.5. The negative weight set below marks
      // the second entry as already merged.
      v = total > 0.0f ? (a.value * a.weight + b.value * b.weight) / total : b.value;
      b.weight = -1.0f;
    }
    if (a.bound->active) {
      // Fading from active (1) to inactive (0) turns the object off once the incoming weight
      // reaches 0.5.
      if (GameObject* g = a.bound->object.Get()) g->SetActive(v > 0.5f);
    } else if (Component* c = a.bound->component.Get()) {
      static_cast<const AnimationBindings::FloatProperty*>(a.bound->property)->set(*c, v);
    }
  }
}

void Animator::Advance(float deltaTime) {
  if (!controller_ || current_.state < 0) return;
  // Animators play forwards only: a negative or broken speed holds the pose.
  const double rate = std::isfinite(speed) && speed > 0.0f ? speed : 0.0;
  // A zero step still checks transitions and applies the pose, so a held animator goes on reacting
  // to parameters.
  const double dt =
      std::isfinite(deltaTime) && deltaTime > 0.0f ? static_cast<double>(deltaTime) * rate : 0.0;
  // Held for the step: an event may swap the controller.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const auto& states = controller->states;
  const double before = current_.time;
  current_.time += dt * states[static_cast<std::size_t>(current_.state)].speed;
  FireEvents(current_, before, current_.time);
  // The events may have disabled this animator or swapped the controller, and then states no
  // longer belongs to what is playing.
  if (!isActiveAndEnabled() || controller_ != controller || current_.state < 0) return;
  if (next_.state >= 0) {
    const double nextBefore = next_.time;
    next_.time += dt * states[static_cast<std::size_t>(next_.state)].speed;
    FireEvents(next_, nextBefore, next_.time);
    if (!isActiveAndEnabled() || controller_ != controller || next_.state < 0) return;
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_) {
      // The incoming state takes over with its time and resolved bindings; transitions out of it
      // are looked for from the next step on.
      current_ = std::move(next_);
      next_ = Playing{};
    }
  } else {
    CheckTransitions(before);
  }
  Apply();
}

}  // namespace engine
