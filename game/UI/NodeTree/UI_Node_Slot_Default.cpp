#include "game/UI/NodeTree/UI_Node_Slot_Default.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/platform/Log.h"

#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/NodeTree/NodeAchievementTally.h"

namespace {
std::uintptr_t KeyOf(const void* cell) { return reinterpret_cast<std::uintptr_t>(cell); }
}  // namespace

void UI_Node_Slot_Default::Awake() {
  const auto& nodes = DataTableLoader::instance().Node();
  const auto* rows = nodes.TryGet(NodeGroupId);
  NodeAchievementTally::Contribute(KeyOf(this), NodeGroupId, rows);
  RefreshManager::instance()->RegisterRefreshable(gameObject());
  if (rows) state_ = std::make_unique<NodeSlotState>(NodeGroupId, *rows, SaveDataManager::instance());
  Refresh();
  isAwakeCalled = true;
}

void UI_Node_Slot_Default::Start() {
  if (auto* button = btn_NodeSlot.Get()) button->onClick().AddListener([this] { OnClick(); });
  if (state_ && gameObject().activeInHierarchy() && NodeAchievementTally::Evaluate(KeyOf(this), *state_)) {
    AchievementManager::instance()->Unlock(NodeAchievementTally::AchievementId);
  }
}

void UI_Node_Slot_Default::OnDestroy() {
  RefreshManager::instance()->UnregisterRefreshableSpecific(gameObject(), this);
}

void UI_Node_Slot_Default::OnClick() {
  if (!state_) return;
  const NodeClickResult result = state_->Click(static_cast<bool>(linkBranchClick));
  if (result == NodeClickResult::None) return;
  if (result == NodeClickResult::BranchClick && linkBranchClick) linkBranchClick();
  RefreshManager::instance()->RefreshAll();
}

void UI_Node_Slot_Default::SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* t = label.Get(); t && t->text() != text) t->SetText(text);
}

void UI_Node_Slot_Default::GamePadFocus(bool focused) {
  if (auto* h = obj_Highlight.Get()) h->SetActive(focused);
}

engine::Color UI_Node_Slot_Default::NodeColor(NodeTint tint) const {
  switch (tint) {
    case NodeTint::Unlock: return color_Node_Unlock;
    case NodeTint::CanPricing: return color_Node_CanPricing;
    case NodeTint::CannotPricing: return color_Node_CannotPricing;
    case NodeTint::Complete: return color_Node_Complete;
    case NodeTint::Enabled: return color_Node_Enabled;
    case NodeTint::Disabled: return color_Node_Disabled;
  }
  return engine::Color::white;
}

engine::Color UI_Node_Slot_Default::ButtonColor(NodeTint tint) const {
  switch (tint) {
    case NodeTint::Unlock: return color_button_Unlock;
    case NodeTint::CanPricing: return color_button_CanPricing;
    case NodeTint::CannotPricing: return color_button_CannotPricing;
    case NodeTint::Complete: return color_button_Complete;
    case NodeTint::Enabled: return color_button_Enabled;
    case NodeTint::Disabled: return color_button_Disabled;
  }
  return engine::Color::white;
}

void UI_Node_Slot_Default::Refresh() {
  if (!state_) return;
  const NodeSlotState& s = *state_;
  const DataTable_Node* next = s.NextNodeId() > 0 ? s.FindRow(s.NextNodeId()) : nullptr;
  if (next) {
    SetLabel(t_NodeName, GlobalText::GetGlobal(next->node_name));
    SetLabel(t_NodeLevel, s.LevelText());
    if (auto* dim = obj_Dim.Get()) dim->SetActive(!s.HasSavedGroup());
    SetLabel(t_NodeDescription, GlobalText::GetGlobal(next->node_description));
    SetLabel(t_Sum, s.SumText(DataTableLoader::instance().Stat()));
  }
  const NodeButtonView view = s.ButtonView();
  if (view.showComplete) {
    SetLabel(t_ButtonTitle, GlobalText::GetGlobal(view.completeText));
    SetLabel(t_Price, "");
  } else {
    SetLabel(t_ButtonTitle, GlobalText::GetGlobal(view.title));
    SetLabel(t_Price, view.priceText);
  }
  const NodeTints tints = s.Tints();
  if (auto* frame = img_MainSlot.Get()) frame->SetColor(NodeColor(tints.frame));
  if (auto* bg = img_ButtonBackground.Get()) bg->SetColor(ButtonColor(tints.button));
  if (isAwakeCalled && gameObject().activeInHierarchy() && NodeAchievementTally::Evaluate(KeyOf(this), s)) {
    AchievementManager::instance()->Unlock(NodeAchievementTally::AchievementId);
  }
}
