#pragma once
// One record's two files: the current file (".dat") and the backup (".bak"), which holds the
// previous current file byte for byte. Writing never leaves a torn current file: the new bytes
// go to a temporary file in the same folder, are flushed and fsynced, the current file is
// copied (durably) to the backup, and the temporary file is renamed over the current one.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

class SaveFilePair {
 public:
  // Larger files are refused unread: no save record comes near this, and a damaged or
  // foreign file must fail cleanly instead of exhausting memory.
  static constexpr std::uintmax_t MaxFileSize = 64u * 1024u * 1024u;

  enum class Backup {
    Rotate,  // copy the current file to the backup first (the normal save)
    Keep,    // leave the backup alone: the current file is known to be bad, the backup good
  };

  SaveFilePair(std::filesystem::path current, std::filesystem::path backup)
      : current_(std::move(current)), backup_(std::move(backup)) {}

  const std::filesystem::path& current() const { return current_; }
  const std::filesystem::path& backup() const { return backup_; }
  std::filesystem::path temporary() const;
  std::filesystem::path backupTemporary() const;  // where the backup copy is made before its rename

  bool CurrentExists() const;
  bool BackupExists() const;

  // Throws SaveDataError; on failure the current file is unchanged.
  void Write(std::span<const std::uint8_t> fileBytes, Backup backup) const;

  // The whole file; throws SaveDataError when it cannot be opened or read, or is too large.
  static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

 private:
  std::filesystem::path current_;
  std::filesystem::path backup_;
};
