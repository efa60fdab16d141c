#pragma once
// The demo build's thank-you panel on the node map: its button opens the game's store page
// in the system browser.
#include <string>

#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"

class UI_Node_DemoThanks : public HalcyUIBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kDemoThanksPopup;
  // The store page of the full game (configuration of the demo build).
  static constexpr const char* kStorePageAddress = "https://store.steampowered.com/search/?term=Halcy";

  engine::Ref<SimpleButton> btn;
  std::string storePageAddress = kStorePageAddress;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};
