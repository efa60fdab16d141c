#pragma once
// The reboot button on the node map: held for maxPressTime it ends the game (the reboot
// scene loads); while held the map view grows towards maxScale and shakes ever harder.
// Releasing early eases the view back and keeps the game in the hub.
#include <functional>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"

class Button_Reboot : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
 public:
  static constexpr const char* RebootSceneAddress = Addresses::kRebootScene;

  engine::Ref<engine::RectTransform> scrollViewRect;  // the view that grows and shakes
  float maxPressTime = 3.0f;
  float maxScale = 3.0f;
  float resetScaleDuration = 0.2f;
  float shakeMinStrength = 5.0f;
  float shakeMaxStrength = 30.0f;
  float shakeInterval = 0.05f;
  // What a completed hold does; by default the reboot scene loads synchronously.
  std::function<void()> onHoldComplete;

  bool IsPressed() const { return isPressed_; }
  float HeldTime() const { return held_; }

  void Press();
  void Release();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Complete();

  bool isPressed_ = false;
  float held_ = 0.0f;
  float nextShake_ = 0.0f;
  float resetLeft_ = 0.0f;
  engine::Vector3 resetFromScale_;
  engine::Vector2 resetFromPosition_;
  engine::Vector3 originScale{1, 1, 1};
  engine::Vector2 originPosition;
  std::minstd_rand random_{12345u};
};
