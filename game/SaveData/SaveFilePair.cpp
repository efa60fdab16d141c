#include "game/SaveData/SaveFilePair.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "game/SaveData/SaveDataError.h"

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(const std::string& what, const fs::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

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
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

void WriteDurably(const fs::path& path, std::span<const std::uint8_t> bytes) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) throw SaveDataError(ErrnoText("cannot create", path));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw SaveDataError(ErrnoText("cannot write", path));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) throw SaveDataError(ErrnoText("cannot flush", path));
  if (!fd.Close()) throw SaveDataError(ErrnoText("cannot close", path));
}

void FlushFile(const fs::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) throw SaveDataError(ErrnoText("cannot flush", path));
}

void Rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) throw SaveDataError(ErrnoText("cannot replace", to));
}

// Makes the renames themselves durable. Not every file system can sync a folder; the data of
// the files is already on disk then, so a failure here is not a failed save.
void FlushFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) (void)::fsync(fd.get());
}

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

fs::path SaveFilePair::temporary() const {
  fs::path tmp = current_;
  tmp += ".tmp";
  return tmp;
}

fs::path SaveFilePair::backupTemporary() const {
  fs::path tmp = backup_;
  tmp += ".tmp";
  return tmp;
}

bool SaveFilePair::CurrentExists() const { return IsRegularFile(current_); }
bool SaveFilePair::BackupExists() const { return IsRegularFile(backup_); }

void SaveFilePair::Write(std::span<const std::uint8_t> fileBytes, Backup backup) const {
  const fs::path tmp = temporary();
  try {
    WriteDurably(tmp, fileBytes);
    if (backup == Backup::Rotate && CurrentExists()) {
      // The backup is replaced by rename too, so a crash mid-copy never leaves a torn backup.
      const fs::path backupTmp = backupTemporary();
      std::error_code ec;
      fs::copy_file(current_, backupTmp, fs::copy_options::overwrite_existing, ec);
      if (ec) throw SaveDataError("cannot copy " + current_.string() + " to the backup: " + ec.message());
      FlushFile(backupTmp);
      Rename(backupTmp, backup_);
    }
    Rename(tmp, current_);
  } catch (...) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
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
  bytes.resize(done);
  return bytes;
}
