#pragma once
// The few POSIX file steps the progress store is built from. Each returns an empty string when
// it worked, or "<what failed>: <system reason>" for the log.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::store_io {

struct ReadResult {
  enum class Status { kOk, kMissing, kFailed };
  Status status = Status::kFailed;
  std::string bytes;  // the whole file when kOk
  std::string error;  // why it could not be read when kFailed
};

// Reads the whole file; a file that does not exist is kMissing, not an error.
ReadResult read_whole_file(const std::filesystem::path& path);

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
