#pragma once
// Something that shows a localized text: it re-applies its text and font for the current
// language when asked. Register it with TextTranslateManager to hear of language changes.
class ITranslator {
 public:
  virtual ~ITranslator() = default;
  virtual void ChangeLanguage() = 0;
};
