// Records written together (SaveDataManager::Commit): the staged files, the commit record
// that decides them, putting them in place, and finishing or dropping a commit at start-up.
#include <fmt/format.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "game/SaveData/SaveDataError.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveFilePair.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr std::string_view kCommitHeader = "halcy save commit 1";
constexpr std::string_view kKeptInMemory =
    "; the change is kept in memory only and is lost when the game closes";

struct CommitEntry {
  SaveRecordId id;
  std::string stagedName;  // a file in the save folder
};

std::size_t Slot(SaveRecordId id) { return static_cast<std::size_t>(id); }

// One line per record ("sector save_sector.dat.tmp.<random>"), closed by the count, so a
// record that is not whole is never taken for one.
std::string FormatCommit(const std::vector<CommitEntry>& entries) {
  std::string text = std::string(kCommitHeader) + "\n";
  for (const auto& e : entries) text += fmt::format("{} {}\n", InfoOf(e.id).stem, e.stagedName);
  text += fmt::format("end {}\n", entries.size());
  return text;
}

std::optional<std::vector<CommitEntry>> ParseCommit(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kCommitHeader) return std::nullopt;
  std::vector<CommitEntry> entries;
  while (std::getline(in, line)) {
    if (line.starts_with("end ")) {
      if (line != fmt::format("end {}", entries.size()) || std::getline(in, line)) return std::nullopt;
      return entries;
    }
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const std::optional<SaveRecordId> id = SaveRecordFromStem(line.substr(0, space));
    std::string name = line.substr(space + 1);
    // Only a temporary file of that very record, in the folder itself.
    if (!id || !name.starts_with(fmt::format("{}.tmp.", InfoOf(*id).saveFile)) ||
        name.find('/') != std::string::npos)
      return std::nullopt;
    entries.push_back({*id, std::move(name)});
  }
  return std::nullopt;
}

bool IsPlainFile(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void SaveDataManager::BeginCommit() { ++commitDepth_; }

void SaveDataManager::EndCommit() {
  if (commitDepth_ <= 0 || --commitDepth_ > 0) return;
  std::vector<SaveRecordId> ids;
  for (const auto& info : SaveRecordInfos) {
    if (commitPending_[Slot(info.id)]) ids.push_back(info.id);
    commitPending_[Slot(info.id)] = false;
  }
  if (ids.size() == 1) SaveRecord(ids.front());  // one file is replaced whole anyway
  else if (!ids.empty()) WriteTogether(ids);
}

void SaveDataManager::WriteTogether(const std::vector<SaveRecordId>& ids) {
  const fs::path folder = SaveDataPath();
  const fs::path commitFile = folder / COMMIT_FILE;
  std::vector<CommitEntry> entries;
  bool decided = false;  // the commit record is on disk: the next start finishes the commit
  try {
    std::vector<std::vector<std::uint8_t>> files;
    for (SaveRecordId id : ids) {
      if (id == SaveRecordId::Module) RebuildEquippedModule();
      files.push_back(RecordFile(id, true));
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const SaveFilePair pair(SaveFile(ids[i]), BackupFile(ids[i]));
      entries.push_back({ids[i], pair.Stage(files[i]).filename().string()});
    }
    SaveFilePair::FlushFolder(folder);  // the staged files' names are durable before the record names them
    std::string error;
    if (!engine::AtomicFile::Write(commitFile, FormatCommit(entries), &error))
      throw SaveDataError("cannot write the commit record: " + error);
    decided = true;
    for (const CommitEntry& e : entries) {
      const SaveFilePair pair(SaveFile(e.id), BackupFile(e.id));
      pair.Install(folder / e.stagedName,
                   currentTrusted_[Slot(e.id)] ? SaveFilePair::Backup::Rotate : SaveFilePair::Backup::Keep);
      currentTrusted_[Slot(e.id)] = true;
    }
    SaveFilePair::FlushFolder(folder);
    if (::unlink(commitFile.c_str()) == 0) SaveFilePair::FlushFolder(folder);
    for (SaveRecordId id : ids) Log::Info(fmt::format("{} data saved successfully", InfoOf(id).label));
  } catch (const std::exception& e) {
    if (!decided) {
      for (const CommitEntry& entry : entries) ::unlink((folder / entry.stagedName).c_str());
    }
    for (SaveRecordId id : ids) {
      Log::Error(fmt::format("Failed to save {} data: {}{}{}", InfoOf(id).errorLabel, e.what(),
                             decided ? "; the next start finishes this save" : "", decided ? "" : kKeptInMemory));
    }
  }
}

void SaveDataManager::FinishInterruptedCommit() {
  const fs::path folder = SaveDataPath();
  const fs::path commitFile = folder / COMMIT_FILE;
  struct stat info {};
  if (::lstat(commitFile.c_str(), &info) != 0) return;  // the usual case: no commit was cut short
  if (!S_ISREG(info.st_mode)) {
    Log::Error(fmt::format("Save commit record {} is not a file; it is left alone", commitFile.string()));
    return;
  }
  std::optional<std::vector<CommitEntry>> entries;
  try {
    const std::vector<std::uint8_t> bytes = SaveFilePair::ReadFile(commitFile);
    entries = ParseCommit(std::string(bytes.begin(), bytes.end()));
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Save commit record {} cannot be read: {}", commitFile.string(), e.what()));
  }
  if (!entries) {
    // We write it whole or not at all, so this is outside damage: the staged files go with it.
    Log::Warning(fmt::format("Save commit record {} is damaged and was dropped", commitFile.string()));
  } else {
    int finished = 0;
    for (const CommitEntry& e : *entries) {
      const fs::path staged = folder / e.stagedName;
      if (!IsPlainFile(staged)) continue;  // already in place before the run stopped
      const SaveFilePair pair(SaveFile(e.id), BackupFile(e.id));
      try {
        // Nothing has loaded yet: rotate only a current file that would load clean.
        pair.Install(staged,
                     CurrentLoadsClean(e.id) ? SaveFilePair::Backup::Rotate : SaveFilePair::Backup::Keep);
        ++finished;
      } catch (const std::exception& error) {
        Log::Error(fmt::format("Failed to save {} data: {}{}", InfoOf(e.id).errorLabel, error.what(),
                               kKeptInMemory));
      }
    }
    SaveFilePair::FlushFolder(folder);
    Log::Info(fmt::format("A save cut short by the last run was completed ({} of {} records put in place)",
                          finished, entries->size()));
  }
  if (::unlink(commitFile.c_str()) == 0) SaveFilePair::FlushFolder(folder);
}

void SaveDataManager::RemoveStaleTemporaries() {
  const fs::path folder = SaveDataPath();
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool ours = SaveFilePair::IsTemporaryName(name) ||
                      name.starts_with(engine::AtomicFile::TemporaryPrefix(folder / COMMIT_FILE));
    // unlink never follows a link and refuses a folder: only the entry itself goes.
    if (ours && ::unlink(it->path().c_str()) == 0) ++removed;
  }
  if (removed > 0)
    Log::Info(fmt::format("Removed {} temporary save files left by an earlier run", removed));
}
