/*
 * Builds the cards in OnStart; after that a selection by click or by navigate input goes through
 * OnClickStage, which stores the chosen ids and asks for a scroll. ScrollToSelectedItem only sets
 * a target and a flag, and OnUpdate does the moving over the following frames. OnClickDeploy works
 * from the stored ids, so a card has to be selected first. Input registration lasts from OnStart
 * to OnClose.
 */
#include "game/UI/HubMenu/UI_Mode_Overclock_Level.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/UI/HubMenu/HubInputType.h"
#include "game/UI/HubMenu/SceneEntry.h"

// With viewport 800, content 2000 and an item at x 900, width 200, pivot 0, the centre is 1000 and
// the result (1000 - 400) / 1200 = 0.5. An item centred at 100 gives -0.25, which is clamped to 0.
std::optional<float> UI_Mode_Overclock_Level::ScrollTarget(float itemX, float itemWidth, float itemPivotX,
                                                           float viewportWidth, float contentWidth) {
  // Also keeps the divisor below above zero, equal widths included.
  if (viewportWidth >= contentWidth) return std::nullopt;
  // Shifts from the pivot to the middle: pivot 0 adds half the width, pivot 1 takes half away.
  const float centre = itemX + itemWidth * (0.5f - itemPivotX);
  return std::clamp((centre - viewportWidth / 2) / (contentWidth - viewportWidth), 0.0f, 1.0f);
}

void UI_Mode_Overclock_Level::OnStart() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input && input->CurrentInputType() == Enum_InputType::Gamepad)
    input->SetWarpMouseToScreenType(HalcyInputManager::Enum_WarpMouseToScreenType::LeftTop);
  // The callbacks hold a Ref and test it on each call, so a call after the popup is gone does
  // nothing.
  engine::Ref<UI_Mode_Overclock_Level> self(this);
  if (auto* b = btn_Deploy.Get())
    b->SetClickAction([self] {
      if (self) self->OnClickDeploy();
    });
  auto* prototype = ResourceLoader::instance()->LoadTemplate<UI_Mode_Overclock_Description>(kCardAddress);
  // Without a prototype or content the list stays empty, and navigation then has nothing to
  // select.
  if (prototype && content()) {
    for (const auto& [groupId, rows] : DataTableLoader::instance().Mode_Overclock()) {
      engine::GameObject* copy =
          engine::Instantiate(engine::Ref<engine::GameObject>(&prototype->gameObject()), content());
      auto* card = copy ? engine::FindComponent<UI_Mode_Overclock_Description>(*copy) : nullptr;
      if (!card) continue;
      engine::SetName(*copy, "UI_Mode_Overclock_Description_" + std::to_string(groupId));
      try {
        card->InitData(groupId);
      } catch (const std::exception& e) {
        // An incomplete group is said loudly and left out rather than offered half-drawn.
        engine::Log::Error(std::string("[UI_Mode_Overclock_Level] ") + e.what());
        engine::Destroy(copy);
        continue;
      }
      card->SetSelected(false);
      card->SetOnClickAction([self](UI_Mode_Overclock_Description& c) {
        if (self) self->OnClickStage(c);
      });
      // Groups that failed above never get here, so list indices have no gaps for them.
      stageDescriptionList.emplace_back(card);
    }
  }
  inputRegistration.Register(*this, {cancelAction, navigateAction, confirmAction});
}

void UI_Mode_Overclock_Level::OnClickStage(UI_Mode_Overclock_Description& card) {
  // Deselecting comes before selecting, so a second click on the same card leaves it selected.
  if (auto* previous = lastSelectedStageDescription.Get()) previous->SetSelected(false);
  // Both flags are needed to block deploying: a cleared card that is not the last data stays
  // deployable.
  isAvailableDeploy = !(card.IsClear && card.isLastData);
  selectedStageId = card.ModeId();
  selectedGroupId = card.GroupId();
  card.SetSelected(true);
  lastSelectedStageDescription = &card;
  // Keeps the index in step with mouse clicks, so the next navigate press continues from the
  // clicked card.
  for (std::size_t i = 0; i < stageDescriptionList.size(); ++i)
    if (stageDescriptionList[i].Get() == &card) currentSelectedIndex = static_cast<int>(i);
  ScrollToSelectedItem(engine::RectTransformOf(card.gameObject()));
}

void UI_Mode_Overclock_Level::ScrollToSelectedItem(engine::RectTransform* item) {
  engine::ScrollRect* scroll = scrollView.Get();
  engine::RectTransform* c = content();
  if (!scroll || !item || !c) return;
  engine::RectTransform* view = scroll->viewport();
  // A scroll view without its own viewport is measured by its own rectangle.
  if (!view) view = engine::RectTransformOf(scroll->gameObject());
  if (!view) return;
  // Measured from the content's left edge, whatever the content's pivot.
  const float itemX = item->localPosition().x - c->rect().xMin();
  const auto target =
      ScrollTarget(itemX, item->rect().width, item->pivot().x, view->rect().width, c->rect().width);
  if (!target) return;
  // currentScrollVelocity is left as it is, so a new target chosen mid-scroll bends the motion
  // instead of restarting it from rest.
  targetScrollPosition = *target;
  isScrolling = true;
}

void UI_Mode_Overclock_Level::OnClickDeploy() {
  SimpleButton* deploy = btn_Deploy.Get();
  // The id is 0 until a card is chosen, which stops a deploy without a selection.
  if (selectedStageId <= 0 || !isAvailableDeploy || isClosing()) return;
  if (deploy && !deploy->enabled()) return;
  // Disabled before anything is started, so a second press is turned away by the check above.
  if (deploy) deploy->SetEnabled(false);
  SceneParameter::instance()->OverclockGroupId = selectedGroupId;
  SceneParameter::instance()->OverclockDataId = selectedStageId;
  // The task is not awaited; the popup closes without waiting for the scene change to finish.
  EnterOverclockScene().Forget();
  PopupClose(PopupCloseCode::Cancel);
}

// Static, so the coroutine uses no member of a popup that may close while it runs.
engine::Task<> UI_Mode_Overclock_Level::EnterOverclockScene() { co_await SceneEntry::Enter(kOverclockScene); }

void UI_Mode_Overclock_Level::OnUpdate(float deltaTime) {
  if (isScrolling && scrollView) {
    const float now = scrollView->horizontalNormalizedPosition();
    float next = engine::Mathf::SmoothDamp(now, targetScrollPosition, currentScrollVelocity, SCROLL_DURATION,
                                           deltaTime);
    // Easing only creeps closer, so within 0.001 the position snaps to the target. Clearing the
    // flag also stops the writes, which would otherwise override the player's own scrolling each
    // frame.
    if (std::abs(next - targetScrollPosition) < 0.001f) {
      next = targetScrollPosition;
      isScrolling = false;
    }
    scrollView->SetHorizontalNormalizedPosition(next);
  }
  InputGamePad();
}

void UI_Mode_Overclock_Level::SelectIndex(int index) {
  // Indices outside the list are ignored, not clamped; callers clamp beforehand.
  if (index < 0 || index >= static_cast<int>(stageDescriptionList.size())) return;
  if (auto* card = stageDescriptionList[static_cast<std::size_t>(index)].Get()) OnClickStage(*card);
}

void UI_Mode_Overclock_Level::InputGamePad() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || isClosing()) return;
  const Enum_InputType type = HubInputType(*input);
  if (type != Enum_InputType::Keyboard && type != Enum_InputType::Gamepad) return;
  const int last = static_cast<int>(stageDescriptionList.size()) - 1;
  if (navigateAction && navigateAction->WasPressedThisFrame() && last >= 0) {
    const float x = navigateAction->ReadVector2().x;
    // Selection stops at the ends. With five cards, right on index 4 stays at 4, and with nothing
    // selected (-1) either direction picks card 0.
    if (x < -0.1f) SelectIndex(currentSelectedIndex < 0 ? 0 : std::max(0, currentSelectedIndex - 1));
    else if (x > 0.1f) SelectIndex(currentSelectedIndex < 0 ? 0 : std::min(last, currentSelectedIndex + 1));
  }
  if (cancelAction && cancelAction->WasPressedThisFrame()) {
    PopupClose(PopupCloseCode::Cancel);
    // Leaves here so that a confirm in the same frame cannot deploy from a closing popup.
    return;
  }
  // Presses the button itself, so the checks in OnClickDeploy apply here as well.
  if (confirmAction && confirmAction->WasPressedThisFrame())
    if (SimpleButton* b = btn_Deploy.Get(); b && b->enabled()) b->InvokeClickButton();
}

void UI_Mode_Overclock_Level::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  inputRegistration.Release();
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    // Set for whichever input type is current, since the player may have switched devices after
    // OnStart.
    input->SetWarpMouseToScreenType(HalcyInputManager::Enum_WarpMouseToScreenType::Center,
                                    input->CurrentInputType() == Enum_InputType::Gamepad);
  }
}
