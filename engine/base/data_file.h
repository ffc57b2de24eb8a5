#pragma once
// Reading the files the game opens (scenes, templates, maps, tilesets, art, sounds, fonts,
// settings, timelines, the store): only a regular file is read. A named pipe would hold the
// game until something writes into it, and a device or a folder reads as nothing or as noise,
// so each is refused at once with a reason that says what it is. Symbolic links are followed.
// And writing the files a run leaves (a dump, a screenshot, a recording), with the reason when
// the bytes did not all reach the disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
  enum class Status { kOk, kMissing, kFailed };
  Status status = Status::kFailed;
  std::string bytes;  // the whole file when kOk
  std::string error;  // why not, when kFailed: "a named pipe, not a regular file", "Permission
                      // denied", ...
};

// Reads the whole of file without ever waiting on it. Nothing at the path is kMissing.
FileRead read_regular_file(const std::filesystem::path& file);

// The status read_regular_file would give, without opening the file (bytes stay empty).
FileRead probe_regular_file(const std::filesystem::path& file);

// The whole file; else throws DataError(file, "", "cannot read <what>: <why>"), what being how
// the message names the file ("the scene file", "the tileset").
std::string read_data_file(const std::filesystem::path& file, std::string_view what);
// The same, but nothing at the path gives nullopt (settings files that may be left out).
std::optional<std::string> read_data_file_if_present(const std::filesystem::path& file,
                                                     std::string_view what);
// Throws the DataError read_data_file would unless file is a regular file: for the files that
// a library opens by name itself (fonts, sounds, controller mappings).
void check_data_file(const std::filesystem::path& file, std::string_view what);

// Creates or empties file and writes bytes into it (synced to the disk when durable, for what
// cannot be made again, like a played session); "" when it worked, else why not ("No space
// left on device"). A named pipe that nobody reads is an error, not a wait.
std::string write_whole_file(const std::filesystem::path& file, std::string_view bytes,
                             bool durable = false);

// Writes all of bytes to an open file, going on after an interrupted write; 0 when it worked,
// else the errno of the write that failed.
int write_all(int fd, std::string_view bytes);

}  // namespace engine
