#pragma once
// TextLabelExtensions: shorthand for filling a text component with a localized or
// formatted text. Formatting is composite ("{0}", "{1:#,##0}") under the invariant
// culture; a pattern from the table that does not fit its arguments is written out as it
// stands rather than failing (engine::Format).
//
//   TextLabelExtensions::SetGlobalText(label, TextEnum::UI_title_start);
//   TextLabelExtensions::SetCurrenyText(coins, std::int64_t{1234567});   // "1,234,567"
// The typewriter forms (DoPlayTypeWriter, SkipTypeWriter) sit beside the reveal component,
// in game/Visual/TypeWriterExtensions.h.
#include <cstdint>
#include <string>

#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/HalcyFramework/Localization/GlobalText.h"

class BigDouble;

namespace TextLabelExtensions {

inline void SetGlobalText(engine::Text& obj, const std::string& text) { obj.SetText(text); }
template <class... Args>
requires(sizeof...(Args) > 0) void SetGlobalText(engine::Text& obj, const std::string& text,
                                                 const Args&... args) {
  obj.SetText(engine::Format(text, args...));
}
inline void SetGlobalText(engine::Text& obj, std::int32_t textId) {
  obj.SetText(GlobalText::GetGlobal(textId));
}
template <class... Args>
requires(sizeof...(Args) > 0) void SetGlobalText(engine::Text& obj, std::int32_t textId,
                                                 const Args&... args) {
  obj.SetText(engine::Format(GlobalText::GetGlobal(textId), args...));
}
inline void SetGlobalText(engine::Text& obj, TextEnum textEnum) {
  obj.SetText(GlobalText::GetGlobal(textEnum));
}
template <class... Args>
requires(sizeof...(Args) > 0) void SetGlobalText(engine::Text& obj, TextEnum textEnum, const Args&... args) {
  obj.SetText(engine::Format(GlobalText::GetGlobal(textEnum), args...));
}

// Whole amounts grouped by thousands: 1234567 is "1,234,567". A BigDouble goes through
// its nearest 32-bit integer first.
void SetCurrenyText(engine::Text& obj, const BigDouble& curreny);
void SetCurrenyText(engine::Text& obj, std::int64_t curreny);
void SetCurrenyText(engine::Text& obj, std::int32_t curreny);

}  // namespace TextLabelExtensions
