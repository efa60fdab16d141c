#pragma once
// The per-language font swap: when the language changes, the game picks each text's new
// font address and this writes it into every Text in the loaded scenes, inactive ones
// included (a hidden popup shows the right face when it opens).
#include <functional>
#include <string>

namespace engine {

class Text;

class FontSwap {
 public:
  // choose gets each text and returns its font address; returning the current address
  // leaves the text unchanged. Returns how many texts changed.
  static int Apply(const std::function<std::string(const Text&)>& choose);
};

}  // namespace engine
