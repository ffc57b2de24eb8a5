/*
 * Reads and writes whole files through POSIX calls, with a reason in words for each failure. The
 * reading side reports through a FileRead, and the functions that take a what build on it, turning
 * a bad status into a DataError; a missing file becomes nullopt where the caller allows it. On the
 * writing side write_all hands back an errno, and write_whole_file turns the first failure into
 * text. No state is shared between calls, and a descriptor opened here is closed before its
 * function returns.
 */
#include "engine/base/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/error.h"

namespace engine {
namespace {

// What a file of this mode is, when it is not a regular file; "" when it is.
std::string not_regular(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "a folder, not a regular file";
  if (S_ISFIFO(mode)) return "a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
  if (S_ISSOCK(mode)) return "a socket, not a regular file";
  return "not a regular file";
}

std::string reason(int err) {
  return err == ENOENT ? std::string("no such file") : std::string(std::strerror(err));
}

[[noreturn]] void refuse(const std::filesystem::path& file, std::string_view what,
                         const std::string& why) {
  throw DataError(file.string(), "", "cannot read " + std::string(what) + ": " + why);
}

}  // namespace

FileRead read_regular_file(const std::filesystem::path& file) {
  FileRead result;
  // Non-blocking: opening a named pipe for reading would otherwise wait for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Saved at once, because the stat below may overwrite errno before reason uses it.
    const int err = errno;
    if (err == ENOENT) {
      result.status = FileRead::Status::kMissing;
    } else {
      struct stat st;
      // A folder opens on some systems and not on others: say what it is either way.
      result.error = ::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)
                         ? not_regular(st.st_mode)
                         : reason(err);
    }
    return result;
  }
  struct stat st;
  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    result.error = reason(errno);
  } else {
    // Empty for a regular file, and that emptiness is what lets it past the next test.
    result.error = not_regular(st.st_mode);
  }
  if (!result.error.empty()) {
    ::close(fd);
    return result;
  }
  // The size is only a hint for the reservation. The loop reads until read returns 0, so a file
  // that grows, or that reports size 0 yet has content, is still taken up to its end.
  if (st.st_size > 0) result.bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = reason(errno);
      // Drops what was read so far, so that a failed result does not carry part of a file.
      result.bytes.clear();
      ::close(fd);
      return result;
    }
    result.bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // FileRead starts as kFailed, so the earlier error returns only had to fill in error. Success
  // has to be set explicitly, here at the end.
  result.status = FileRead::Status::kOk;
  return result;
}

FileRead probe_regular_file(const std::filesystem::path& file) {
  FileRead result;
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) {
    if (errno == ENOENT)
      result.status = FileRead::Status::kMissing;
    else
      result.error = reason(errno);
  } else if (result.error = not_regular(st.st_mode); result.error.empty()) {
    result.status = FileRead::Status::kOk;
  }
  return result;
}

std::string read_data_file(const std::filesystem::path& file, std::string_view what) {
  FileRead read = read_regular_file(file);
  if (read.status == FileRead::Status::kMissing) refuse(file, what, "no such file");
  if (read.status == FileRead::Status::kFailed) refuse(file, what, read.error);
  // The move is needed: bytes is a member of a local, which a plain return would copy.
  return std::move(read.bytes);
}

std::optional<std::string> read_data_file_if_present(const std::filesystem::path& file,
                                                     std::string_view what) {
  FileRead read = read_regular_file(file);
  if (read.status == FileRead::Status::kMissing) return std::nullopt;
  if (read.status == FileRead::Status::kFailed) refuse(file, what, read.error);
  // An empty file gives an optional holding an empty string, which callers can tell from the
  // nullopt of a missing one.
  return std::move(read.bytes);
}

void check_data_file(const std::filesystem::path& file, std::string_view what) {
  FileRead probe = probe_regular_file(file);
  if (probe.status == FileRead::Status::kMissing) refuse(file, what, "no such file");
  if (probe.status == FileRead::Status::kFailed) refuse(file, what, probe.error);
}

int write_all(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may accept only part of the bytes. If 4 of 10 are taken, the next call offers the
    // remaining 6 from offset 4. Empty input makes no call and returns 0.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

std::string write_whole_file(const std::filesystem::path& file, std::string_view bytes,
                             bool durable) {
  // Non-blocking to open (a pipe without a reader fails at once), blocking to write.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return std::strerror(errno);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string error;
  if (const int err = write_all(fd, bytes); err != 0) error = std::strerror(err);
  // A full disk may show only here. Pipes and devices cannot be synced (EINVAL): nothing lost.
  if (durable && error.empty() && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
    error = std::strerror(errno);
  // close comes first in the condition so that it runs whatever happened before; its own error is
  // kept only when no earlier one explains the failure.
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  return error;
}

}  // namespace engine
