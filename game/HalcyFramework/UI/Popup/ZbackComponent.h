#pragma once
// A popup's dimmed background: a black veil that fades in, an invisible full-area click
// target that keeps clicks from what lies behind, and a background button that closes
// the popup with code 57 once the veil has shown for clickToCloseDelay seconds of real
// time (so the click that opened a popup cannot close it).
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Popup/ZBackDimOption.h"

class PopupBaseBehaviour;

class ZbackComponent : public HalcyUIBehaviour {
 public:
  static constexpr int CloseCode_Back = 57;

  engine::Ref<engine::RawImage> img_black;
  // Invisible click target over the whole area.
  engine::Ref<engine::Graphic> block;
  engine::Ref<engine::Button> btn;
  float clickToCloseDelay = 0.5f;
  float clickToCloseElapsed = 0;
  engine::Color color_BlackDim = engine::Color(0, 0, 0, 0.7f);
  float duration_BlackDim = 0.5f;
  ZBackDimOption option = ZBackDimOption::All;
  engine::Ref<PopupBaseBehaviour> parentPopup;
  bool isDimmed = false;

  void InitComponent(PopupBaseBehaviour& popup);
  void ShowDimmed(bool b);

 protected:
  void OnInitUIElement() override {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnEnable() override;
  void OnOnDisable() override;

 private:
  void OnBackgroundClick();

  engine::Connection clickConnection;
  engine::TweenPtr veilTween;
};
