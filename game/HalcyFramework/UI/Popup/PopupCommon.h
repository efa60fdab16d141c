#pragma once
// A ready-made popup with a title and a description. The overloads with arguments
// format the text as composite formatting ("{0}", "{1:#,##0}").
#include <string>

#include "engine/core/Ref.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

class PopupCommon : public PopupBaseBehaviour {
 public:
  engine::Ref<engine::Text> t_title;
  engine::Ref<engine::Text> t_description;

  void SetTitle(const std::string& text);
  void SetDescription(const std::string& text);
  template <class... Args>
  void SetTitle(const std::string& format, const Args&... args) {
    SetTitle(engine::Format(format, args...));
  }
  template <class... Args>
  void SetDescription(const std::string& format, const Args&... args) {
    SetDescription(engine::Format(format, args...));
  }
  // The localized text of the id (the id itself when the table lacks it).
  void SetTitleFromId(int textId);
  void SetDescriptionFromId(int textId);
  template <class... Args>
  void SetTitleFromId(int textId, const Args&... args) {
    SetTitle(engine::Format(TextOf(textId), args...));
  }
  template <class... Args>
  void SetDescriptionFromId(int textId, const Args&... args) {
    SetDescription(engine::Format(TextOf(textId), args...));
  }

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}

 private:
  static std::string TextOf(int textId);
};
