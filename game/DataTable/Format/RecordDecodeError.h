#pragma once
// The one error every record decode throws: damaged bytes, a value of the wrong kind for its
// field, an integer out of range, or data beyond the decode limits. The text says what was
// wrong and where.
#include <stdexcept>
#include <string>

class RecordDecodeError : public std::runtime_error {
 public:
  explicit RecordDecodeError(const std::string& what) : std::runtime_error(what) {}
};
