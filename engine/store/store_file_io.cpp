/*
 * Reads, locks, links, renames and syncs the files behind the progress store, turning system
 * errors into text for the caller. New bytes are written and synced under a staging name and then
 * renamed into place, so the final name shows either the old file or the new one. Syncing the
 * folder is a separate call that has to come after the rename. Apart from the descriptor a
 * FileLock owns, nothing is kept between calls.
 */
#include "engine/store/store_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::store_io {
namespace {

std::string failure(std::string_view what, const std::filesystem::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// unlink(2) that does not mind the file being absent already.
std::string remove_if_present(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return failure("cannot remove", path, errno);
  return {};
}

}  // namespace

std::filesystem::path folder_of(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path out = path;
  // += extends the last component where /= would add a new one: "a/progress.store" and ".bak" give
  // "a/progress.store.bak".
  out += std::string(text);
  return out;
}

bool entry_exists(const std::filesystem::path& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

ReadResult read_whole_file(const std::filesystem::path& path) {
  ReadResult result = read_regular_file(path);
  if (result.status == ReadResult::Status::kFailed)
    result.error = "cannot read " + path.string() + ": " + result.error;
  return result;
}

ResolveResult follow_links(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // as many as the system itself follows
  std::filesystem::path current = path;
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st;
    // A failed lstat ends the walk without an error, so a link to a file not yet created resolves
    // to the name the first write will create.
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {current, {}};
    std::error_code ec;
    std::filesystem::path next = std::filesystem::read_symlink(current, ec);
    if (ec) return {{}, "cannot read the link " + current.string() + ": " + ec.message()};
    // A relative link counts from the folder holding the link, not the working directory:
    // "saves/p" linking to "../d/p" becomes "saves/../d/p".
    current = next.is_absolute() ? next : folder_of(current) / next;
  }
  return {{}, path.string() + ": too many levels of symbolic links"};
}

bool holds_other_than_file(const std::filesystem::path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

FileLock::Outcome FileLock::take(const std::filesystem::path& lock_file,
                                 std::unique_ptr<FileLock>& lock, std::string& error) {
  // A write lock needs a descriptor open for writing, hence O_RDWR. O_NOFOLLOW refuses a link in
  // the lock file's place, and O_NONBLOCK keeps a FIFO there from stalling the start.
  const int fd =
      ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    // Saved now because the lstat below may overwrite errno.
    const int err = errno;
    struct stat st;
    if (::lstat(lock_file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      error = lock_file.string() + " is " +
              (S_ISLNK(st.st_mode)   ? "a symbolic link"
               : S_ISDIR(st.st_mode) ? "a folder"
                                     : "not a regular file") +
              ", not a lock file";
      return Outcome::kFailed;
    }
    error = failure("cannot open the lock file", lock_file, err);
    // With O_CREAT, ENOENT means the folder itself is missing. lock_store goes on without a lock
    // for kUnwritable but throws for kFailed, so moving an error between the two changes whether
    // the game starts.
    return err == EACCES || err == EROFS || err == ENOENT ? Outcome::kUnwritable : Outcome::kFailed;
  }
  struct stat st;
  // Opening a FIFO or device can succeed, so the type is checked again on the descriptor.
  if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = lock_file.string() + " is not a regular file, not a lock file";
    return Outcome::kFailed;
  }
  // The zeroed l_start and l_len cover the file from its first byte to its end, however long it
  // grows.
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &whole) != 0) {
    const int err = errno;
    ::close(fd);
    // POSIX allows either code when another process holds the lock.
    if (err == EACCES || err == EAGAIN) return Outcome::kBusy;
    error = failure("cannot lock", lock_file, err);
    return Outcome::kFailed;
  }
  lock.reset(new FileLock(fd));
  return Outcome::kHeld;
}

// Closing releases the record lock; the lock file stays on disk. Closing any other descriptor this
// process has on that file would release it too.
FileLock::~FileLock() {
  ::close(fd_);
}

std::string write_synced(const std::filesystem::path& path, std::string_view bytes) {
  // A leftover may be a link to another file. Unlinking drops only that name, where truncating
  // would destroy the shared bytes; O_EXCL then insists on a new file.
  if (std::string error = remove_if_present(path); !error.empty()) return error;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return failure("cannot create", path, errno);
  std::string error;
  if (const int err = write_all(fd, bytes); err != 0) error = failure("cannot write", path, err);
  if (error.empty() && ::fsync(fd) != 0) error = failure("cannot sync", path, errno);
  // Runs even after an earlier failure so the descriptor is not leaked, but the first error is the
  // one reported.
  if (::close(fd) != 0 && error.empty()) error = failure("cannot close", path, errno);
  if (!error.empty()) ::unlink(path.c_str());
  return error;
}

std::string rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return failure("cannot rename " + from.string() + " to", to, errno);
  }
  return {};
}

std::string replace_with_copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::filesystem::path staged = with_suffix(to, ".tmp");
  if (std::string error = remove_if_present(staged); !error.empty()) return error;
  // The link shares its bytes with the main file, so the backup keeps the old contents only
  // because write_file replaces the main file by rename and never writes into it.
  if (::link(from.c_str(), staged.c_str()) != 0) {
    // Some file systems have no hard links; a synced copy gives the same guarantee.
    const std::string link_error = failure("cannot link " + from.string() + " as", staged, errno);
    const ReadResult source = read_whole_file(from);
    if (source.status != ReadResult::Status::kOk) {
      return link_error + "; " + (source.error.empty() ? "source is missing" : source.error);
    }
    if (std::string error = write_synced(staged, source.bytes); !error.empty()) {
      return link_error + "; " + error;
    }
  }
  // If an earlier save stopped after this step, both names may already be links to one file;
  // rename then succeeds without doing anything, and the staged name stays until the next call
  // removes it.
  if (std::string error = rename_over(staged, to); !error.empty()) {
    ::unlink(staged.c_str());
    return error;
  }
  return {};
}

// Syncing a file does not cover its name, which lives in the folder, so the folder gets its own
// fsync.
std::string sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failure("cannot open folder", folder, errno);
  std::string error;
  // EINVAL: this file system keeps no separate folder state to sync.
  if (::fsync(fd) != 0 && errno != EINVAL) error = failure("cannot sync folder", folder, errno);
  ::close(fd);
  return error;
}

MoveResult move_aside(const std::filesystem::path& file, std::string_view suffix) {
  constexpr int kMaxTries = 100000;
  for (int n = 1; n <= kMaxTries; ++n) {
    std::filesystem::path candidate = with_suffix(file, std::string(suffix) + std::to_string(n));
    // rename would silently replace an existing file, so taken names are skipped: with
    // ".damaged-1" present, the file becomes ".damaged-2".
    if (entry_exists(candidate)) continue;
    if (std::string error = rename_over(file, candidate); !error.empty()) return {{}, error};
    return {candidate, {}};
  }
  return {{}, "no free name " + file.string() + std::string(suffix) + "<n>"};
}

}  // namespace engine::store_io
