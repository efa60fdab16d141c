#pragma once
// A developer panel over the game: F1 (or its button) opens it, its speed buttons set the
// developer game-speed factor, and a frame-rate label shows the recent average in a colour
// for good, warning and bad rates. The other buttons are placed for tools still to come and
// do nothing yet.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class DevCheatPanel : public engine::Behaviour {
 public:
  struct SpeedEntry {
    float speed = 1.0f;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
  };

  engine::Ref<engine::RectTransform> safeArea;
  engine::Ref<engine::Button> devButton;
  engine::Ref<engine::GameObject> panel;
  std::vector<SpeedEntry> speedButtons;
  engine::Ref<engine::Button> currencyButton;
  engine::Ref<engine::Button> nodeResetButton;
  engine::Ref<engine::Text> nodeResetLabel;
  engine::Ref<engine::Button> rebootPreviewButton;
  engine::Ref<engine::Text> rebootPreviewLabel;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> homingModeButton;
  engine::Ref<engine::Text> homingModeLabel;
  engine::Ref<engine::Button> homingVerifyButton;
  engine::Ref<engine::Text> homingVerifyLabel;
  engine::Ref<engine::Button> damageReuseButton;
  engine::Ref<engine::Text> damageReuseLabel;
  engine::Ref<engine::Button> damageVerifyButton;
  engine::Ref<engine::Text> damageVerifyLabel;
  engine::Ref<engine::Button> perfLogButton;
  engine::Ref<engine::Text> perfLogLabel;
  engine::Ref<engine::Button> effectReuseButton;
  engine::Ref<engine::Text> effectReuseLabel;
  engine::Ref<engine::Button> nodeMapClipButton;
  engine::Ref<engine::Text> nodeMapClipLabel;
  engine::Ref<engine::Button> godModeButton;
  engine::Ref<engine::Text> godModeLabel;
  bool startOpen = false;
  double currencyAmount = 10'000'000;
  float nodeResetConfirmSeconds = 2.0f;
  float rebootPreviewConfirmSeconds = 2.0f;
  std::string toggleKey = "f1";
  float panelMargin = 16.0f;
  engine::Color speedNormalColor{0.25f, 0.27f, 0.33f, 1.0f};
  engine::Color speedSelectedColor{1.0f, 0.78f, 0.1f, 1.0f};
  engine::Color speedNormalTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color speedSelectedTextColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<engine::Text> fpsLabel;
  float fpsAverageSeconds = 0.5f;
  float fpsGoodThreshold = 55.0f;
  float fpsWarnThreshold = 30.0f;
  engine::Color fpsGoodColor{0.3f, 1.0f, 0.35f, 1.0f};
  engine::Color fpsWarnColor{1.0f, 0.9f, 0.2f, 1.0f};
  engine::Color fpsBadColor{1.0f, 0.3f, 0.25f, 1.0f};

  bool IsOpen() const;
  void SetOpen(bool open);
  // Sets the developer factor to the entry's speed, applies it and marks the entry.
  void SelectSpeed(std::size_t index);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowSelectedSpeed();

  float fpsTime_ = 0.0f;
  int fpsFrames_ = 0;
};
