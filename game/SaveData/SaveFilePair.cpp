/*
 * Replaces a save file by writing the new bytes to a flushed temporary beside it and renaming that
 * over the old one, so the file's name leads to the old or the new content, never to a mix. Write
 * runs the full path: Stage, Install, then a folder flush. Code that groups several files calls
 * Stage and Install itself, and then owes the folder flush and the removal of staged files after a
 * failure. Failed reads, writes and renames surface as SaveDataError, while FlushFolder drops its
 * errors.
 */
#include "game/SaveData/SaveFilePair.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "game/SaveData/SaveDataError.h"

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must run right after the failed call, before another call can change it.
std::string ErrnoText(const std::string& what, const fs::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Sole owner of one descriptor. Copying is disabled because two owners would close the same number
// twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Close and report: a failed close can mean the data never reached the disk.
  bool Close() {
    const int fd = fd_;
    // Cleared before the close, whatever its outcome, so the destructor does not close a number
    // that may already belong to another file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A fresh temporary file beside `target` holding the bytes, flushed; its path.
fs::path WriteFreshTemporary(const fs::path& target, std::span<const std::uint8_t> bytes) {
  fs::path path;
  FileDescriptor fd(engine::AtomicFile::CreateTemporary(target, path));
  if (fd.get() < 0) throw SaveDataError(ErrnoText("cannot create a temporary file for", target));
  try {
    std::size_t done = 0;
    // One write may take only part of the data: if 6 of 10 bytes go out, the next round sends 4
    // from offset 6.
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw SaveDataError(ErrnoText("cannot write", path));
      }
      done += static_cast<std::size_t>(n);
    }
    // The bytes must be on disk before a rename makes this the real file; otherwise a power cut
    // could leave the name on incomplete content.
    if (::fsync(fd.get()) != 0) throw SaveDataError(ErrnoText("cannot flush", path));
    if (!fd.Close()) throw SaveDataError(ErrnoText("cannot close", path));
  } catch (...) {
    ::unlink(path.c_str());
    throw;
  }
  return path;
}

// rename replaces an existing target in one step. It works only within one file system, which is
// why temporaries are made beside their target.
void Rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) throw SaveDataError(ErrnoText("cannot replace", to));
}

// With the error code form a failed lookup counts as no file instead of throwing.
bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

// Makes new and renamed entries in the folder durable, which flushing the files alone does not
// ensure. Best effort: a failure is ignored. An empty path, the parent of a bare file name, means
// the current folder.
void SaveFilePair::FlushFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) (void)::fsync(fd.get());
}

bool SaveFilePair::IsTemporaryName(std::string_view name) {
  if (!name.starts_with("save_")) return false;
  for (std::string_view kind : {".dat.tmp", ".bak.tmp"}) {
    const std::size_t at = name.find(kind);
    if (at == std::string_view::npos) continue;
    const std::string_view rest = name.substr(at + kind.size());
    // The marker must end the name or be followed by a dot: save_a.dat.tmp and save_a.dat.tmp.x1
    // match, save_a.dat.tmpx does not.
    if (rest.empty() || rest.front() == '.') return true;
  }
  return false;
}

bool SaveFilePair::CurrentExists() const { return IsRegularFile(current_); }
bool SaveFilePair::BackupExists() const { return IsRegularFile(backup_); }

// The current file is untouched at this point. The caller owns the returned file and must install
// or delete it.
fs::path SaveFilePair::Stage(std::span<const std::uint8_t> fileBytes) const {
  return WriteFreshTemporary(current_, fileBytes);
}

void SaveFilePair::Install(const fs::path& staged, Backup backup) const {
  if (backup == Backup::Rotate && CurrentExists()) {
    // The backup is replaced by rename too, so a crash mid-copy never leaves a torn backup;
    // the copy is made from the bytes, so no link in the folder is ever written through.
    const fs::path copy = WriteFreshTemporary(backup_, ReadFile(current_));
    try {
      Rename(copy, backup_);
    } catch (...) {
      ::unlink(copy.c_str());
      throw;
    }
  }
  // The last step, so a failed rotation leaves the current file as it was. If this rename fails
  // after a rotation, the backup holds the same bytes as the current file.
  Rename(staged, current_);
}

void SaveFilePair::Write(std::span<const std::uint8_t> fileBytes, Backup backup) const {
  const fs::path staged = Stage(fileBytes);
  try {
    Install(staged, backup);
  } catch (...) {
    ::unlink(staged.c_str());
    throw;
  }
  FlushFolder(current_.parent_path());
}

std::vector<std::uint8_t> SaveFilePair::ReadFile(const fs::path& path) {
  // Non-blocking: a pipe in the file's place must fail at once instead of waiting for a writer.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) throw SaveDataError(ErrnoText("cannot open", path));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw SaveDataError(ErrnoText("cannot read", path));
  if (!S_ISREG(info.st_mode)) throw SaveDataError("not a regular file: " + path.string());
  // Checked before the buffer is allocated, so an oversized file costs no memory. A size equal to
  // the limit is accepted.
  if (static_cast<std::uintmax_t>(info.st_size) > MaxFileSize) {
    throw SaveDataError("file too large: " + path.string());
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw SaveDataError(ErrnoText("cannot read", path));
    }
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(n);
  }
  // Cuts off the unread tail: if 100 bytes were expected and 60 arrived, 60 are returned and no
  // zero padding passes for data.
  bytes.resize(done);
  return bytes;
}
