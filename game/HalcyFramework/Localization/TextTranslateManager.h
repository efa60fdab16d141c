#pragma once
// TextTranslateManager: the registry through which a language change reaches every
// registered translator. A translator that is a scene component is held by handle, so one
// destroyed without unregistering is skipped and forgotten, never called. Main thread only.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/Singleton.h"
#include "game/HalcyFramework/Localization/ITranslator.h"

class TextTranslateManager : public Singleton<TextTranslateManager> {
 public:
  // Warns "ITranslator already registered" and changes nothing when it is.
  void RegisterITranslator(ITranslator& translator);
  // Warns "ITranslator not registered" when it is not.
  void UnregisterITranslator(ITranslator& translator);
  // ChangeLanguage on every registered, still existing translator, in registration order;
  // an error raised by one ends the broadcast and reaches the caller.
  void ChangeLanguage();
  // The registered translators that still exist.
  std::size_t Count();

 private:
  friend class Singleton<TextTranslateManager>;
  TextTranslateManager() = default;

  struct Entry {
    ITranslator* translator;
    engine::Ref<engine::Object> owner;  // set for translators that are engine objects
    bool isObject;
  };
  bool IsGone(const Entry& entry) const { return entry.isObject && !entry.owner.IsAlive(); }
  void Prune();

  std::vector<Entry> iTranslators;
};
