#pragma once
// The achievement list of the phone build: a summary "3 / 8 (38%)" with its bar, then the
// unlocked achievements with their unlock dates and the locked ones greyed, each group under
// its header with a count, both by id. Opened from the node scene's trophy button; the close
// button and the cancel input close it.
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Rows/DataTable_Achievement.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"
#include "game/UI/Achievement/UI_Achievement_Row.h"

class UI_Achievement_Popup : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kAchievementPopup;

  engine::Ref<SimpleButton> closeButton;
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::Text> summaryText;
  std::string summaryFormat = "{0} / {1} ({2}%)";
  engine::Ref<engine::RectTransform> barFill;
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::RectTransform> listContent;
  engine::Ref<engine::GameObject> unlockedHeader;
  engine::Ref<engine::Text> unlockedCountText;
  engine::Ref<engine::GameObject> lockedHeader;
  engine::Ref<engine::Text> lockedCountText;
  // The row template (its object carries a UI_Achievement_Row), copied once per achievement.
  engine::Ref<engine::GameObject> rowTemplate;
  // Optional: a template copied between two rows.
  engine::Ref<engine::GameObject> separatorTemplate;
  std::string dateFormat = "yyyy-MM-dd";
  std::vector<engine::Ref<SimpleTextTranslator>> labelTranslators;

  using Entry = std::shared_ptr<const DataTable_Achievement>;
  struct Entries {
    std::vector<Entry> unlocked;
    std::vector<Entry> locked;
  };
  // Every released achievement, split by whether the save records its unlock, each by id.
  static Entries CollectEntries();
  // The summary under the invariant culture: the percent rounded half to even, 0 of 0 is 0%.
  static std::string SummaryText(const std::string& format, int unlocked, int total);
  // The share unlocked, 0 when there is nothing to unlock.
  static float Ratio(int unlocked, int total);
  // `format` with yyyy, MM, dd, HH and mm replaced from `time`.
  static std::string DateText(const std::tm& time, const std::string& format);
  static void ResetStatics();

  // Rebuilds the list from the table and the save.
  void Refresh();
  // The rows of the last refresh, unlocked first.
  const std::vector<engine::Ref<engine::GameObject>>& Spawned() const { return spawned; }

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnLateUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;

 private:
  void SpawnRows(const std::vector<Entry>& entries, bool unlocked);
  std::shared_ptr<const engine::Sprite> LoadIcon(const std::optional<std::string>& address);
  void WarnRefs(const std::string& what);
  void CheckLabelTranslations();

  std::vector<engine::Ref<engine::GameObject>> spawned;
  std::vector<Entry> unlocked;
  std::vector<Entry> locked;
  std::set<std::string> warnedIcons;
  std::set<std::string> warnedRefs;
  bool warnedRow = false;
  static std::set<std::string> s_warnedLabels;
};
