#pragma once
// The status popup: a vertical list of the player's out-of-run stats, each row a subtitle or
// one stat, all re-read when the popup is created. Keys, arrows and both sticks scroll it;
// cancel closes it (44).
//
//   auto* status = PopupManager::instance()->InstantiatePopup<UI_Status>(UI_Status::kAddress);
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

// One row of the status list.
class UI_Status_ContentBase : public HalcyBehaviour {
 public:
  std::string enumString;  // the subtitle's text key name
  int dataId = 0;          // the stat row's stat id
  virtual void Refresh() = 0;

 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};

class UI_Status_Content_DisplayStat : public UI_Status_ContentBase {
 public:
  engine::Ref<engine::Text> t_title;
  engine::Ref<engine::Text> t_value;
  // A stat's value as the list prints it: percent stats times 100 with a "%".
  static std::string ValueText(double value, bool isPercent);
  // Its object name: "Content_Stat_{id}" for ids above 0.
  void ApplyName();
  void Refresh() override;
};

class UI_Status_Content_Subtitle : public UI_Status_ContentBase {
 public:
  engine::Ref<engine::Text> t_title;
  // Its object name: "Content_Subtitle_{key}" for a key that is not blank.
  void ApplyName();
  void Refresh() override;
};

class UI_Status : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kStatusPopup;
  static constexpr float kDigitalScrollSpeed = 0.4f;
  static constexpr float kAnalogScrollSpeed = 0.5f;

  engine::Ref<engine::ScrollRect> scrollView;
  std::vector<engine::Ref<UI_Status_ContentBase>> list_Content;
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::InputAction> arrowAction;
  engine::Ref<engine::InputAction> rightThumbstickAction;

  // Refills list_Content from the scroll content, inactive rows included (an editing aid).
  void RefreshContent();
  bool IsDigitalInput() const;
  // The change of the vertical normalized position for one frame of input: y is the arrow
  // or stick value, digital whether it comes from keys or a d-pad.
  static float ScrollStep(float y, bool digital, float dt);

 protected:
  void OnStart() override;
  void OnAwake() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnLateUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;

 private:
  void InputGamePad(float dt);
};
