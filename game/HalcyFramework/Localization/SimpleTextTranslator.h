#pragma once
// SimpleTextTranslator: sits next to a text component and fills it with its text id's text
// when created and on every language change; the font follows the language too.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/HalcyFramework/Localization/ITranslator.h"

class SimpleTextTranslator : public engine::Behaviour, public ITranslator {
 public:
  engine::Ref<engine::Text> t_Text;  // the text it fills; the text component of its object by default
  TextEnum textEnum_Value{};         // the text id; 0 means none
  std::string textEnum;              // the text id as a member name, set when authoring
  std::string EditorVisible_Text;    // authoring preview; nothing reads it at run time
  bool upperCase = false;            // headers and buttons show the text in capitals

  engine::Text* T_Text() const { return t_Text.Get(); }
  void SetT_Text(engine::Text* text) { t_Text = text; }
  TextEnum TextEnumValue() const { return textEnum_Value; }

  void ChangeLanguage() override;
  void ApplyFont();
  void SetTextEnumValue(TextEnum value) { textEnum_Value = value; }
  // The first member, in order of value, whose name equals s ignoring case.
  static std::optional<TextEnum> FindSimilarTextEnum(const std::string& s);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string Shown(const std::string& text) const;
};
