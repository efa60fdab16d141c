/*
 * Rethrows the exception in flight, so it must run inside a catch handler; only RecordDecodeError
 * gains the prefix.
 */
#include "game/DataTable/Format/RecordFormatter.h"

#include <exception>
#include <string>

namespace record_detail {

void RethrowWithContext(std::string_view where) {
  try {
    throw;
  } catch (const RecordDecodeError& e) {
    throw RecordDecodeError(std::string(where) + ": " + e.what());
  }
}

}  // namespace record_detail
