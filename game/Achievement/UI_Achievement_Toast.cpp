/*
 * Plays queued achievement ids one at a time through a cycle of phases: Idle, In, Hold, Out, Gap
 * and back to Idle. Update drives Step, which advances the phase clock, changes phase when a
 * duration is up, and has ApplyVisual turn phase and time into position and alpha. Awake has to
 * run first, because it records the rest position from which the slide is computed; without it
 * ApplyVisual does nothing.
 */
#include "game/Achievement/UI_Achievement_Toast.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Achievement.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

std::function<bool()> UI_Achievement_Toast::IsRebootPlaying;

void UI_Achievement_Toast::Awake() {
  if (engine::RectTransform* root = toastRoot.Get()) {
    // Read before anything moves the panel: the slide in ends at this position and the slide out
    // starts from it.
    restPosition = root->anchoredPosition();
    hasRestPosition = true;
  }
  readyTime = engine::Time::unscaledTime() + std::max(0.0f, firstToastDelay);
  if (engine::Canvas* c = canvas.Get()) c->SetSortingOrder(sortingOrder);
  SetVisible(false);
}

void UI_Achievement_Toast::Update() { Step(engine::Time::unscaledDeltaTime(), engine::Time::unscaledTime()); }

void UI_Achievement_Toast::Enqueue(int achievementId) {
  // The toast being shown has already left the queue, so it does not count towards the limit.
  if (queue.size() < MAX_QUEUE) {
    queue.push_back(achievementId);
    return;
  }
  if (!warnedQueue) {
    warnedQueue = true;
    engine::Log::Warning(fmt::format(
        "[UI_Achievement_Toast] {} toasts are already waiting; achievement {} gets none (the unlock is kept).",
        MAX_QUEUE, achievementId));
  }
}

void UI_Achievement_Toast::Step(float dt, double now) {
  if (phase != Phase::Idle) phaseTime += dt;
  switch (phase) {
    case Phase::Idle:
      // While the toast has to wait, the id stays at the front of the queue and is looked at again
      // on the next Step.
      if (queue.empty() || now < readyTime || (IsRebootPlaying && IsRebootPlaying())) return;
      {
        const int id = queue.front();
        queue.pop_front();
        // The id is already popped, so one that cannot be shown is dropped; the phase stays Idle
        // and the next id gets its turn on the following Step.
        TryStart(id);
      }
      return;
    case Phase::In:
      // At most one phase change happens per Step and the time left over is dropped: with 0.2 s
      // steps, In ends at 0.4 s and Hold starts from 0.
      if (phaseTime >= slideInDuration) SetPhase(Phase::Hold);
      break;
    case Phase::Hold:
      if (phaseTime >= holdDuration) SetPhase(Phase::Out);
      break;
    case Phase::Out:
      if (phaseTime >= slideOutDuration) {
        SetVisible(false);
        SetPhase(Phase::Gap);
        return;
      }
      break;
    case Phase::Gap:
      if (phaseTime >= queueGap) SetPhase(Phase::Idle);
      return;
  }
  ApplyVisual();
}

bool UI_Achievement_Toast::TryStart(int achievementId) {
  // All four references are checked before any is used, so a partly wired template never shows a
  // half-filled toast.
  if (!toastRoot || !alphaGroup || !icon || !nameText) {
    if (!warnedRefs) {
      warnedRefs = true;
      engine::Log::Warning("[UI_Achievement_Toast] Toast Root / Alpha Group / Icon / Name Text are not set; no toast shows.");
    }
    return false;
  }
  const auto& table = DataTableLoader::instance().Achievement();
  const auto it = table.find(achievementId);
  if (it == table.end() || !it->second) return false;
  nameText->SetText(GlobalText::GetGlobal(it->second->Archivement_name));
  const std::string address = it->second->icon_active.value_or("");
  std::shared_ptr<const engine::Sprite> sprite;
  if (!address.empty()) sprite = ResourceLoader::instance()->LoadSprite(address);
  if (!address.empty() && !sprite && warnedIcons.insert(address).second)
    engine::Log::Warning("[UI_Achievement_Toast] the achievement icon did not load: " + address);
  icon->SetSprite(sprite);
  // A missing icon leaves its frame empty rather than a blank white square.
  icon->SetEnabled(sprite != nullptr);
  shownId = achievementId;
  engine::Log::Info("[UI_Achievement_Toast] showing achievement " + std::to_string(achievementId));
  SetVisible(true);
  SetPhase(Phase::In);
  // Moves the panel to its hidden start in the same step that activates it; otherwise it would
  // appear at the rest position for a frame.
  ApplyVisual();
  return true;
}

void UI_Achievement_Toast::SetPhase(Phase next) {
  phase = next;
  phaseTime = 0;
}

float UI_Achievement_Toast::Progress(float duration) const {
  // A duration of zero or less counts as finished, which also avoids dividing by zero.
  if (duration <= 0) return 1;
  return std::clamp(phaseTime / duration, 0.0f, 1.0f);
}

void UI_Achievement_Toast::ApplyVisual() {
  engine::RectTransform* root = toastRoot.Get();
  if (!hasRestPosition || !root) return;
  const float y = restPosition.y;
  // The absolute value cancels a negative y, so the start lies above the anchor by the panel's
  // height plus the offset. With y -20, height 100 and offset 8 it is -20 + 20 + 100 + 8 = 108.
  const float hiddenY = y + std::fabs(y) + root->sizeDelta().y + hiddenOffset;
  float at = y;
  float alpha = 1;
  if (phase == Phase::In) {
    // Fast at first, then slowing: halfway through the time the ease gives 0.875, so a slide from
    // 108 to -20 is already at -4.
    at = hiddenY + (y - hiddenY) * std::clamp(EaseOutCubic(Progress(slideInDuration)), 0.0f, 1.0f);
  } else if (phase == Phase::Out) {
    const float t = Progress(slideOutDuration);
    // The reverse feel, slow at first: at half time the panel has covered one eighth of the way
    // while alpha is already 0.5.
    at = y + (hiddenY - y) * std::clamp(t * t * t, 0.0f, 1.0f);
    alpha = 1 - t;
  }
  root->SetAnchoredPosition(engine::Vector2(restPosition.x, at));
  if (engine::CanvasGroup* group = alphaGroup.Get()) group->SetAlpha(alpha);
}

void UI_Achievement_Toast::SetVisible(bool visible) {
  engine::RectTransform* root = toastRoot.Get();
  if (!root) return;
  engine::SetActive(root->gameObject(), visible);
  if (!visible && hasRestPosition) {
    root->SetAnchoredPosition(restPosition);
    if (engine::CanvasGroup* group = alphaGroup.Get()) group->SetAlpha(1);
  }
}
