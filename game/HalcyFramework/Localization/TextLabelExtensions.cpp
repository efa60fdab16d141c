/*
 * Writes whole amounts into a text component with grouped digits.
 */
#include "game/HalcyFramework/Localization/TextLabelExtensions.h"

#include "game/HalcyFramework/Utils/BigDouble.h"

namespace TextLabelExtensions {

void SetCurrenyText(engine::Text& obj, const BigDouble& curreny) {
  obj.SetText(engine::Format("{0:#,##0}", curreny.ToRoundInt()));
}
// The value is formatted without narrowing, so amounts past the 32-bit range keep their digits:
// 5000000000 gives "5,000,000,000".
void SetCurrenyText(engine::Text& obj, std::int64_t curreny) {
  obj.SetText(engine::Format("{0:#,##0}", curreny));
}
void SetCurrenyText(engine::Text& obj, std::int32_t curreny) {
  obj.SetText(engine::Format("{0:#,##0}", curreny));
}

}  // namespace TextLabelExtensions
