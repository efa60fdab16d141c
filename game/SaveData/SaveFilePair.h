#pragma once
// One record's two files: the current file (".dat") and the backup (".bak"), which holds the
// previous current file byte for byte. Writing never leaves a torn current file: the new bytes
// go to a fresh temporary file in the same folder ("save_x.dat.tmp.<random>", created
// exclusively and never through a link), are flushed and fsynced, the current file is copied
// (durably, the same way) to the backup, and the temporary file is renamed over the current one.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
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

  bool CurrentExists() const;
  bool BackupExists() const;

  // Throws SaveDataError; on failure the current file is unchanged.
  void Write(std::span<const std::uint8_t> fileBytes, Backup backup) const;

  // The two halves of Write, for writes that must land together with other records': the
  // bytes in a fresh temporary file, flushed (its path returned), and later that file made
  // the current one. Install throws SaveDataError and leaves the staged file on failure.
  std::filesystem::path Stage(std::span<const std::uint8_t> fileBytes) const;
  void Install(const std::filesystem::path& staged, Backup backup) const;

  // True for the names our temporary files take ("save_x.dat.tmp", "save_x.bak.tmp.<...>").
  static bool IsTemporaryName(std::string_view fileName);

  // The whole file; throws SaveDataError when it cannot be opened or read, or is too large.
  static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);
  // Makes the folder's renames durable (best effort: some file systems cannot sync a folder).
  static void FlushFolder(const std::filesystem::path& folder);

 private:
  std::filesystem::path current_;
  std::filesystem::path backup_;
};
