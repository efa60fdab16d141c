/*
 * Lets the player browse the selectable sectors and deploy into one. RefreshSectorLevel turns the
 * sector table and the saved clears into a list through SectorSelection, and RefreshSectorLevelUI
 * paints the entry at currentSectorIndex. Arrow clicks move that index and copy it into a static,
 * which outlives the popup and seeds the next Build. Deploying stores the sector id in
 * SceneParameter, starts the scene change and closes the popup. Keyboard and gamepad presses end
 * up in the same handlers as the pointer.
 */
#include "game/UI/HubMenu/UI_ModeSelect_Level.h"

#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"
#include "game/UI/HubMenu/HubInputType.h"
#include "game/UI/HubMenu/SceneEntry.h"
#include "game/UI/HubMenu/SectorSelection.h"

int UI_ModeSelect_Level::lastSelectedSectorIndex = -1;

namespace {

void Show(engine::GameObject* g, bool shown) {
  if (g && engine::ActiveSelf(*g) != shown) engine::SetActive(*g, shown);
}

void SetText(engine::Text* t, const std::string& text) {
  if (t && t->text() != text) t->SetText(text);
}

}  // namespace

void UI_ModeSelect_Level::OnStart() {
  // The handlers capture a Ref and test it before calling, instead of relying on a bare `this`.
  engine::Ref<UI_ModeSelect_Level> self(this);
  if (auto* b = tab_Sector.btn_Left.Get())
    b->SetClickAction([self] {
      if (self) self->OnClickLeft();
    });
  if (auto* b = tab_Sector.btn_Right.Get())
    b->SetClickAction([self] {
      if (self) self->OnClickRight();
    });
  if (auto* b = tab_Sector.btn_Deploy.Get())
    b->onClick().AddListener([self] {
      if (self) self->OnClickDeploy();
    });
  inputRegistration.Register(*this, {cancelAction, arrowAction, confirmAction});
  // Set only after the buttons and input are bound; from now on a later enable refreshes by
  // itself.
  started_ = true;
  RefreshSectorLevel();
  RefreshSectorLevelUI();
}

void UI_ModeSelect_Level::OnOnEnable() {
  // The first enable comes before the start, which refreshes after binding.
  if (!started_) return;
  RefreshSectorLevel();
  RefreshSectorLevelUI();
}

void UI_ModeSelect_Level::RefreshSectorLevel() {
  std::vector<SectorSelection::Row> rows;
  const auto& table = DataTableLoader::instance().Mode_Sector();
  rows.reserve(table.size());
  for (const auto& [id, row] : table) rows.push_back({row->ID, row->Stage, row->Release});
  std::vector<std::int32_t> cleared;
  for (const auto& [id, record] : SaveDataManager::instance().Sector()) cleared.push_back(record.SectorId);
  // If Build throws, `s` keeps its defaults: an empty list, index 0 and maximum -1.
  // CurrentSectorId then returns 0, the arrow handlers return at once and OnClickDeploy stops at
  // its id check.
  SectorSelection s;
  try {
    s = SectorSelection::Build(rows, std::move(cleared), lastSelectedSectorIndex);
  } catch (const std::exception& e) {
    // A save naming a sector the tables lack: said loudly, and nothing can be deployed.
    engine::Log::Error(std::string("[UI_ModeSelect_Level] ") + e.what());
  }
  selectableSectorList = s.selectableSectorList;
  currentSectorIndex = s.currentSectorIndex;
  maxSectorIndex = s.maxSectorIndex;
}

std::int32_t UI_ModeSelect_Level::CurrentSectorId() const {
  if (currentSectorIndex < 0 || currentSectorIndex >= static_cast<int>(selectableSectorList.size())) return 0;
  return selectableSectorList[static_cast<std::size_t>(currentSectorIndex)];
}

void UI_ModeSelect_Level::RefreshSectorLevelUI() {
  const std::int32_t id = CurrentSectorId();
  const auto& table = DataTableLoader::instance().Mode_Sector();
  const auto* found = table.TryGet(id);
  // An id without a table row, including the 0 of an empty list, leaves the widgets as they were.
  if (!found) return;
  const DataTable_Mode_Sector& row = **found;
  // The stage is padded to three digits, so 7 reads "007"; the reward below has at least two
  // digits and grouped thousands, so 1200 reads "1,200".
  SetText(tab_Sector.t_Level.Get(), engine::Format("{0:000}", row.Stage));
  SetText(tab_Sector.t_reward_Value.Get(), engine::Format("{0:#,#00}", row.resource_bit_amount));
  SetText(tab_Sector.t_Corruption_Value.Get(), engine::Format("{0}", row.Mode_CurruptionLevel));
  const bool cleared = SaveDataManager::instance().GetSectorCleared(id);
  Show(tab_Sector.obj_Cleared.Get(), cleared);
  Show(tab_Sector.obj_Corruption.Get(), !cleared);
  // Two different ends matter for the right arrow: `last` is the end of the selectable list,
  // maxSectorIndex the end of the whole table. With 10 valid rows and 6 selectable entries, index
  // 5 dims the arrow but keeps it visible, because 5 < 9. It disappears only at index 9, once the
  // list covers the table. The left arrow is dimmed and hidden together at index 0.
  const int last = static_cast<int>(selectableSectorList.size()) - 1;
  if (auto* left = tab_Sector.btn_Left.Get()) {
    left->SetDim(currentSectorIndex == 0);
    Show(&left->gameObject(), currentSectorIndex != 0);
  }
  if (auto* right = tab_Sector.btn_Right.Get()) {
    right->SetDim(currentSectorIndex == last);
    Show(&right->gameObject(), currentSectorIndex < maxSectorIndex);
  }
}

void UI_ModeSelect_Level::OnClickLeft() {
  if (selectableSectorList.empty()) return;
  currentSectorIndex = std::max(0, currentSectorIndex - 1);
  lastSelectedSectorIndex = currentSectorIndex;
  RefreshSectorLevelUI();
}

void UI_ModeSelect_Level::OnClickRight() {
  if (selectableSectorList.empty()) return;
  // The index stops at the end of the list, since the arrow can still be visible there. The empty
  // check above matters because the upper bound would otherwise be -1.
  currentSectorIndex = std::min(currentSectorIndex + 1, static_cast<int>(selectableSectorList.size()) - 1);
  lastSelectedSectorIndex = currentSectorIndex;
  RefreshSectorLevelUI();
}

// Starts the deploy at most once per opening: the button is disabled before the scene change
// begins, and a closing popup is refused. An id of 0 returns earlier and leaves the button usable.
void UI_ModeSelect_Level::OnClickDeploy() {
  engine::Button* deploy = tab_Sector.btn_Deploy.Get();
  if ((deploy && !deploy->interactable()) || isClosing()) return;
  const std::int32_t id = CurrentSectorId();
  if (id <= 0) return;
  if (deploy) deploy->SetInteractable(false);
  // The task is not awaited. EnterSectorScene is static and receives plain values, so it does not
  // need this popup, which closes on the next line.
  EnterSectorScene(id, static_cast<int>(selectableSectorList.size())).Forget();
  PopupClose(PopupCloseCode::Cancel);
}

engine::Task<> UI_ModeSelect_Level::EnterSectorScene(std::int32_t sectorId, int listCount) {
  // With 6 entries, a remembered index of 5 is the newest (5 + 1 == 6) and becomes -1, while 2
  // stays 2 and an unset -1 stays -1.
  lastSelectedSectorIndex = SectorSelection::RememberAfterDeploy(lastSelectedSectorIndex, listCount);
  // The id has to be in place before the scene change starts.
  SceneParameter::instance()->SectorId = sectorId;
  co_await SceneEntry::Enter(kSectorScene);
}

void UI_ModeSelect_Level::OnUpdate(float /*deltaTime*/) { InputGamePad(); }

void UI_ModeSelect_Level::InputGamePad() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || isClosing()) return;
  const Enum_InputType type = HubInputType(*input);
  if (type != Enum_InputType::Keyboard && type != Enum_InputType::Gamepad) return;
  // Cancel is handled first and returns, so a confirm pressed in the same frame cannot deploy from
  // a popup that is closing.
  if (cancelAction && cancelAction->WasPressedThisFrame()) {
    PopupClose(PopupCloseCode::Cancel);
    return;
  }
  if (arrowAction && arrowAction->WasPressedThisFrame()) {
    const float x = arrowAction->ReadVector2().x;
    // Only a clear sideways push counts: an x of 0.4 does nothing, 0.6 goes right and -0.6 goes
    // left. An arrow hidden by RefreshSectorLevelUI is skipped, so the ends of the range hold for
    // keys and sticks as well.
    if (x > 0.5f) {
      if (auto* b = tab_Sector.btn_Right.Get(); b && engine::ActiveInHierarchy(b->gameObject()))
        b->InvokeClickButton();
    } else if (x < -0.5f) {
      if (auto* b = tab_Sector.btn_Left.Get(); b && engine::ActiveInHierarchy(b->gameObject()))
        b->InvokeClickButton();
    }
  }
  if (confirmAction && confirmAction->WasPressedThisFrame()) {
    if (auto* b = tab_Sector.btn_Deploy.Get(); b && b->interactable()) OnClickDeploy();
  }
}

void UI_ModeSelect_Level::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  inputRegistration.Release();
}
