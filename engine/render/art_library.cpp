#include "engine/render/art_library.h"

#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"

namespace engine {

namespace {

Art make_placeholder() {
  // Magenta with a darker checker, so that it reads as "missing" at any size.
  Art art;
  art.width = art.height = 8;
  art.name = "(missing)";
  art.rgba.resize(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = art.pixel(x, y);
      bool dark = ((x / 4) + (y / 4)) % 2 == 1;
      p[0] = dark ? 160 : 255;
      p[1] = 0;
      p[2] = dark ? 160 : 255;
      p[3] = 255;
    }
  return art;
}

// Names are paths below the sprites folder without extension: letters, digits and -_. with
// '/' between parts; nothing that could climb out of the folder.
bool good_name(std::string_view n) {
  if (n.empty() || n.front() == '/' || n.back() == '/') return false;
  if (n.find("..") != std::string_view::npos || n.find("//") != std::string_view::npos)
    return false;
  for (char c : n) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.' || c == '/' || c == ' ';
    if (!ok) return false;
  }
  return n.front() != '.';
}

std::string with_where(const std::string& where) {
  return where.empty() ? std::string() : " (" + where + ")";
}

// The file holding the art called n (a good name); empty when there is none.
std::filesystem::path art_file(const std::filesystem::path& dir, const std::string& n) {
  std::error_code ec;
  for (const char* ext : {".txt", ".png"}) {
    std::filesystem::path f = dir / (n + ext);
    if (std::filesystem::exists(f, ec)) return f;
  }
  return {};
}

// The art files read in this process, so that a file the loader has checked is not read again
// by the world that draws it (nor by the next scene): by path, kept while the file's size and
// time stay the same. Process state: a reset forgets them.
struct ReadArt {
  struct Entry {
    std::uintmax_t size;
    std::filesystem::file_time_type time;
    std::shared_ptr<const Art> art;
  };
  std::unordered_map<std::string, Entry> files;
};

// The art in file under name; throws DataError as load_art_file does.
std::shared_ptr<const Art> read_art(const std::filesystem::path& file, const std::string& name) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(file, ec);
  ReadArt& read = process().get<ReadArt>();
  const std::string key = file.string();
  if (auto it = read.files.find(key); !ec && it != read.files.end() && it->second.size == size &&
                                      it->second.time == time && it->second.art->name == name)
    return it->second.art;
  auto art = std::make_shared<Art>(load_art_file(file));
  art->name = name;
  if (!ec) read.files[key] = {size, time, art};
  return art;
}

std::shared_ptr<const Art> find_art(const std::filesystem::path& sprites_dir,
                                    std::string_view name) {
  std::string n(name);
  if (!good_name(n)) throw DataError(sprites_dir.string(), "", "bad sprite name \"" + n + "\"");
  std::filesystem::path file = art_file(sprites_dir, n);
  if (file.empty())
    throw DataError(sprites_dir.string(), "",
                    "no sprite \"" + n + "\" (no " + n + ".txt or " + n + ".png)");
  return read_art(file, n);
}

}  // namespace

Art load_art(const std::filesystem::path& sprites_dir, std::string_view name) {
  return *find_art(sprites_dir, name);
}

void check_art(FieldCheck& check, std::string_view field, std::string_view name) {
  try {
    find_art(check.data_dir() / "sprites", name);
  } catch (const DataError& e) {
    check.error(field, e.what());
  }
}

ArtLibrary::ArtLibrary(std::filesystem::path sprites_dir)
    : dir_(std::move(sprites_dir)), placeholder_(make_placeholder()) {}

const Art& ArtLibrary::get(std::string_view name, const std::string& where) {
  if (auto it = loaded_.find(name); it != loaded_.end())
    return it->second ? *it->second : placeholder_;
  std::string n(name);
  if (!good_name(n)) throw DataError(dir_.string(), where, "bad sprite name \"" + n + "\"");
  std::filesystem::path file = art_file(dir_, n);
  if (file.empty()) {
    log_line("sprite \"" + n + "\"" + with_where(where) + ": no " + (dir_ / n).string() +
             ".txt or .png; drawing a magenta placeholder");
    loaded_.emplace(n, nullptr);
    return placeholder_;
  }
  return *loaded_.emplace(n, read_art(file, n)).first->second;
}

const Art& ArtLibrary::get_or_placeholder(std::string_view name, const std::string& where) {
  try {
    return get(name, where);
  } catch (const DataError& e) {
    log_line(std::string(e.what()) + with_where(where) + "; drawing a magenta placeholder");
    loaded_.emplace(std::string(name), nullptr);
    return placeholder_;
  }
}

}  // namespace engine
