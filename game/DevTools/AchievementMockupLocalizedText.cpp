/*
 * Looks up the target on each call and sets its text only when the chosen language's string
 * differs from the current one.
 */
#include "game/DevTools/AchievementMockupLocalizedText.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

void AchievementMockupLocalizedText::Apply(bool useKorean) {
  engine::Text* t = target.Get();
  if (t == nullptr) {
    if (!_warnedMissingTarget)
      engine::Log::Warning(fmt::format("[AchievementMockupLocalizedText] {}: 대상 텍스트가 없어 '{}' / '{}'를 표시할 수 없습니다.",
                                       name(), korean, english));
    // Never reset here, so losing the target again later stays silent.
    _warnedMissingTarget = true;
    return;
  }
  const std::string& text = useKorean ? korean : english;
  if (t->text() != text) t->SetText(text);
}
