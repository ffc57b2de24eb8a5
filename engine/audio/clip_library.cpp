#include "engine/audio/clip_library.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {

static bool plain_name(std::string_view name) {
  // Names are looked up under sounds/ only; nothing may climb out of it.
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
         name != "..";
}

const ClipInfo* ClipLibrary::get(std::string_view name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.get();

  std::unique_ptr<ClipInfo> clip;
  const std::string n(name);
  if (!plain_name(name)) {
    log_line("sound clip \"" + n + "\": not a clip name (expected a file name under " +
             dir_.string() + ")");
  } else {
    auto c = std::make_unique<ClipInfo>();
    c->name = n;
    c->file = dir_ / (n + ".wav");
    try {
      c->wav = read_wav_info(c->file);
      clip = std::move(c);
    } catch (const DataError& e) {
      log_line(std::string(e.what()) + " (sound clip \"" + n + "\" plays nothing)");
    }
  }
  return clips_.emplace(n, std::move(clip)).first->second.get();
}

}  // namespace engine
