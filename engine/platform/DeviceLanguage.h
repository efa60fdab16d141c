#pragma once
// The language the device (the user's session) is set to, from the POSIX locale variables
// LC_ALL, LC_MESSAGES and LANG, first non-empty wins. "C", "POSIX" and no setting give Unknown.
#include <optional>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class DeviceLanguage {
 public:
  static SystemLanguage Get();
  // A locale name such as "pt_BR.UTF-8", "zh_TW" or "ko".
  static SystemLanguage FromLocaleName(std::string_view locale);
  // Tests: answer this language instead of the environment's; nothing goes back to it.
  static void SetForTesting(std::optional<SystemLanguage> language);
};

}  // namespace engine
