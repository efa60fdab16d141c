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
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/UI/NodeTree/NodeSlotState.h"
#include "game/UI/NodeTree/ShowConditionComponent.h"
#include "game/UI/NodeTree/UI_Node_Slot_Description.h"

class UI_Node_Slot_Default : public engine::Behaviour,
                             public IRefreshable,
                             public ITouchSelectable,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
 public:
  // Builds one entry of the information panel under the given parent.
  using DescriptionTemplate = std::function<UI_Node_Slot_Description&(engine::Transform&)>;
  // Called when a visible cell has a tutorial not yet completed (the tutorial queue ignores
  // repeats); unset while no tutorial runs in the scene.
  static std::function<void(std::int32_t tutorialGroup)>& EnqueueTutorial();
  // Called once per cell as it sets itself up, so the tutorial queue can tell whether a
  // node's cell is shown; unset while no tutorial runs in the scene.
  static std::function<void(std::int32_t nodeGroup, engine::GameObject& cell)>& RegisterTutorialNode();

  std::int32_t NodeGroupId = 0;
  engine::Ref<engine::Text> t_NodeName, t_NodeLevel, t_NodeDescription, t_Sum;
  engine::Ref<engine::Text> t_ButtonTitle, t_Price;
  // The price's currency: its icon (tinted with the currency's colour) and, when present, its
  // name, so a price never tells its currency by colour alone.
  engine::Ref<engine::Image> img_currency;
  engine::Ref<engine::Text> t_currencyType;
  // The price label's colour while the next level is affordable and while it is not, so a
  // locked cell (drawn in its unlock tint either way) still tells the two apart.
  engine::Color color_price_CanPricing = engine::Color::white, color_price_CannotPricing = engine::Color::white;
  engine::Ref<engine::Image> img_MainSlot, img_ButtonBackground;
  engine::Ref<engine::GameObject> obj_Dim, obj_Highlight, obj_Information;
  engine::Ref<engine::Button> btn_NodeSlot;
  ShowConditionComponent showCondition;
  DescriptionTemplate descriptionTemplate;
  engine::Ref<engine::Transform> descriptionPivot;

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

  // Shown on the map: the show condition holds.
  bool IsShow() const { return showCondition.IsShow(); }
  void RefreshUnlock();
  // True when the label still shows the cached text of this row and language.
  bool RefreshNodeDescription(const DataTable_Node& row);
  void ParseSpecialDescription();
  void SaveDescriptionCache(const DataTable_Node* row);
  void SetOnDescription(bool on);
  void RefreshDescriptionUI();
  bool IsDescriptionOpen() const { return descriptionOpen_; }
  const std::vector<std::pair<std::string, std::string>>& DescriptionKeys() const {
    return descriptionKeySet;
  }
  const std::vector<engine::Ref<UI_Node_Slot_Description>>& DescriptionList() const {
    return descriptionList;
  }

  void SetTouchSelected(bool selected) override;
  engine::Transform* TouchSelectRoot() const override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Color NodeColor(NodeTint tint) const;
  engine::Color ButtonColor(NodeTint tint) const;
  static void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text);

  void SetHighlighted(bool on);
  // Shows the price's currency icon and name (none while the node is complete).
  void RefreshCurrency(CurrencyType currency);

  std::unique_ptr<NodeSlotState> state_;
  bool isAwakeCalled = false;
  bool descriptionOpen_ = false;
  CurrencyType shownCurrency_ = CurrencyType::None;
  std::vector<std::pair<std::string, std::string>> descriptionKeySet;
  std::vector<engine::Ref<UI_Node_Slot_Description>> descriptionList;
  bool isDescriptionCached = false;
  const DataTable_Node* cachedDescriptionNodeData = nullptr;
  int cachedDescriptionLanguage = -1;
  std::string cachedDescriptionText;
};
