/*
 * Replaces a file's contents so that a reader opening it finds either the old bytes or the new
 * ones. The bytes go to a randomly named temporary in the target's own folder, since rename cannot
 * cross file systems, and are flushed before the temporary is renamed over the target. A failure
 * up to and including the rename removes the temporary and leaves the target as it was.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include <fmt/format.h>

namespace engine {

namespace {

std::string ErrnoText(const char* what, const std::filesystem::path& path) {
  return fmt::format("{} '{}': {}", what, path.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the next turn starts 4
    // further on with 6 left.
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder's entry list is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
  // A target given as a bare file name has an empty parent path, which means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string AtomicFile::TemporaryPrefix(const std::filesystem::path& target) {
  return target.filename().string() + ".tmp.";
}

int AtomicFile::CreateTemporary(const std::filesystem::path& target, std::filesystem::path& created) {
  // A random name per try: a name left by a killed run (or planted) only costs another try.
  // Seeded again in a forked child, which would otherwise repeat its parent's names.
  thread_local std::mt19937_64 random;
  thread_local pid_t seededFor = 0;
  // No process sees 0 as its own id, so the first call in each thread seeds too.
  if (seededFor != ::getpid()) {
    seededFor = ::getpid();
    random.seed(std::random_device{}() ^ (static_cast<std::uint64_t>(seededFor) << 32));
  }
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::filesystem::path name =
        target.parent_path() / fmt::format("{}{:016x}", TemporaryPrefix(target), random());
    // O_EXCL refuses a name that exists, even as a link, so the descriptor belongs to a file made
    // here.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      created = name;
      return fd;
    }
    // Another name would not cure other errors, such as a missing folder.
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

std::string AtomicFile::NotARegularFile(const std::filesystem::path& path) {
  struct stat info {};
  // lstat looks at a link itself, not at what it points to. A missing path passes, as Write can
  // create it.
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : std::strerror(errno);
  if (S_ISREG(info.st_mode)) return "";
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISLNK(info.st_mode)) return "a link";
  return "a special file";
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  if (std::string what = NotARegularFile(target); !what.empty())
    return fail(fmt::format("'{}' is {}, not a regular file; it is left as it is", target.string(), what));

  const std::filesystem::path folder = target.parent_path();
  std::filesystem::path temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return fail(ErrnoText("cannot create a temporary file for", target));

  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // The text is built before close and unlink, which may change errno.
    std::string text = ErrnoText("cannot write", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail(std::move(text));
  }
  // Some file systems report a failed write only at close, so the rename waits for it.
  if (::close(fd) != 0) {
    std::string text = ErrnoText("cannot close", temporary);
    ::unlink(temporary.c_str());
    return fail(std::move(text));
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    std::string text = ErrnoText("cannot replace", target);
    ::unlink(temporary.c_str());
    return fail(std::move(text));
  }
  // The new contents are already in place, so a failed folder sync does not turn the result into
  // an error.
  SyncFolder(folder);
  return true;
}

}  // namespace engine
