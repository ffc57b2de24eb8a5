#pragma once
// The engine log: every line goes to stderr, to an optional file, and into the run's record
// (the headless dump lists it).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one line (no trailing newline needed); line breaks and other control characters in it
// are shown escaped.
void log_line(std::string_view line);

// Also append every following line to this file; an empty path stops file logging. Returns
// "" when the file is open, else why not.
std::string set_log_file(const std::string& path);
// Why the log file stopped taking lines (a full disk), or "" while it takes them. A failed
// write closes the file; the lines still go to stderr and into the record.
const std::string& log_file_error();

// Silences stderr output (tests, or a failure the caller reports itself); lines are still
// recorded. Returns the previous setting.
bool set_log_to_stderr(bool on);

// Lines written since the last clear, in order: the latest kMaxLogLines of them, so that a
// session of hours keeps a record of bounded size.
constexpr size_t kMaxLogLines = 10000;
const std::vector<std::string>& log_lines();
void clear_log_lines();

}  // namespace engine
