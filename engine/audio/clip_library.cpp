/*
 * Finds the file behind a clip name, has the matching reader supply its channels, rate and frame
 * count, and caches the outcome by name. read_clip_info reports failure by throwing;
 * ClipLibrary::get turns that into a logged null entry.
 */
#include "engine/audio/clip_library.h"

#include "engine/audio/ogg_info.h"
#include "engine/audio/wav_info.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {

static bool plain_name(std::string_view name) {
  // Names are looked up under sounds/ only; nothing may climb out of it.
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
         name != "..";
}

ClipInfo read_clip_info(const std::filesystem::path& sounds_dir, std::string_view name) {
  const std::string n(name);
  if (!plain_name(name))
    throw DataError(sounds_dir.string(), "",
                    "\"" + n + "\" is not a clip name (expected a file name in this folder)");
  ClipInfo clip;
  clip.name = n;
  clip.file = sounds_dir / (n + ".wav");
  std::error_code ec;
  const std::filesystem::path ogg = sounds_dir / (n + ".ogg");
  // With both files present the WAV wins. With neither, control falls through to the WAV reader,
  // so the failure concerns the .wav path. The error code keeps exists from throwing, and a failed
  // check counts as absent.
  if (!std::filesystem::exists(clip.file, ec) && std::filesystem::exists(ogg, ec)) {
    const OggInfo info = read_ogg_info(ogg);
    clip.file = ogg;
    clip.encoding = ClipInfo::Encoding::Vorbis;
    clip.channels = info.channels;
    clip.sample_rate = info.sample_rate;
    clip.frames = info.frames;
    return clip;
  }
  const WavInfo info = read_wav_info(clip.file);
  clip.channels = info.channels;
  clip.sample_rate = info.sample_rate;
  clip.frames = info.frames;
  return clip;
}

const ClipInfo* ClipLibrary::get(std::string_view name) {
  // A null entry counts as found, so a clip that failed is neither read nor logged again.
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second.get();

  std::unique_ptr<ClipInfo> clip;
  try {
    clip = std::make_unique<ClipInfo>(read_clip_info(dir_, name));
  } catch (const DataError& e) {
    log_line(std::string(e.what()) + " (sound clip \"" + std::string(name) + "\" plays nothing)");
  }
  // The map holds pointers, so a ClipInfo keeps its address as entries are added; voices rely on
  // that.
  return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
}

}  // namespace engine
