#pragma once
// The few POSIX file steps the progress store is built from. Each returns an empty string when
// it worked, or "<what failed>: <system reason>" for the log.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/data_file.h"

namespace engine::store_io {

using ReadResult = FileRead;

// Reads the whole file (read_regular_file); a file that does not exist is kMissing, not an
// error. Anything but a regular file (a folder, a FIFO, a device) fails at once instead of
// being waited on; the error names the file.
ReadResult read_whole_file(const std::filesystem::path& path);

// The file that path names once its symbolic links are followed (it may not exist yet), so a
// store reached through a link is written where the link points and the link stays.
struct ResolveResult {
  std::filesystem::path target;
  std::string error;  // a loop of links, or a link that cannot be read
};
ResolveResult follow_links(const std::filesystem::path& path);

// True when something other than a regular file (a folder, a FIFO, a device) is at path.
bool holds_other_than_file(const std::filesystem::path& path);

// An advisory lock on a file beside the store, held while this lives. It keeps every other
// process out; the system lets go when the process ends, however it ends. A record lock
// belongs to the process, so a second store of the same process shares it.
class FileLock {
 public:
  // kUnwritable: the lock file cannot be made because its folder takes no writes. kFailed:
  // anything else, such as a link, a folder or a pipe in the lock file's place.
  enum class Outcome { kHeld, kBusy, kUnwritable, kFailed };
  // Creates the lock file if needed and tries once to take the lock; error says why not.
  static Outcome take(const std::filesystem::path& lock_file, std::unique_ptr<FileLock>& lock,
                      std::string& error);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_;
};

// True when something (file, folder, link) exists at path; does not follow links.
bool entry_exists(const std::filesystem::path& path);

// Creates path fresh (removing what was there), writes bytes and fsyncs them; on failure the
// half-written file is removed.
std::string write_synced(const std::filesystem::path& path, std::string_view bytes);

// rename(2): atomically replaces `to`.
std::string rename_over(const std::filesystem::path& from, const std::filesystem::path& to);

// Atomically replaces `to` with a durable copy of `from`: a hard link when the file system
// allows one, else a byte copy with fsync, staged under "<to>.tmp" then renamed.
std::string replace_with_copy(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes renames and new files in the folder durable.
std::string sync_folder(const std::filesystem::path& folder);

// Renames file to "<file><suffix><n>", n the first number from 1 that is free; returns the new
// path in moved_to, or the reason in error.
struct MoveResult {
  std::filesystem::path moved_to;
  std::string error;
};
MoveResult move_aside(const std::filesystem::path& file, std::string_view suffix);

// The folder holding path ("." for a bare file name).
std::filesystem::path folder_of(const std::filesystem::path& path);

// path with text appended to its last component.
std::filesystem::path with_suffix(const std::filesystem::path& path, std::string_view text);

}  // namespace engine::store_io
