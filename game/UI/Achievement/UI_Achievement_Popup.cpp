/*
 * Builds the achievement list from the table and the save. OnStart wires the close button and the
 * cancel input, then calls Refresh, which collects the entries, replaces the spawned objects and
 * updates the counts, summary and bar. Missing references, icons and label keys are logged without
 * repeating, and the member sets and flags remember what has been reported.
 */
#include "game/UI/Achievement/UI_Achievement_Popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/SaveData/SaveDataManager.h"

// Static, so reopening the popup does not repeat a label warning; the other warning records belong
// to one popup instance.
std::set<std::string> UI_Achievement_Popup::s_warnedLabels;

void UI_Achievement_Popup::ResetStatics() { s_warnedLabels.clear(); }

namespace {
// Each launch warns about an unset label again.
const bool kResetRegistered = engine::RuntimeInitialize::Register(
    engine::InitializePhase::StaticReset, "UI_Achievement_Popup", &UI_Achievement_Popup::ResetStatics);
}  // namespace

UI_Achievement_Popup::Entries UI_Achievement_Popup::CollectEntries() {
  Entries entries;
  const SaveDataManager& save = SaveDataManager::instance();
  for (const auto& [id, row] : DataTableLoader::instance().Achievement()) {
    // Rows that are null or have Release at 0 or below are left out of both groups, and so out of
    // the counts and the percentage.
    if (!row || row->Release <= 0) continue;
    (save.IsAchievementUnlocked(id) ? entries.unlocked : entries.locked).push_back(row);
  }
  const auto byId = [](const Entry& a, const Entry& b) { return a->ID < b->ID; };
  std::stable_sort(entries.unlocked.begin(), entries.unlocked.end(), byId);
  std::stable_sort(entries.locked.begin(), entries.locked.end(), byId);
  return entries;
}

float UI_Achievement_Popup::Ratio(int unlockedCount, int total) {
  return total > 0 ? static_cast<float>(unlockedCount) / static_cast<float>(total) : 0.0f;
}

std::string UI_Achievement_Popup::SummaryText(const std::string& format, int unlockedCount, int total) {
  // Whole-number arithmetic, so 1 of 8 (12.5 %) rounds to 12 and 5 of 8 to 62 exactly.
  int percent = 0;
  if (total > 0) {
    // 3 of 8: 300 / 8 gives q 37 with remainder 4, doubled to 8; that equals total and q is odd,
    // so the percent becomes 38. 2 of 3: q 66 with remainder 2, doubled to 4, exceeds 3 and gives
    // 67. The long long product avoids int overflow for large counts.
    const long long scaled = 100LL * unlockedCount;
    long long q = scaled / total;
    const long long r2 = 2 * (scaled % total);
    if (r2 > total || (r2 == total && q % 2 != 0)) ++q;
    percent = static_cast<int>(q);
  }
  try {
    // The format comes from a public field, so a malformed one is caught here and the text falls
    // back to a fixed layout.
    return engine::Format(format, unlockedCount, total, percent);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[UI_Achievement_Popup] summary format failed: ") + e.what());
    return fmt::format("{} / {} ({}%)", unlockedCount, total, percent);
  }
}

// Scans format from left to right and copies characters that start no token unchanged. Tokens are
// case-sensitive: MM is the month, mm the minute. With tm_year 125, tm_mon 2 and tm_mday 7,
// yyyy-MM-dd becomes 2025-03-07.
std::string UI_Achievement_Popup::DateText(const std::tm& time, const std::string& format) {
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    const auto at = [&](const char* token) { return format.compare(i, std::char_traits<char>::length(token), token) == 0; };
    if (at("yyyy")) {
      out += fmt::format("{:04}", time.tm_year + 1900);
      i += 4;
    } else if (at("MM")) {
      out += fmt::format("{:02}", time.tm_mon + 1);
      i += 2;
    } else if (at("dd")) {
      out += fmt::format("{:02}", time.tm_mday);
      i += 2;
    } else if (at("HH")) {
      out += fmt::format("{:02}", time.tm_hour);
      i += 2;
    } else if (at("mm")) {
      out += fmt::format("{:02}", time.tm_min);
      i += 2;
    } else {
      out += format[i++];
    }
  }
  return out;
}

void UI_Achievement_Popup::WarnRefs(const std::string& what) {
  if (!warnedRefs.insert(what).second) return;
  engine::Log::Warning("[UI_Achievement_Popup] " + what + " is not set; this part of the list does not work.");
}

void UI_Achievement_Popup::CheckLabelTranslations() {
  for (const auto& tr : labelTranslators) {
    const SimpleTextTranslator* t = tr.Get();
    // A text enum value of 0 counts as having no key; empty references are skipped.
    if (!t || static_cast<int>(t->TextEnumValue()) != 0) continue;
    const engine::Text* label = t->T_Text();
    const std::string key = (label ? label->text() : std::string()) + "@" + t->name();
    if (s_warnedLabels.insert(key).second)
      engine::Log::Warning("[UI_Achievement_Popup] a label has no text key: \"" +
                           (label ? label->text() : std::string()) + "\" on " + t->name());
  }
}

std::shared_ptr<const engine::Sprite> UI_Achievement_Popup::LoadIcon(const std::optional<std::string>& address) {
  // Having no address is a normal case and yields no sprite without a warning; a failed load of a
  // given address warns once per popup.
  if (!address || address->empty()) return nullptr;
  std::shared_ptr<const engine::Sprite> sprite;
  if (ResourceLoader* loader = ResourceLoader::instance()) sprite = loader->LoadSprite(*address);
  if (!sprite && warnedIcons.insert(*address).second)
    engine::Log::Warning("[UI_Achievement_Popup] 업적 아이콘을 불러오지 못했습니다: " + *address);
  return sprite;
}

void UI_Achievement_Popup::SpawnRows(const std::vector<Entry>& entries, bool isUnlocked) {
  engine::Transform* parent = &listContent->transform();
  const AchievementManager* manager = AchievementManager::instance();
  bool first = true;
  for (const Entry& entry : entries) {
    // The separator goes in before a row, from the second entry on, so three entries get at most
    // two separators and none leads the group.
    if (!first && separatorTemplate) {
      if (engine::GameObject* sep = engine::Instantiate(separatorTemplate, parent)) {
        engine::SetActive(*sep, true);
        // Separators are recorded with the rows so the next Refresh destroys both.
        spawned.emplace_back(sep);
      }
    }
    first = false;
    engine::GameObject* copy = engine::Instantiate(rowTemplate, parent);
    if (!copy) continue;
    engine::SetActive(*copy, true);
    spawned.emplace_back(copy);
    std::string date;
    // date stays empty for a locked entry or when no unlock time is found; the row then hides its
    // date label.
    if (std::tm local{}; isUnlocked && manager && manager->TryGetUnlockTimeLocal(entry->ID, local))
      date = DateText(local, dateFormat);
    UI_Achievement_Row* row = engine::FindComponent<UI_Achievement_Row>(*copy);
    const bool set = row && row->Set(LoadIcon(isUnlocked ? entry->icon_active : entry->icon_deactive),
                                     GlobalText::GetGlobal(entry->Archivement_name),
                                     GlobalText::GetGlobal(entry->Archivement_desc), isUnlocked, date);
    if (!set && !warnedRow) {
      warnedRow = true;
      engine::Log::Warning("[UI_Achievement_Popup] a row's icon, name, description or date reference is empty.");
    }
  }
}

void UI_Achievement_Popup::Refresh() {
  // Checked before anything is destroyed, so with a reference missing the existing rows stay as
  // they are.
  if (!listContent || !rowTemplate || !unlockedHeader || !lockedHeader) {
    WarnRefs("List Content / Row Template / Unlocked Header / Locked Header");
    return;
  }
  for (const auto& object : spawned)
    if (object) engine::Destroy(object.Get());
  spawned.clear();

  Entries entries = CollectEntries();
  unlocked = std::move(entries.unlocked);
  locked = std::move(entries.locked);
  // The headers are reused, so they must be moved to the end before their rows are appended. That
  // gives unlocked header, unlocked rows, locked header, locked rows.
  engine::TransformOf(*unlockedHeader).SetAsLastSibling();
  SpawnRows(unlocked, true);
  engine::TransformOf(*lockedHeader).SetAsLastSibling();
  SpawnRows(locked, false);

  const int unlockedCount = static_cast<int>(unlocked.size());
  const int total = unlockedCount + static_cast<int>(locked.size());
  if (engine::Text* t = unlockedCountText.Get()) t->SetText(std::to_string(unlockedCount));
  if (engine::Text* t = lockedCountText.Get()) t->SetText(std::to_string(locked.size()));
  if (engine::Text* t = summaryText.Get()) t->SetText(SummaryText(summaryFormat, unlockedCount, total));
  else WarnRefs("Summary Text");
  // The bar's length is set by its right anchor: 3 of 8 puts x at 0.375 while y is kept.
  if (engine::RectTransform* fill = barFill.Get())
    fill->SetAnchorMax(engine::Vector2(Ratio(unlockedCount, total), fill->anchorMax().y));
  else WarnRefs("Bar Fill");
  if (engine::ScrollRect* s = scroll.Get()) {
    // Stopped first so leftover scroll speed does not carry the list away from the top.
    s->StopMovement();
    s->SetVerticalNormalizedPosition(1);
  }
}

void UI_Achievement_Popup::OnStart() {
  if (SimpleButton* close = closeButton.Get()) {
    engine::Ref<UI_Achievement_Popup> self(this);
    close->SetClickAction([self] {
      if (self) self->PopupClose(PopupCloseCode::Plain);
    });
  } else {
    WarnRefs("Close Button");
  }
  inputRegistration.Register(*this, {cancelAction});
  CheckLabelTranslations();
  Refresh();
}

void UI_Achievement_Popup::OnLateUpdate(float /*deltaTime*/) {
  HalcyInputManager* input = HalcyInputManager::instance();
  // The isClosing test keeps another cancel press from asking for a second close while the first
  // is under way.
  if (!input || !input->IsInputScriptActive(this) || isClosing()) return;
  if (cancelAction && cancelAction->WasPressedThisFrame()) PopupClose(PopupCloseCode::Plain);
}

void UI_Achievement_Popup::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  inputRegistration.Release();
}
