/*
 * Takes Ref handles to the texts before the first call to the chooser, so game code that destroys
 * objects midway cannot leave the loop holding a dangling pointer.
 */
#include "engine/ui/FontSwap.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneQueries.h"
#include "engine/ui/Text.h"

namespace engine {

int FontSwap::Apply(const std::function<std::string(const Text&)>& choose) {
  if (!choose) return 0;
  std::vector<Ref<Text>> texts;
  for (Text* t : FindObjectsByType<Text>(true)) texts.emplace_back(t);
  int changed = 0;
  for (const Ref<Text>& ref : texts) {
    Text* t = ref.Get();
    if (!t) continue;  // the chooser may destroy texts; skip the freed ones
    std::string address = choose(*t);
    // The second Get() covers a chooser that destroyed this very text.
    if (!ref.Get() || address == t->fontAddress()) continue;
    t->SetFontAddress(std::move(address));
    ++changed;
  }
  return changed;
}

}  // namespace engine
