#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

namespace {

std::atomic<unsigned> g_temporaryCounter{0};

std::string ErrnoText(const char* what, const std::filesystem::path& path) {
  return fmt::format("{} '{}': {}", what, path.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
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
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };

  const std::filesystem::path folder = target.parent_path();

  // Unique per process and call, so two writers never share a temporary file.
  const std::filesystem::path temporary =
      folder / fmt::format("{}.tmp.{}.{}", target.filename().string(), static_cast<long>(::getpid()),
                           g_temporaryCounter.fetch_add(1));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail(ErrnoText("cannot create", temporary));

  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    std::string text = ErrnoText("cannot write", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return fail(std::move(text));
  }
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
  SyncFolder(folder);
  return true;
}

}  // namespace engine
