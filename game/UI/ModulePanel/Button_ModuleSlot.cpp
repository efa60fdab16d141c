/*
 * Fills the faces of a module button from the data tables. For an upgrade, Init checks that the
 * current level's row exists, then RefreshUI picks either the completion text or the price of the
 * next level. The equip face only swaps two objects. Unset widget references are skipped, so a
 * layout may leave some out.
 */
#include "game/UI/ModulePanel/Button_ModuleSlot.h"

#include "engine/core/ObjectCalls.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"
#include "game/UI/ModulePanel/ModuleRules.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool show) {
  if (auto* o = obj.Get()) engine::SetActive(*o, show);
}
}  // namespace

void Button_ModuleSlot::CType_Equip::RefreshUI(bool equipped) const {
  Show(obj_equip, equipped);
  Show(obj_unequip, !equipped);
}

void Button_ModuleSlot::CType_Upgrade::RefreshUI(std::int32_t groupId, std::int32_t currentId,
                                                 std::int32_t nextId) const {
  const auto& levels = ExDataTableLoader::ExData_ModuleMinMaxIDByGroupId();
  const auto* rows = levels.TryGet(groupId);
  // An unknown group, or a current level that is not among its rows, leaves the widgets as they
  // were.
  if (!rows || rows->empty()) return;
  bool hasCurrent = false;
  for (const auto& r : *rows) hasCurrent = hasCurrent || r->ID == currentId;
  if (!hasCurrent) return;
  // Takes the last row as the highest level, so the rows must be in ascending ID order. With IDs 1
  // to 5, currentId 5 ends here and nextId is not looked up, which is why it may be -1.
  if (currentId >= rows->back()->ID) {
    Show(obj_complete, true);
    Show(obj_price, false);
    if (auto* t = t_complete.Get()) t->SetText(GlobalText::GetGlobal(TextEnum::ui_node_complete));
    return;
  }
  if (auto* t = t_title.Get()) t->SetText(GlobalText::GetGlobal(TextEnum::ui_node_upgrade));
  Show(obj_complete, false);
  Show(obj_price, true);
  const DataTable_Module* next = FindModuleRow(groupId, nextId);
  if (!next || next->ID < 1) return;
  // Thousands are grouped: an amount of 12500 reads "x 12,500".
  if (auto* t = t_price.Get())
    t->SetText(engine::Format("x {0:#,##0}", RoundHalfEven(static_cast<float>(next->UpgradeCurrency_amount))));
  const auto* currency = ExDataTableLoader::ExData_Currency().TryGet(next->UpgradeCurrenyType);
  if (!currency) return;
  if (auto* img = img_currency.Get()) {
    // Without its art the template's own icon stays.
    if (auto sprite = ResourceLoader::instance()->LoadSprite((*currency)->Icon_resource.value_or("")))
      img->SetSprite(sprite);
    // The tint is set whether or not a sprite was loaded; a currency without a colour gives white.
    img->SetColor(HalcyUtils::HexColor((*currency)->ColorCode.value_or("#FFFFFF")));
  }
  if (auto* t = t_currencyType.Get()) t->SetText(GlobalText::GetGlobal((*currency)->name));
}

void Button_ModuleSlot::Init(std::int32_t groupId, std::int32_t currentId, std::int32_t nextId) {
  if (!FindModuleRow(groupId, currentId)) return;
  upgrade.RefreshUI(groupId, currentId, nextId);
}

void Button_ModuleSlot::SetBackgroundColor(engine::Color color) {
  if (auto* img = img_background.Get()) img->SetColor(color);
  if (auto* t = btn_transition.Get()) t->SetOnBaseColor(color);
}
