#pragma once
// Base of every clickable control: wraps one UI button, routes its pointer events (enter,
// down, click, up, exit) and selection events (select, deselect) to actions set from
// code, plays a clip per event, runs the click action when the button fires, and on a
// phone applies tap-to-select, tap-again-to-execute through TouchSelection.
//
//   btn_buy->SetClickAction([this] { Buy(); });
//   btn_buy->SetOnPointerEnterAction([this](engine::PointerEventData&) { ShowInfo(); });
//   btn_buy->SetTouchSelectable(this, false);   // node cells: first tap selects
//
// The handlers are reached both by the event-trigger entries the wiring adds and by the
// event system itself when the trigger sits on this object; each event runs its handler
// once however many routes deliver it.
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/UI/Button/Enum_ButtonEvent.h"
#include "game/Sound/UIClipPlayer.h"

class ButtonBaseBehaviour : public HalcyUIBehaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerDownHandler,
                            public engine::IPointerClickHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler,
                            public engine::ISelectHandler,
                            public engine::IDeselectHandler {
 public:
  using PointerAction = std::function<void(engine::PointerEventData&)>;
  using EventAction = std::function<void(engine::BaseEventData&)>;

  // Do not attach event-trigger entries (the button on a child object reports itself).
  bool IsIgnoreEventTrigger = false;
  engine::Ref<engine::Button> button;
  std::map<Enum_ButtonEvent, UIClipPlayer::Clip> dict_Audio;
  std::function<void()> clickAction;
  PointerAction OnPointerEnterAction;
  PointerAction OnOnPointerDownAction;
  PointerAction OnPointerClickAction;
  PointerAction OnPointerUpAction;
  PointerAction OnPointerExitAction;
  EventAction OnSelectAction;
  EventAction OnDeselectAction;
  // An executing second tap also deselects the item.
  bool isTouchSelectToggle = false;
  std::int64_t touchSelectUpFrame = -1;
  std::int64_t touchTapFrame = -1;
  TouchTapResult touchTapResult = TouchTapResult::Select;
  std::int64_t touchTapAudioFrame = -1;
  std::int64_t pointerUpClickFrame = -1;
  bool isInvokingClickFromCode = false;

  bool interactable() const;
  void SetInteractable(bool value);
  bool IsSelected() const { return isSelected; }
  ITouchSelectable* touchSelectable() const;

  virtual void SetClickAction(std::function<void()> action) { clickAction = std::move(action); }
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnSelect(engine::BaseEventData& e) override;
  void OnDeselect(engine::BaseEventData& e) override;

  void SetOnPointerEnterAction(PointerAction a) { OnPointerEnterAction = std::move(a); }
  void SetOnPointerDownAction(PointerAction a) { OnOnPointerDownAction = std::move(a); }
  void SetOnPointerClickAction(PointerAction a) { OnPointerClickAction = std::move(a); }
  void SetOnPointerUpAction(PointerAction a) { OnPointerUpAction = std::move(a); }
  void SetOnPointerExitAction(PointerAction a) { OnPointerExitAction = std::move(a); }
  void SetOnSelectAction(EventAction a) { OnSelectAction = std::move(a); }
  void SetOnDeselectAction(EventAction a) { OnDeselectAction = std::move(a); }
  // The item touch select-then-execute controls (a component), or none to switch it off.
  void SetTouchSelectable(ITouchSelectable* item, bool toggleOnRetap);
  void PlayAudio(Enum_ButtonEvent e) const;
  // The click clip, else the up clip, else the down clip.
  void PlayClickAudio() const;
  // Presses the button from code (keyboard or gamepad screens); no child-click sound.
  void InvokeClickButton();
  // Touch-select steps, also reached through TouchSelectPressRelay.
  bool HandleTouchSelectPointerUp(engine::PointerEventData* e);
  bool HandleTouchSelectPointerClick(engine::PointerEventData* e, TouchTapResult& result);

 protected:
  void OnInitButton() override;
  bool IsChildPressButton() const;
  bool isSelected = false;

 private:
  void OnButtonClicked();
  bool IsTouchSelectTap(const engine::PointerEventData* e) const;
  TouchTapResult ResolveTouchTap();
  void PlayChildButtonClickAudio();
  // True when this event already reached the handler of that kind (another route).
  bool SeenBefore(Enum_ButtonEvent kind, const engine::BaseEventData& e);

  engine::Ref<engine::Component> touchSelectableComponent;
  engine::Connection clickConnection;
  struct Seen {
    std::int64_t frame = -1;
    const engine::BaseEventData* event = nullptr;
  };
  Seen seen[8];
};
