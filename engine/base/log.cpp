#include "engine/base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/one_line.h"

namespace engine {
namespace {

struct LogState {
  std::vector<std::string> lines;
  int fd = -1;             // the log file, or -1
  std::string file_error;  // why the log file stopped taking lines; "" while it takes them
  bool to_stderr = true;
};

LogState& state() {
  static LogState s;
  return s;
}

void close_file(LogState& s) {
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
}

// Appends the line to the log file; a failed write closes the file and keeps the reason.
void write_to_file(LogState& s, const std::string& line) {
  const std::string text = line + '\n';
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(s.fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      s.file_error = n < 0 ? std::strerror(errno) : "nothing written";
      close_file(s);
      return;
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace

void log_line(std::string_view text) {
  LogState& s = state();
  const std::string line = one_line(text);
  if (s.lines.size() >= kMaxLogLines) s.lines.erase(s.lines.begin());
  s.lines.push_back(line);
  if (s.to_stderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.fd >= 0) write_to_file(s, line);
}

std::string set_log_file(const std::string& path) {
  LogState& s = state();
  close_file(s);
  s.file_error.clear();
  if (path.empty()) return {};
  // Non-blocking to open: a named pipe that nobody reads is an error, not a wait.
  s.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
  if (s.fd < 0) return std::strerror(errno);
  ::fcntl(s.fd, F_SETFL, ::fcntl(s.fd, F_GETFL) & ~O_NONBLOCK);
  return {};
}

const std::string& log_file_error() {
  return state().file_error;
}

bool set_log_to_stderr(bool on) {
  const bool was = state().to_stderr;
  state().to_stderr = on;
  return was;
}

const std::vector<std::string>& log_lines() {
  return state().lines;
}

void clear_log_lines() {
  state().lines.clear();
}

}  // namespace engine
