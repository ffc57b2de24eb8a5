#pragma once
// Files and folders for the progress store tests.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/crc32.h"

namespace store_test {

namespace fs = std::filesystem;

// A fresh folder (under the system temp folder unless told), removed with everything in it.
class TempFolder {
 public:
  explicit TempFolder(const fs::path& base = fs::temp_directory_path()) {
    std::string pattern = (base / "orbit-store-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline fs::path plus(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += std::string(suffix);
  return out;
}

// Every entry of a folder with its bytes (links, folders and others by kind), to prove nothing
// changed.
// The empty lock file that opening a store leaves beside it holds nothing and is left out.
inline std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The lock file the store makes; anything else in its place is listed.
    if (entry.path().extension() == ".lock" && !entry.is_symlink() && entry.is_regular_file() &&
        entry.file_size() == 0)
      continue;
    // Only regular files are read: reading a FIFO would wait for a writer.
    out[entry.path().filename().string()] =
        entry.is_symlink()         ? "<link to " + fs::read_symlink(entry.path()).string() + ">"
        : entry.is_directory()     ? std::string("<dir>")
        : !entry.is_regular_file() ? std::string("<other>")
                                   : read_bytes(entry.path());
  }
  return out;
}

// A store file body with a correct checksum line added, for content the encoder never writes.
inline std::string sealed(std::string_view body) {
  char line[32];
  std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(engine::crc32(body)));
  return std::string(body) + line;
}

}  // namespace store_test
