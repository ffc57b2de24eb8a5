#include "engine/base/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/base/one_line.h"

namespace engine {
namespace {

struct LogState {
  std::vector<std::string> lines;
  std::ofstream file;
  bool to_stderr = true;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void log_line(std::string_view text) {
  LogState& s = state();
  const std::string line = one_line(text);
  s.lines.push_back(line);
  if (s.to_stderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file.is_open()) {
    s.file << line << '\n';
    s.file.flush();
  }
}

bool set_log_file(const std::string& path) {
  LogState& s = state();
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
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
