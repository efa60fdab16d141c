/*
 * Keeps the list of translators and passes a language change on to them. Each public operation
 * first drops the entries whose engine object has died, and the broadcast checks again before each
 * call. Translators that are not engine objects have no such handle, so they must unregister
 * before they are destroyed.
 */
#include "game/HalcyFramework/Localization/TextTranslateManager.h"

#include <algorithm>

#include "engine/platform/Log.h"

void TextTranslateManager::Prune() {
  std::erase_if(iTranslators, [this](const Entry& e) { return IsGone(e); });
}

void TextTranslateManager::RegisterITranslator(ITranslator& translator) {
  // Pruning comes before the address comparison: a new translator may sit at the address of a dead
  // one and would otherwise be taken for a duplicate.
  Prune();
  for (const Entry& e : iTranslators) {
    if (e.translator == &translator) {
      engine::Log::Warning("ITranslator already registered");
      return;
    }
  }
  // Null means the translator is not an engine object; isObject records this so that IsGone does
  // not take its empty handle for a dead owner.
  auto* object = dynamic_cast<engine::Object*>(&translator);
  iTranslators.push_back(Entry{&translator, engine::Ref<engine::Object>(object), object != nullptr});
}

void TextTranslateManager::UnregisterITranslator(ITranslator& translator) {
  Prune();
  const auto it = std::find_if(iTranslators.begin(), iTranslators.end(),
                               [&](const Entry& e) { return e.translator == &translator; });
  if (it == iTranslators.end()) {
    engine::Log::Warning("ITranslator not registered");
    return;
  }
  iTranslators.erase(it);
}

void TextTranslateManager::ChangeLanguage() {
  Prune();
  // A translator may register or unregister others while it runs: work on a copy, and
  // check each one again just before calling it.
  const std::vector<Entry> snapshot = iTranslators;
  for (const Entry& e : snapshot) {
    if (IsGone(e)) continue;
    // One registered during the broadcast is not in the snapshot and is first called at the next
    // change.
    const bool stillRegistered = std::any_of(iTranslators.begin(), iTranslators.end(),
                                             [&](const Entry& r) { return r.translator == e.translator; });
    if (stillRegistered) e.translator->ChangeLanguage();
  }
}

std::size_t TextTranslateManager::Count() {
  Prune();
  return iTranslators.size();
}
