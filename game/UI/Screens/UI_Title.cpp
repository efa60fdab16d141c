/*
 * Keeps one menu entry highlighted and turns clicks into the three stored actions. OnStart builds
 * the button list, a matching list of transitions, and the pointer and click handlers. Pointer
 * events and MoveSelection both change the highlight through set_currentIndex, so the swapped
 * visuals follow currentIndex_, where -1 means no entry. ActivateCurrent invokes the button's own
 * onClick, so keys and pointer reach the same OnClick handlers.
 */
#include "game/UI/Screens/UI_Title.h"

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/EventSystems/EventTrigger.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Utils/EventTriggerExtensions.h"

using engine::Log;

// Switches the old entry off before the new one on. An index outside the list skips its swap, so
// going from 0 to -1 turns entry 0 off and nothing on.
void UI_Title::set_currentIndex(int value) {
  if (value == currentIndex_) return;
  const auto swap = [this](int index, bool on) {
    if (index >= 0 && index < static_cast<int>(buttonTransitions.size()) && buttonTransitions[index])
      buttonTransitions[index]->ObjSwap(on);
  };
  swap(currentIndex_, false);
  currentIndex_ = value;
  swap(currentIndex_, true);
}

void UI_Title::OnStart() {
  buttons.clear();
  if (MobilePlatform::IsMobile()) {
    HideExitButtonRow();
    buttons = {btn_Start, btn_Option};
  } else {
    buttons = {btn_Start, btn_Option, btn_Exit};
  }
  // Gets one element per button, null for a missing button, so an index means the same entry in
  // both lists.
  buttonTransitions.clear();
  for (const auto& b : buttons)
    buttonTransitions.emplace_back(b ? b->GetComponent<UIButtonTransition_ObjectSwap>() : nullptr);
  // Has to follow the filling of buttonTransitions: with the list still empty the index would
  // change but no visual would swap on.
  set_currentIndex(0);
  BindPointerEvents();
  const auto bind = [this](const engine::Ref<engine::Button>& b, void (UI_Title::*handler)()) {
    if (!b) return;
    // The handler holds a Ref and tests it, so a click that arrives after this menu is gone does
    // nothing.
    engine::Ref<UI_Title> self(this);
    clicks_.push_back(b->onClick().Connect([self, handler] {
      if (self) (self.Get()->*handler)();
    }));
  };
  bind(btn_Start, &UI_Title::OnClickStart);
  bind(btn_Option, &UI_Title::OnClickOption);
  bind(btn_Exit, &UI_Title::OnClickExit);
  ClearSelection();
}

void UI_Title::HideExitButtonRow() {
  if (!btn_Exit) {
    Log::Warning("[UI_Title] The exit button reference is empty; its row cannot be hidden");
    return;
  }
  // Climbs from the Exit button until the next parent also contains Start, which leaves the
  // largest branch holding Exit alone. With Menu/RowA/Start and Menu/RowB/Exit it stops at RowB,
  // because Menu contains Start.
  engine::Transform* row = &btn_Exit->transform();
  while (btn_Start && row->parent() && !btn_Start->transform().IsChildOf(*row->parent())) row = row->parent();
  // Without Start there is nothing to compare against, and without a parent the climb has reached
  // the root with no shared ancestor; hiding that root could take far more than the row, so only
  // the button is turned off.
  if (!btn_Start || !row->parent()) {
    Log::Warning(
        fmt::format("[UI_Title] 모바일: 종료 버튼 줄을 찾지 못해 버튼 오브젝트({})만 끕니다. btn_Start: {}",
                    btn_Exit->name(), btn_Start ? btn_Start->name() : "null"));
    engine::SetActive(btn_Exit->gameObject(), false);
    return;
  }
  engine::SetActive(row->gameObject(), false);
}

void UI_Title::BindPointerEvents() {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (!buttons[i]) continue;
    engine::GameObject& g = buttons[i]->gameObject();
    engine::EventTrigger* trigger = engine::FindComponent<engine::EventTrigger>(g);
    if (!trigger) trigger = &engine::AddComponentTo<engine::EventTrigger>(g);
    // The callbacks capture i by value as the entry's position, so the order of buttons must not
    // change after this.
    engine::Ref<UI_Title> self(this);
    EventTriggerExtensions::AddEntry(*trigger, engine::EventTriggerType::PointerEnter,
                                     [self, i](engine::PointerEventData&) {
                                       if (!self) return;
                                       self->isPointerMode = true;
                                       self->set_currentIndex(i);
                                     });
    EventTriggerExtensions::AddEntry(*trigger, engine::EventTriggerType::PointerExit,
                                     [self, i](engine::PointerEventData&) {
                                       // Clears the highlight only if this entry still holds it.
                                       // When the pointer has already entered another button, or
                                       // keys have moved the highlight, a late exit event leaves
                                       // the new entry alone.
                                       if (self && self->isPointerMode && self->currentIndex_ == i)
                                         self->set_currentIndex(-1);
                                     });
  }
}

// Turns off the event system's own navigation events so that it does not move a selection of its
// own beside MoveSelection.
void UI_Title::ClearSelection() {
  if (engine::EventSystem* es = engine::EventSystem::current()) {
    es->SetSendNavigationEvents(false);
    es->SetSelectedGameObject(nullptr);
  }
}

void UI_Title::MoveSelection(int direction) {
  const int count = static_cast<int>(buttons.size());
  if (count == 0) return;
  engine::EventSystem* es = engine::EventSystem::current();
  int index = currentIndex_;
  // With nothing selected in the event system the index is first brought into range, so from -1 a
  // step of +1 lands on 1 and a step of -1 wraps to the last entry.
  if (!es || !es->currentSelectedGameObject()) index = std::clamp(index, 0, count - 1);
  index += direction;
  // Stepping past either end wraps to the other: with three entries, 2 + 1 becomes 0 and 0 - 1
  // becomes 2.
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  set_currentIndex(index);
  if (es && buttons[index]) es->SetSelectedGameObject(&buttons[index]->gameObject());
}

void UI_Title::ActivateCurrent() {
  const int count = static_cast<int>(buttons.size());
  if (count == 0) return;
  // After the pointer has left all entries the index is -1; the first entry is then highlighted
  // and pressed in the same call.
  if (currentIndex_ < 0 || currentIndex_ >= count) set_currentIndex(0);
  if (buttons[currentIndex_]) buttons[currentIndex_]->onClick().Invoke();
}

void UI_Title::OnClickStart() {
  Log::Info("Start Game");
  if (onStartGameAction) onStartGameAction();
}

void UI_Title::OnClickOption() {
  Log::Info("Open Options");
  if (onOptionAction) onOptionAction();
}

void UI_Title::OnClickExit() {
  Log::Info("Exit Game");
  if (onExitAction) onExitAction();
  else
    Log::Warning(
        "[UI_Title] 종료 동작(onExitAction)이 연결되지 않아 아무것도 하지 않습니다. "
        "TitleScene.SetOnExitAction 연결을 "
        "확인하세요.");
}
