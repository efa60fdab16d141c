/*
 * Refreshes the listed rows once on awake and afterwards only handles scrolling and closing. Each
 * row finds its own text: a stat row joins its table row with the value in the player's stat
 * sheet, a subtitle row resolves its text key. Late update reads the input and turns it into a
 * change of the scroll position.
 */
#include "game/UI/HubMenu/UI_Status.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Enum/EnumNames.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"
#include "game/UI/HubMenu/HubInputType.h"
#include "game/UI/Options/OptionFormat.h"

namespace {

void SetText(engine::Text* t, const std::string& text) {
  // Equal text is not set again, and a missing text component is tolerated.
  if (t && t->text() != text) t->SetText(text);
}

// An empty string counts as blank too, since the search finds nothing in it.
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// At most two decimals, with thousands grouped: 0.256 as a percent stat gives "25.6%", 1234.5 as a
// plain one "1,234.5".
std::string UI_Status_Content_DisplayStat::ValueText(double value, bool isPercent) {
  return isPercent ? engine::Format("{0:#,##0.##}%", value * 100) : engine::Format("{0:#,##0.##}", value);
}

void UI_Status_Content_DisplayStat::ApplyName() {
  if (dataId > 0) engine::SetName(gameObject(), "Content_Stat_" + std::to_string(dataId));
}

void UI_Status_Content_DisplayStat::Refresh() {
  const auto* row = DataTableLoader::instance().Stat().TryGet(dataId);
  if (!row) return;  // an unknown id keeps the template's texts
  SetText(t_title.Get(), GlobalText::GetGlobal((*row)->name));
  const StatSheet& sheet = PlayerStat::instance()->OutgamePlayerCharacterStat;
  // Without a stat sheet the row shows 0 instead of keeping the template's value.
  const double value = sheet ? sheet->GetStatValue(dataId) : 0.0;
  SetText(t_value.Get(), ValueText(value, (*row)->isPercent));
}

void UI_Status_Content_Subtitle::ApplyName() {
  if (!Blank(enumString)) engine::SetName(gameObject(), "Content_Subtitle_" + enumString);
}

void UI_Status_Content_Subtitle::Refresh() {
  const auto key = EnumFromName<TextEnum>(enumString);
  if (!key) return;  // not a text key: the template's text stays
  SetText(t_title.Get(), GlobalText::GetGlobal(*key));
}

void UI_Status::OnAwake() {
  PopupBaseBehaviour::OnAwake();
  // Has to come before the loop, because the rows only read what the stat sheet already holds.
  PlayerStat::instance()->UpdateOutgameStat();
  for (const auto& row : list_Content)
    if (row) row->Refresh();
}

void UI_Status::RefreshContent() {
  // Cleared first, so a missing scroll view or content leaves an empty list.
  list_Content.clear();
  engine::RectTransform* content = scrollView ? scrollView->content() : nullptr;
  if (!content) return;
  // A std::function, since the lambda has to call itself by name. The walk is depth first, so a
  // row is listed before rows nested in it and siblings keep their order.
  std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
    for (int i = 0; i < t.childCount(); ++i) {
      engine::Transform* child = t.GetChild(i);
      if (!child) continue;
      if (auto* row = child->GetComponent<UI_Status_ContentBase>())
        list_Content.emplace_back(row);
      walk(*child);
    }
  };
  walk(*content);
}

void UI_Status::OnStart() {
  inputRegistration.Register(*this, {cancelAction, arrowAction, rightThumbstickAction});
}

bool UI_Status::IsDigitalInput() const { return option_format::IsDigitalInput(arrowAction.Get()); }

// Digital input counts only the sign, analog also the strength. At dt 0.02 a held key gives 0.4 *
// 0.02 = 0.008, a stick at 0.5 gives 0.5 * 0.5 * 0.02 = 0.005, and a stick at 0.05 gives 0.
float UI_Status::ScrollStep(float y, bool digital, float dt) {
  if (digital) {
    if (y > 0) return kDigitalScrollSpeed * dt;
    if (y < 0) return -kDigitalScrollSpeed * dt;
    return 0;
  }
  if (y > 0.1f) return std::fabs(y) * kAnalogScrollSpeed * dt;
  if (y < -0.1f) return -std::fabs(y) * kAnalogScrollSpeed * dt;
  return 0;
}

// Unscaled time keeps the scroll speed the same when game time is slowed or stopped.
void UI_Status::OnLateUpdate(float /*deltaTime*/) { InputGamePad(engine::Time::unscaledDeltaTime()); }

void UI_Status::InputGamePad(float dt) {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || isClosing()) return;
  const Enum_InputType type = HubInputType(*input);
  if (type != Enum_InputType::Keyboard && type != Enum_InputType::Gamepad) return;
  // Handled before the scroll view is looked up, so the popup can be cancelled even without one.
  if (cancelAction && cancelAction->WasPressedThisFrame()) {
    PopupClose(PopupCloseCode::Cancel);
    return;
  }
  engine::ScrollRect* scroll = scrollView.Get();
  if (!scroll) return;
  float step = 0;
  if (arrowAction && arrowAction->IsPressed())
    step += ScrollStep(arrowAction->ReadVector2().y, IsDigitalInput(), dt);
  // Adds to the arrow step: both pushed the same way scroll faster, opposite ways work against
  // each other.
  if (rightThumbstickAction && rightThumbstickAction->IsPressed())
    step += ScrollStep(rightThumbstickAction->ReadVector2().y, false, dt);
  // The clamp holds the position within 0 to 1 however long the input is held.
  if (step != 0)
    scroll->SetVerticalNormalizedPosition(
        std::clamp(scroll->verticalNormalizedPosition() + step, 0.0f, 1.0f));
}

void UI_Status::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  inputRegistration.Release();
}
