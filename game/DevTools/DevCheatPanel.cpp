/*
 * Connects the panel's buttons to its open state and to the developer speed factor, and measures
 * the frame rate. The factor is held by TimeScaleHelper, not here: SelectSpeed writes it there,
 * and ShowSelectedSpeed reads it back to colour the entries. Update handles the toggle key and the
 * frame counter even while the panel is closed.
 */
#include "game/DevTools/DevCheatPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"

void DevCheatPanel::Start() {
  SetOpen(startOpen);
  // The buttons may outlive the panel: they reach it through a handle.
  const engine::Ref<DevCheatPanel> self(this);
  if (auto* b = devButton.Get()) b->onClick().AddListener([self] {
      if (auto* p = self.Get()) p->SetOpen(!p->IsOpen());
    });
  if (auto* b = closeButton.Get()) b->onClick().AddListener([self] {
      if (auto* p = self.Get()) p->SetOpen(false);
    });
  for (std::size_t i = 0; i < speedButtons.size(); ++i)
    if (auto* b = speedButtons[i].button.Get()) b->onClick().AddListener([self, i] {
        // The listener keeps an index, not a pointer to the entry, so it holds nothing that a
        // resized list would invalidate; SelectSpeed checks the range at the click.
        if (auto* p = self.Get()) p->SelectSpeed(i);
      });
  ShowSelectedSpeed();
}

bool DevCheatPanel::IsOpen() const {
  const engine::GameObject* p = panel.Get();
  return p != nullptr && engine::ActiveSelf(*p);
}

void DevCheatPanel::SetOpen(bool open) {
  if (auto* p = panel.Get()) engine::SetActive(*p, open);
}

void DevCheatPanel::SelectSpeed(std::size_t index) {
  if (index >= speedButtons.size()) return;
  TimeScaleHelper& time = *TimeScaleHelper::instance();
  time.SetCheatTimeScale(speedButtons[index].speed);
  time.UpdateTimeScale();
  ShowSelectedSpeed();
}

void DevCheatPanel::ShowSelectedSpeed() {
  const float current = TimeScaleHelper::instance()->CheatTimeScale();
  for (const SpeedEntry& e : speedButtons) {
    // Floats are compared with a small tolerance. Entries of equal speed light up together, and
    // none does when the factor matches no entry.
    const bool selected = std::fabs(e.speed - current) < 1e-4f;
    if (auto* bg = e.background.Get()) bg->SetColor(selected ? speedSelectedColor : speedNormalColor);
    if (auto* l = e.label.Get()) l->SetColor(selected ? speedSelectedTextColor : speedNormalTextColor);
  }
}

void DevCheatPanel::Update() {
  if (engine::Engine::Current().input().WasPressedThisFrame(engine::InputDevice::Keyboard, toggleKey))
    SetOpen(!IsOpen());
  // Real frames, whatever the game speed: the rate is the machine's, not the game's.
  fpsTime_ += engine::Time::unscaledDeltaTime();
  ++fpsFrames_;
  // The second test prevents a division by zero when the averaging time is set to 0.
  if (fpsTime_ < fpsAverageSeconds || fpsTime_ <= 0.0f) return;
  // With the default settings, 30 frames in 0.5 s give 60, which is good; 20 frames give 40, a
  // warning.
  const float fps = static_cast<float>(fpsFrames_) / fpsTime_;
  fpsTime_ = 0.0f;
  fpsFrames_ = 0;
  if (auto* l = fpsLabel.Get()) {
    const std::string text = fmt::format("FPS {:.0f}", fps);
    if (l->text() != text) l->SetText(text);
    l->SetColor(fps >= fpsGoodThreshold ? fpsGoodColor : fps >= fpsWarnThreshold ? fpsWarnColor : fpsBadColor);
  }
}
