/*
 * Wires a button's click and its trigger entries to handlers that run the configured actions and
 * sounds. One physical press can arrive by several routes in the same frame: pointer up, pointer
 * click, the button's own click and the press relay. Frame stamps tie these together, so that a
 * touch tap is resolved once and its sound chosen once, whichever route comes first. A stamp equal
 * to the current frame means that the step is already done; -1 means not yet.
 */
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystems/EventTrigger.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/UI/Button/IPressHoldBehaviour.h"
#include "game/HalcyFramework/UI/Button/ScrollRectDragForwarder.h"
#include "game/HalcyFramework/UI/Button/TouchSelectPressRelay.h"
#include "game/Sound/UIClipPlayer.h"

namespace {
std::int64_t Frame() { return engine::Time::frameCount(); }

// Walks up the parent chain from the candidate, which itself counts as a match; null gives false.
bool IsSelfOrDescendant(const engine::GameObject* candidate, const engine::GameObject& root) {
  for (const engine::Transform* t = candidate ? &engine::TransformOf(*candidate) : nullptr; t;
       t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}
}  // namespace

bool ButtonBaseBehaviour::interactable() const { return button && button->interactable(); }

void ButtonBaseBehaviour::SetInteractable(bool value) {
  if (engine::Button* b = button.Get()) b->SetInteractable(value);
}

ITouchSelectable* ButtonBaseBehaviour::touchSelectable() const {
  // The item is held as a component handle, so a destroyed item reads as none and touch selection
  // switches itself off.
  return dynamic_cast<ITouchSelectable*>(touchSelectableComponent.Get());
}

bool ButtonBaseBehaviour::IsChildPressButton() const {
  // True when the button sits on another object and no trigger entries are wired, so the click
  // sound has to come from OnButtonClicked.
  return IsIgnoreEventTrigger && button && &button->gameObject() != &gameObject();
}

void ButtonBaseBehaviour::OnInitButton() {
  engine::Button* b = button.Get();
  if (!b) return;
  // The callbacks capture a handle instead of this, because the button or trigger may outlive this
  // component; a late event then does nothing.
  engine::Ref<ButtonBaseBehaviour> self(this);
  clickConnection = b->onClick().Connect([self] {
    if (ButtonBaseBehaviour* me = self.Get()) me->OnButtonClicked();
  });
  if (IsIgnoreEventTrigger) return;

  // The entries go on the target graphic's object when there is one, which may differ from the
  // button's own object.
  engine::GameObject& triggerObject = b->targetGraphic() ? b->targetGraphic()->gameObject() : b->gameObject();
  auto* trigger = engine::FindComponent<engine::EventTrigger>(triggerObject);
  if (!trigger) trigger = &engine::AddComponentTo<engine::EventTrigger>(triggerObject);

  using Kind = engine::EventTriggerType;
  const auto pointer = [self](void (ButtonBaseBehaviour::*handler)(engine::PointerEventData&)) {
    return [self, handler](engine::BaseEventData& e) {
      auto* pe = dynamic_cast<engine::PointerEventData*>(&e);
      // Event data of another type is dropped here, so the pointer handlers can rely on a real
      // PointerEventData.
      if (ButtonBaseBehaviour* me = self.Get(); me && pe) (me->*handler)(*pe);
    };
  };
  const auto plain = [self](void (ButtonBaseBehaviour::*handler)(engine::BaseEventData&)) {
    return [self, handler](engine::BaseEventData& e) {
      if (ButtonBaseBehaviour* me = self.Get()) (me->*handler)(e);
    };
  };
  const std::pair<Kind, std::function<void(engine::BaseEventData&)>> entries[] = {
      {Kind::PointerEnter, pointer(&ButtonBaseBehaviour::OnPointerEnter)},
      {Kind::PointerDown, pointer(&ButtonBaseBehaviour::OnPointerDown)},
      {Kind::PointerClick, pointer(&ButtonBaseBehaviour::OnPointerClick)},
      {Kind::PointerUp, pointer(&ButtonBaseBehaviour::OnPointerUp)},
      {Kind::PointerExit, pointer(&ButtonBaseBehaviour::OnPointerExit)},
      {Kind::Select, plain(&ButtonBaseBehaviour::OnSelect)},
      {Kind::Deselect, plain(&ButtonBaseBehaviour::OnDeselect)},
  };
  for (const auto& [kind, callback] : entries) {
    // Entries added by an earlier run count as present too, so wiring again does not double the
    // callbacks.
    bool present = false;
    for (const engine::EventTrigger::Entry& entry : trigger->triggers())
      present = present || entry.eventID == kind;
    if (present) continue;  // an entry set in the scene wins
    engine::EventTrigger::Entry& entry = trigger->triggers().emplace_back();
    entry.eventID = kind;
    entry.callback.AddListener(callback);
  }

  // The hold behaviour is looked for on this object but the forwarder on the trigger object, which
  // receives at most one from here.
  if (MobilePlatform::IsMobile() && !GetComponent<IPressHoldBehaviour>() &&
      !engine::FindComponent<ScrollRectDragForwarder>(triggerObject))
    engine::AddComponentTo<ScrollRectDragForwarder>(triggerObject);
}

bool ButtonBaseBehaviour::SeenBefore(Enum_ButtonEvent kind, const engine::BaseEventData& e) {
  // The kind is used as an index, so its values must stay below 8, the size of seen.
  Seen& s = seen[static_cast<int>(kind)];
  // Frame and address are both compared: a later event may reuse an address, and two different
  // events may share a frame.
  if (s.frame == Frame() && s.event == &e) return true;
  s.frame = Frame();
  s.event = &e;
  return false;
}

void ButtonBaseBehaviour::OnButtonClicked() {
  // On the frame of a touch release the button's click must obey the tap result. A first tap
  // released in frame 120 resolves to Select and stops here; a second in frame 180 resolves to
  // Execute and goes on to the action. Clicks in frames without such a release skip this gate.
  if (touchSelectable() && touchSelectUpFrame == Frame()) {
    if (ResolveTouchTap() != TouchTapResult::Execute) return;  // the tap selected or was ignored
  }
  PlayChildButtonClickAudio();
  if (clickAction) clickAction();
}

void ButtonBaseBehaviour::PlayChildButtonClickAudio() {
  if (!IsChildPressButton() || isInvokingClickFromCode) return;
  const std::int64_t frame = Frame();
  // Silent when this object's own up or click handler ran in this frame, or when the tap sound was
  // already settled.
  if (pointerUpClickFrame == frame || touchTapAudioFrame == frame) return;
  if (touchSelectable() && touchSelectUpFrame == frame) return;
  touchTapAudioFrame = frame;
  PlayClickAudio();
}

void ButtonBaseBehaviour::OnPointerEnter(engine::PointerEventData& e) {
  if (SeenBefore(Enum_ButtonEvent::PointerEnter, e) || TouchSelection::IsTouch(&e)) return;
  if (OnPointerEnterAction) OnPointerEnterAction(e);
  // For a button on another object, the hover sound needs the pointer to be over that button or
  // its descendants; the enter action above has already run.
  if (IsChildPressButton()) {
    const engine::GameObject* entered = e.pointerEnter.Get();
    if (!entered || !IsSelfOrDescendant(entered, button->gameObject())) return;
  }
  PlayAudio(Enum_ButtonEvent::PointerEnter);
}

void ButtonBaseBehaviour::OnPointerDown(engine::PointerEventData& e) {
  if (SeenBefore(Enum_ButtonEvent::PointerDown, e)) return;
  if (OnOnPointerDownAction) OnOnPointerDownAction(e);
  // A touch-select tap stays silent on press, since whether it selects or executes is known only
  // once the tap is resolved.
  if (!IsTouchSelectTap(&e)) PlayAudio(Enum_ButtonEvent::PointerDown);
}

void ButtonBaseBehaviour::OnPointerClick(engine::PointerEventData& e) {
  if (SeenBefore(Enum_ButtonEvent::PointerClick, e)) return;
  pointerUpClickFrame = Frame();
  TouchTapResult result = TouchTapResult::Execute;
  // A handled tap has had its sound chosen inside the call, so only the action is left, and only
  // for Execute.
  if (HandleTouchSelectPointerClick(&e, result)) {
    if (result == TouchTapResult::Execute && OnPointerClickAction) OnPointerClickAction(e);
    return;
  }
  if (OnPointerClickAction) OnPointerClickAction(e);
  if (!IsChildPressButton()) PlayAudio(Enum_ButtonEvent::PointerClick);
}

void ButtonBaseBehaviour::OnPointerUp(engine::PointerEventData& e) {
  if (SeenBefore(Enum_ButtonEvent::PointerUp, e)) return;
  pointerUpClickFrame = Frame();
  if (OnPointerUpAction) OnPointerUpAction(e);
  // The touch step must stay first in this condition: it records the release frame that
  // OnButtonClicked depends on, even when no sound follows.
  if (!HandleTouchSelectPointerUp(&e) && !IsChildPressButton()) PlayAudio(Enum_ButtonEvent::PointerUp);
}

void ButtonBaseBehaviour::OnPointerExit(engine::PointerEventData& e) {
  if (SeenBefore(Enum_ButtonEvent::PointerExit, e) || TouchSelection::IsTouch(&e)) return;
  if (OnPointerExitAction) OnPointerExitAction(e);
  PlayAudio(Enum_ButtonEvent::PointerExit);
}

void ButtonBaseBehaviour::OnSelect(engine::BaseEventData& e) {
  if (SeenBefore(Enum_ButtonEvent::Select, e)) return;
  // Set before the action runs, so the action already sees the new state through IsSelected.
  isSelected = true;
  if (OnSelectAction) OnSelectAction(e);
  PlayAudio(Enum_ButtonEvent::Select);
}

void ButtonBaseBehaviour::OnDeselect(engine::BaseEventData& e) {
  if (SeenBefore(Enum_ButtonEvent::Deselect, e)) return;
  isSelected = false;
  if (OnDeselectAction) OnDeselectAction(e);
  PlayAudio(Enum_ButtonEvent::Deselect);
}

void ButtonBaseBehaviour::SetTouchSelectable(ITouchSelectable* item, bool toggleOnRetap) {
  // An item that is not a component leaves the handle empty, which has the same effect as passing
  // none.
  touchSelectableComponent = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(item));
  isTouchSelectToggle = toggleOnRetap;
  // The button's object receives the press itself in this layout, so a relay there passes the
  // touch steps back to this behaviour.
  if (MobilePlatform::IsMobile() && item && button && &button->gameObject() != &gameObject())
    TouchSelectPressRelay::Ensure(&button->gameObject(), *this);
}

void ButtonBaseBehaviour::PlayAudio(Enum_ButtonEvent e) const {
  const auto it = dict_Audio.find(e);
  if (it != dict_Audio.end()) UIClipPlayer::Play(it->second);
}

void ButtonBaseBehaviour::PlayClickAudio() const {
  if (dict_Audio.count(Enum_ButtonEvent::PointerClick)) {
    PlayAudio(Enum_ButtonEvent::PointerClick);
  } else if (dict_Audio.count(Enum_ButtonEvent::PointerUp)) {
    PlayAudio(Enum_ButtonEvent::PointerUp);
  } else {
    PlayAudio(Enum_ButtonEvent::PointerDown);
  }
}

void ButtonBaseBehaviour::InvokeClickButton() {
  // The previous value is restored rather than false, so a nested call does not clear the flag
  // while the outer one is still running.
  const bool was = isInvokingClickFromCode;
  isInvokingClickFromCode = true;
  if (engine::Button* b = button.Get()) b->onClick().Invoke();
  isInvokingClickFromCode = was;
}

bool ButtonBaseBehaviour::IsTouchSelectTap(const engine::PointerEventData* e) const {
  return e && e->button == engine::PointerEventData::InputButton::Left && touchSelectable() &&
         TouchSelection::IsTouch(e);
}

bool ButtonBaseBehaviour::HandleTouchSelectPointerUp(engine::PointerEventData* e) {
  if (!IsTouchSelectTap(e)) return false;
  const std::int64_t frame = Frame();
  if (touchSelectUpFrame != frame) {
    touchSelectUpFrame = frame;
    // Releasing a drag settles the frame as Ignored before a click can be resolved, so
    // ResolveTouchTap returns that instead of tapping, and the current selection is dropped.
    if (TouchSelection::IsDragRelease(e)) {
      touchTapFrame = frame;
      touchTapResult = TouchTapResult::Ignored;
      TouchSelection::Clear();
    }
  }
  // Also true for a repeated delivery in the same frame, so the caller does not play the up sound
  // for it.
  return true;
}

bool ButtonBaseBehaviour::HandleTouchSelectPointerClick(engine::PointerEventData* e, TouchTapResult& result) {
  result = TouchTapResult::Execute;
  if (!e || e->button != engine::PointerEventData::InputButton::Left) return false;
  const std::int64_t frame = Frame();
  // A tap already resolved in this frame is still handled here, even if the click action has since
  // removed the touch item.
  if (touchTapFrame != frame && !IsTouchSelectTap(e)) return false;
  result = ResolveTouchTap();
  // Select borrows the enter clip, because touches are turned away in OnPointerEnter; Ignored
  // plays nothing.
  if (touchTapAudioFrame != frame) {
    touchTapAudioFrame = frame;
    if (result == TouchTapResult::Execute) {
      PlayClickAudio();
    } else if (result == TouchTapResult::Select) {
      PlayAudio(Enum_ButtonEvent::PointerEnter);
    }
  }
  return true;
}

TouchTapResult ButtonBaseBehaviour::ResolveTouchTap() {
  const std::int64_t frame = Frame();
  // Later routes in the frame get the stored answer. A second Tap could take the selection just
  // made as the earlier tap and execute at once.
  if (touchTapFrame == frame) return touchTapResult;
  touchTapFrame = frame;
  ITouchSelectable* item = touchSelectable();
  touchTapResult = TouchSelection::Tap(item);
  // With the toggle on, executing drops the selection, so the next tap on the item selects again.
  if (touchTapResult == TouchTapResult::Execute && isTouchSelectToggle) TouchSelection::Deselect(item);
  return touchTapResult;
}
