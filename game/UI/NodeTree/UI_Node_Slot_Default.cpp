/*
 * Draws one node cell from its save-backed state and turns clicks into purchases or switches.
 * Awake builds the state from the group's table rows and paints once, Start hooks the button, and
 * from then on a click that changed something calls RefreshAll, which comes back through Refresh.
 * Hover, gamepad focus and touch selection all end in SetHighlighted, which drives the highlight
 * and the description panel together. Without table rows no state is built, and both Refresh and
 * OnClick return at once.
 */
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/DataTable/Rows/DataTable_Tutorial.h"

#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"
#include "game/HalcyFramework/Utils/SceneObjectExtensions.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/NodeTree/NodeAchievementTally.h"
#include "game/UI/NodeTree/NodeDescriptionText.h"

namespace {
// The cell's address is its identity in the achievement tally, so Awake, Start and Refresh must
// all pass the same object.
std::uintptr_t KeyOf(const void* cell) { return reinterpret_cast<std::uintptr_t>(cell); }
}  // namespace

// The static is built on first use and handed out by reference, so the tutorial side can assign or
// clear it. An empty std::function tests false, which the callers check before the call.
std::function<void(std::int32_t)>& UI_Node_Slot_Default::EnqueueTutorial() {
  static std::function<void(std::int32_t)> hook;
  return hook;
}

std::function<void(std::int32_t, engine::GameObject&)>& UI_Node_Slot_Default::RegisterTutorialNode() {
  static std::function<void(std::int32_t, engine::GameObject&)> hook;
  return hook;
}

void UI_Node_Slot_Default::Awake() {
  if (RegisterTutorialNode()) RegisterTutorialNode()(NodeGroupId, gameObject());
  const auto& nodes = DataTableLoader::instance().Node();
  const auto* rows = nodes.TryGet(NodeGroupId);
  // Runs before the null check on purpose of order: the tally receives the lookup result as it is,
  // and rows is a null pointer when the table has no such group.
  NodeAchievementTally::Contribute(KeyOf(this), NodeGroupId, rows);
  RefreshManager::instance()->RegisterRefreshable(gameObject());
  if (rows) state_ = std::make_unique<NodeSlotState>(NodeGroupId, *rows, SaveDataManager::instance());
  Refresh();
  // Set after the first Refresh, so that first paint skips the achievement check at its end and
  // Start makes the first one.
  isAwakeCalled = true;
}

void UI_Node_Slot_Default::Start() {
  if (auto* button = btn_NodeSlot.Get()) button->onClick().AddListener([this] { OnClick(); });
  if (state_ && engine::ActiveInHierarchy(gameObject()) &&
      NodeAchievementTally::Evaluate(KeyOf(this), *state_)) {
    AchievementManager::instance()->Unlock(NodeAchievementTally::AchievementId);
  }
}

void UI_Node_Slot_Default::OnDestroy() {
  // Gives up any touch selection held by this cell and undoes the registration made in Awake.
  TouchSelection::Deselect(this);
  RefreshManager::instance()->UnregisterRefreshableSpecific(gameObject(), this);
}

void UI_Node_Slot_Default::OnClick() {
  if (!state_) return;
  // On a phone the first tap selects the cell and opens its description; the next one buys.
  if (MobilePlatform::IsMobile() && TouchSelection::Tap(this) != TouchTapResult::Execute) return;
  // Click is told whether a branch is bound. On BranchClick the switching itself is left to
  // linkBranchClick, where the weapon branch applies its limit.
  const NodeClickResult result = state_->Click(static_cast<bool>(linkBranchClick));
  // None means there is nothing to redraw, so the broadcast to the other cells is skipped.
  if (result == NodeClickResult::None) return;
  if (result == NodeClickResult::BranchClick && linkBranchClick) linkBranchClick();
  RefreshManager::instance()->RefreshAll();
}

// Comparing first leaves an unchanged label untouched, which matters because each broadcast runs
// through here for several labels. An unset label is skipped.
void UI_Node_Slot_Default::SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (auto* t = label.Get(); t && t->text() != text) t->SetText(text);
}

void UI_Node_Slot_Default::SetHighlighted(bool on) {
  if (auto* h = obj_Highlight.Get()) engine::SetActive(*h, on);
  SetOnDescription(on);
}

void UI_Node_Slot_Default::GamePadFocus(bool focused) { SetHighlighted(focused); }
void UI_Node_Slot_Default::SetTouchSelected(bool selected) { SetHighlighted(selected); }
engine::Transform* UI_Node_Slot_Default::TouchSelectRoot() const { return &transform(); }

namespace {
// Hover opens the panel for the mouse only: a gamepad has its focus and a phone its taps.
bool HoverDrivesPanel(const UI_Node_Slot_Default& cell, const engine::PointerEventData& eventData) {
  const auto* input = HalcyInputManager::instance();
  // With no input manager the device is unknown, and the decision falls to the touch test below.
  if (input && input->CurrentInputType() == Enum_InputType::Gamepad) return false;
  // A touch is ruled out only for a cell with a button, because Start hooks OnClick, and with it
  // the tap selection, to that button. A cell without one still opens its panel from a touch
  // hover.
  return !(cell.btn_NodeSlot && TouchSelection::IsTouch(&eventData));
}
}  // namespace

void UI_Node_Slot_Default::OnPointerEnter(engine::PointerEventData& eventData) {
  if (HoverDrivesPanel(*this, eventData)) SetHighlighted(true);
}

void UI_Node_Slot_Default::OnPointerExit(engine::PointerEventData& eventData) {
  if (HoverDrivesPanel(*this, eventData)) SetHighlighted(false);
}

// Sets the cell's active flag from the show condition and, for a shown cell, offers its tutorial.
// A hidden cell returns early, so its tutorial is not queued before the player can see the node.
void UI_Node_Slot_Default::RefreshUnlock() {
  if (!IsShow()) {
    SceneObjectExtensions::SetActiveObject(&gameObject(), false);
    return;
  }
  SceneObjectExtensions::SetActiveObject(&gameObject(), true);
  const auto& tutorials = ExDataTableLoader::ExData_Tutorial();
  const auto* pages = tutorials.TryGet(NodeGroupId);
  if (!pages || pages->empty()) return;
  // The lookup by node group yields a list of pages, and the first page alone decides which
  // tutorial group is checked and queued.
  const std::int32_t group = pages->front()->GroupID;
  if (!SaveDataManager::instance().IsTutorialCompleted(group) && EnqueueTutorial()) EnqueueTutorial()(group);
}

// Fills the label with the row's template text, its values substituted. False tells Refresh that
// the text still needs ParseSpecialDescription and then SaveDescriptionCache; it is also the
// answer when there is no label, where both of those steps handle the missing label themselves.
bool UI_Node_Slot_Default::RefreshNodeDescription(const DataTable_Node& row) {
  auto* label = t_NodeDescription.Get();
  if (!label) return false;
  const int language = static_cast<int>(GameOption::language());
  // The label's own text is part of the key, so a label rewritten by other code misses the cache
  // even when row and language still match.
  if (isDescriptionCached && cachedDescriptionNodeData == &row && cachedDescriptionLanguage == language &&
      label->text() == cachedDescriptionText)
    return true;
  // Dropped before the new text goes in: until SaveDescriptionCache runs, the label holds unparsed
  // text that must not count as a hit.
  isDescriptionCached = false;
  label->SetText(ProcessTemplateText(GlobalText::GetGlobal(row.node_description),
                                     CreateNodeDataValueMap(row, DataTableLoader::instance().Stat())));
  return false;
}

// Moves the keywords out of the label's text into descriptionKeySet and writes the remaining text
// back. It replaces its own input, so on a cache hit Refresh skips it and the keys from the
// earlier pass stay valid.
void UI_Node_Slot_Default::ParseSpecialDescription() {
  auto* label = t_NodeDescription.Get();
  if (!label) return;
  descriptionKeySet.clear();
  if (label->text().empty()) return;
  // The leading :: selects the free function; without it the name would find this member, which
  // takes no argument.
  SpecialDescription special = ::ParseSpecialDescription(label->text());
  descriptionKeySet = std::move(special.keys);
  label->SetText(special.text);
  // An open panel has to follow the new keys at once. A closed one is rebuilt when
  // SetOnDescription opens it.
  if (descriptionOpen_) RefreshDescriptionUI();
}

// Call it after ParseSpecialDescription, since it stores the label's final text for the next
// comparison. A null row or a missing label drops the cache instead.
void UI_Node_Slot_Default::SaveDescriptionCache(const DataTable_Node* row) {
  auto* label = t_NodeDescription.Get();
  if (!row || !label) {
    isDescriptionCached = false;
    return;
  }
  // Kept as an address and only compared, so another row object with equal content counts as a
  // change.
  cachedDescriptionNodeData = row;
  cachedDescriptionLanguage = static_cast<int>(GameOption::language());
  cachedDescriptionText = label->text();
  isDescriptionCached = true;
}

void UI_Node_Slot_Default::SetOnDescription(bool on) {
  // Recorded even when the pivot and the information object are unset, because
  // ParseSpecialDescription reads it to decide on a rebuild.
  descriptionOpen_ = on;
  if (auto* pivot = descriptionPivot.Get()) engine::SetActive(pivot->gameObject(), on);
  if (auto* info = obj_Information.Get()) engine::SetActive(*info, on);
  // Closing only hides the panel; its entries stay until the next rebuild replaces them.
  if (!on) return;
  // Drawn after its neighbours, so the panel lies over them.
  transform().SetAsLastSibling();
  RefreshDescriptionUI();
}

void UI_Node_Slot_Default::RefreshDescriptionUI() {
  for (auto& entry : descriptionList) {
    if (auto* e = entry.Get()) {
      // Destruction waits for the frame's end; hidden now, the old entry never shows twice.
      engine::SetActive(e->gameObject(), false);
      engine::Destroy(&e->gameObject());
    }
  }
  // Cleared before the early return below, so with no pivot or no template the list ends up empty
  // rather than naming destroyed entries.
  descriptionList.clear();
  auto* pivot = descriptionPivot.Get();
  if (!pivot || !descriptionTemplate) return;
  descriptionList.reserve(descriptionKeySet.size());
  for (const auto& [title, description] : descriptionKeySet) {
    UI_Node_Slot_Description& entry = descriptionTemplate(*pivot);
    entry.Init(title, description);
    descriptionList.emplace_back(entry);
  }
}

// The switch has no default case, which lets a compiler that checks enum switches point out a tint
// added later. A value outside the enum falls through to white.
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

// Separate from NodeColor because Tints gives the frame and the button a tint each, and the two
// may differ.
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

// A currency of None, or one absent from the table, leaves row null: the icon is hidden, the name
// emptied and None remembered.
void UI_Node_Slot_Default::RefreshCurrency(CurrencyType currency) {
  const auto& byType = ExDataTableLoader::ExData_Currency();
  const auto* entry = currency == CurrencyType::None ? nullptr : byType.TryGet(currency);
  const DataTable_Currency* row = entry ? entry->get() : nullptr;
  if (auto* icon = img_currency.Get()) {
    engine::SetActive(icon->gameObject(), row != nullptr);
    // The sprite is loaded and tinted only when the currency differs from the last one drawn, so
    // repeated refreshes don't load it again.
    if (row && currency != shownCurrency_) {
      if (row->Icon_resource) icon->SetSprite(ResourceLoader::instance()->LoadSprite(*row->Icon_resource));
      // White resets the tint that an earlier currency may have left on the icon.
      icon->SetColor(row->ColorCode ? HalcyUtils::HexColor(*row->ColorCode) : engine::Color::white);
    }
  }
  SetLabel(t_currencyType, row ? GlobalText::GetGlobal(row->name) : std::string());
  // After a complete node or a missing row this holds None, so the next real currency counts as
  // changed and is drawn in full.
  shownCurrency_ = row ? currency : CurrencyType::None;
}

void UI_Node_Slot_Default::Refresh() {
  if (!state_) return;
  const NodeSlotState& s = *state_;
  // An id of zero or below means there is no next node, and the table is not asked.
  const DataTable_Node* next = s.NextNodeId() > 0 ? s.FindRow(s.NextNodeId()) : nullptr;
  if (next) {
    SetLabel(t_NodeName, GlobalText::GetGlobal(next->node_name));
    SetLabel(t_NodeLevel, s.LevelText());
    if (auto* dim = obj_Dim.Get()) engine::SetActive(*dim, !s.HasSavedGroup());
    SetLabel(t_Sum, s.SumText(DataTableLoader::instance().Stat()));
    const bool cached = RefreshNodeDescription(*next);
    RefreshUnlock();
    // On a cache hit the label already holds parsed text and the key set is current. On a miss the
    // order is fixed: parse first, then save what the parse left in the label.
    if (!cached) {
      ParseSpecialDescription();
      SaveDescriptionCache(next);
    }
  } else {
    RefreshUnlock();
    ParseSpecialDescription();
    SaveDescriptionCache(nullptr);
  }
  // Button, price and tints are drawn whether or not a next row was found, so they sit outside the
  // branch above.
  const NodeButtonView view = s.ButtonView();
  if (view.showComplete) {
    SetLabel(t_ButtonTitle, GlobalText::GetGlobal(view.completeText));
    SetLabel(t_Price, "");
  } else {
    SetLabel(t_ButtonTitle, GlobalText::GetGlobal(view.title));
    SetLabel(t_Price, view.priceText);
    if (auto* price = t_Price.Get()) {
      price->SetColor(s.IsEnoughCurrency() ? color_price_CanPricing : color_price_CannotPricing);
    }
  }
  RefreshCurrency(view.showComplete ? CurrencyType::None : view.currency);
  const NodeTints tints = s.Tints();
  if (auto* frame = img_MainSlot.Get()) frame->SetColor(NodeColor(tints.frame));
  if (auto* bg = img_ButtonBackground.Get()) bg->SetColor(ButtonColor(tints.button));
  // RefreshUnlock has already settled this cell's active flag, so the test sees the current
  // visibility and a hidden cell does not evaluate the achievement.
  if (isAwakeCalled && engine::ActiveInHierarchy(gameObject()) &&
      NodeAchievementTally::Evaluate(KeyOf(this), s)) {
    AchievementManager::instance()->Unlock(NodeAchievementTally::AchievementId);
  }
}
