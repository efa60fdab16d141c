/*
 * Fills one overclock card from its table group and the saved clears. InitData gathers the group's
 * levels, lets OverclockCardState decide which level to offer, its status and the reward rows, and
 * then only paints that result. It keeps the offered row in modeData, from which ModeId and
 * GroupId answer. Clicks go to a callback set from outside, and SetSelected handles the highlight
 * separately from the data.
 */
#include "game/UI/HubMenu/UI_Mode_Overclock_Description.h"

#include "engine/core/ObjectCalls.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/HalcyFramework/Input/GlobalSelectBox.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/SaveData/Records/Save_Overclock.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/HubMenu/OverclockCardState.h"

namespace {

void Show(engine::GameObject* g, bool shown) {
  if (g && engine::ActiveSelf(*g) != shown) engine::SetActive(*g, shown);
}

void Paint(engine::Text* t, const std::string& text, engine::Color color) {
  if (!t) return;
  t->SetText(text);
  t->SetColor(color);
}

}  // namespace

void UI_Mode_Overclock_Description::OnStart() {
  // InitData calls this as well, so it can run more than once. AddListener adds a handler on each
  // call, and without the flag one click would be reported twice.
  if (bound_) return;
  bound_ = true;
  engine::Ref<UI_Mode_Overclock_Description> self(this);
  if (auto* b = btn.Get())
    b->onClick().AddListener([self] {
      // An empty std::function throws when called, so a card without an action ignores the click.
      if (self && self->onClickAction) self->onClickAction(*self);
    });
}

int UI_Mode_Overclock_Description::ModeId() const { return modeData ? modeData->ID : 0; }
int UI_Mode_Overclock_Description::GroupId() const { return modeData ? modeData->GroupID : 0; }

void UI_Mode_Overclock_Description::InitData(int groupId) {
  OnStart();  // the click is bound even before the card's first frame
  const auto& table = DataTableLoader::instance().Mode_Overclock();
  const auto* group = table.TryGet(groupId);
  // An unknown or empty group leaves the card and modeData untouched, so ModeId still returns its
  // earlier value.
  if (!group || group->empty()) return;
  std::vector<std::shared_ptr<const DataTable_Mode_Overclock>> rows;
  std::vector<OverclockCardState::Level> levels;
  rows.reserve(group->size());
  levels.reserve(group->size());
  // `rows` and `levels` are filled in step, one entry each per table row. That is what allows
  // state.offered, chosen from `levels`, to index `rows` below; skipping an entry in just one of
  // them would offer the wrong level.
  for (const auto& [id, row] : *group) {
    rows.push_back(row);
    levels.push_back(
        {row->ID,
         row->Level,
         {row->stat_ID_01, row->stat_ID_02, row->stat_ID_03, row->stat_ID_04},
         {static_cast<float>(row->stat_v_01.ToDouble()), static_cast<float>(row->stat_v_02.ToDouble()),
          static_cast<float>(row->stat_v_03.ToDouble()), static_cast<float>(row->stat_v_04.ToDouble())}});
  }
  std::vector<std::int32_t> cleared;
  for (const Save_Overclock& c : SaveDataManager::instance().GetClearOverclocks(groupId))
    cleared.push_back(c.dataId);
  const OverclockCardState state = OverclockCardState::Build(levels, cleared);
  // The shared pointer keeps the offered row alive for later ModeId and GroupId calls.
  modeData = rows[state.offered];
  IsClear = state.IsClear;
  isLastData = state.isLastData;

  if (auto* t = t_Title.Get()) t->SetText(GlobalText::GetGlobal(modeData->name));
  if (auto* t = t_Description.Get()) t->SetText(GlobalText::GetGlobal(modeData->deacription));
  const engine::Color color = state.status == OverclockCardState::Status::Pending      ? color_Pending
                              : state.status == OverclockCardState::Status::InProgress ? color_InProgress
                                                                                       : color_Clear;
  // A cleared group shows a single text and hides the level label; otherwise the two labels
  // together read like "LV." and "3", in the status colour.
  if (state.status == OverclockCardState::Status::Cleared) {
    Paint(t_ClearStatus.Get(), GlobalText::GetGlobal(TextEnum::Mode_Overclock_Cleared), color);
    if (auto* t = t_ClearLevel.Get()) {
      t->SetText("");
      Show(&t->gameObject(), false);
    }
  } else {
    Paint(t_ClearStatus.Get(), "LV.", color);
    Paint(t_ClearLevel.Get(), engine::Format("{0}", modeData->Level), color);
  }
  if (auto* img = img_Outer.Get()) img->SetColor(color);

  const auto& statTable = DataTableLoader::instance().Stat();
  for (std::size_t n = 0; n < stats.size(); ++n) {
    const OverclockCardState::StatRow& s = state.stats[n];
    CType_Stat& row = stats[n];
    Show(row.obj.Get(), s.shown);
    // Unused stat slots are hidden and skipped before the table lookup, so their ids need no row.
    // A shown stat without a row throws, by which time the title, the status and any earlier slots
    // are already painted.
    if (!s.shown) continue;
    const auto* statRow = statTable.TryGet(s.statId);
    if (!statRow)
      throw std::runtime_error("overclock reward stat " + std::to_string(s.statId) + " has no row");
    if (auto* t = row.t_title.Get()) t->SetText(GlobalText::GetGlobal((*statRow)->name));
    // `before` is optional. When it is absent there is nothing to compare with, so the old value
    // and the arrow are hidden and only the new value remains. The format drops trailing zeros:
    // 1.50 reads "1.5" and 2.00 reads "2".
    if (s.before) {
      if (auto* t = row.t_beforeValue.Get()) t->SetText(engine::Format("{0:0.##}", *s.before));
    } else {
      if (auto* t = row.t_beforeValue.Get()) {
        t->SetText("");
        Show(&t->gameObject(), false);
      }
      Show(row.obj_Arrow.Get(), false);
    }
    if (auto* t = row.t_afterValue.Get()) t->SetText(engine::Format("{0:0.##}", s.after));
  }
}

void UI_Mode_Overclock_Description::SetSelected(bool selected) {
  Show(obj_Selected.Get(), selected);
  // Deselecting only hides the card's own highlight; the global select box is not touched here.
  // Selecting also moves that box, provided the highlight object carries a SelectableRectTransform
  // and the input manager exists.
  if (!selected || !obj_Selected) return;
  auto* marker = engine::FindComponent<SelectableRectTransform>(*obj_Selected);
  if (!marker) return;
  if (HalcyInputManager* input = HalcyInputManager::instance())
    input->MakeGlobalSelectBox(marker, GlobalSelectBox::selectableColor, false);
}
