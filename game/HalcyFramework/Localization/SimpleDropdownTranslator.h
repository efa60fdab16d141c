#pragma once
// SimpleDropdownTranslator: sits next to a dropdown and rewrites its entries' texts from
// their text ids when created and on every language change; the caption and the list's
// item texts take the language's font.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/HalcyFramework/Localization/ITranslator.h"

// A dropdown entry with the text id it shows.
struct TranslatedOptionData : engine::Dropdown::OptionData {
  TextEnum textEnum_Value{};       // 0 means none
  std::string textEnum;            // the text id as a member name, set when authoring
  std::string EditorVisible_Text;  // authoring preview; nothing reads it at run time

  TextEnum TextEnumValue() const { return textEnum_Value; }
  void SetTextEnumValue(TextEnum value) { textEnum_Value = value; }
  static std::optional<TextEnum> FindSimilarTextEnum(const std::string& s);
};

class SimpleDropdownTranslator : public engine::Behaviour, public ITranslator {
 public:
  engine::Ref<engine::Dropdown> dropdown;               // the dropdown of its object by default
  std::vector<TranslatedOptionData> translatedOptions;  // one per dropdown entry, in order

  void ChangeLanguage() override;
  void ApplyFont();
  // The authoring step: takes the object's dropdown when unset and rebuilds the entries
  // (text id 0) unless there are already as many as the dropdown has.
  void SyncWithDropdown();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
