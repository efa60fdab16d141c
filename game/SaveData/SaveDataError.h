#pragma once
// The failure every save-layer step raises: a file that cannot be opened, read, written,
// decrypted or decoded. The record operations catch it and log its message.
#include <stdexcept>
#include <string>

class SaveDataError : public std::runtime_error {
 public:
  explicit SaveDataError(const std::string& message) : std::runtime_error(message) {}
};
