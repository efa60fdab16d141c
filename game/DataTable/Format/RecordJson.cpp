/*
 * Helpers shared by the JSON formatters: adding context to an error on its way up, naming what was
 * found in messages, and turning a float into a tidy double.
 */
#include "game/DataTable/Format/RecordJson.h"

#include <charconv>
#include <cstdlib>

namespace record_detail {

// Call it only from inside a catch block, because the bare throw needs an exception in flight. An
// exception that isn't a JsonRecordError passes through unchanged.
void RethrowJsonWithContext(const std::string& where) {
  try {
    throw;
  } catch (const JsonRecordError& e) {
    throw JsonRecordError(where + ": " + e.what());
  }
}

std::string JsonKindName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  // Must come before the is_number test, which is also true for fractions.
  if (j.is_number_float()) return "a fractional number";
  if (j.is_number()) return "an integer";
  if (j.is_string()) return "a text";
  if (j.is_array()) return "a list";
  if (j.is_object()) return "an object";
  return "a value";
}

double ShortestFloat(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

}  // namespace record_detail
