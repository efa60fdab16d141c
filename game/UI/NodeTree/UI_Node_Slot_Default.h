#pragma once
// One cell of the node map: shows a node group's name, level / maximum, summed bonus, next
// description and price, and buys the next level (or switches a toggle node) on click.
// Every cell listens to the refresh broadcast, so a purchase anywhere redraws them all.
//
//   auto& cell = obj.AddComponent<UI_Node_Slot_Default>();
//   cell.NodeGroupId = 10010;  // plus the labels, frame image and button
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/UI/NodeTree/NodeSlotState.h"

class UI_Node_Slot_Default : public engine::Behaviour, public IRefreshable {
 public:
  std::int32_t NodeGroupId = 0;
  engine::Ref<engine::Text> t_NodeName, t_NodeLevel, t_NodeDescription, t_Sum;
  engine::Ref<engine::Text> t_ButtonTitle, t_Price;
  engine::Ref<engine::Image> img_MainSlot, img_ButtonBackground;
  engine::Ref<engine::GameObject> obj_Dim, obj_Highlight;
  engine::Ref<engine::Button> btn_NodeSlot;

  engine::Color color_Node_CanPricing = engine::Color::white, color_Node_CannotPricing = engine::Color::white,
                color_Node_Complete = engine::Color::white, color_Node_Disabled = engine::Color::white,
                color_Node_Enabled = engine::Color::white, color_Node_Unlock = engine::Color::white;
  engine::Color color_button_CanPricing = engine::Color::white,
                color_button_CannotPricing = engine::Color::white,
                color_button_Complete = engine::Color::white, color_button_Disabled = engine::Color::white,
                color_button_Enabled = engine::Color::white, color_button_Unlock = engine::Color::white;

  // A weapon-branch button bound to this toggle node takes its switch clicks.
  std::function<void()> linkBranchClick;

  void Refresh() override;
  void OnClick();
  const NodeSlotState* State() const { return state_.get(); }
  void GamePadFocus(bool focused);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Color NodeColor(NodeTint tint) const;
  engine::Color ButtonColor(NodeTint tint) const;
  static void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text);

  std::unique_ptr<NodeSlotState> state_;
  bool isAwakeCalled = false;
};
