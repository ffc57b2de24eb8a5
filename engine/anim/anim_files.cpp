/*
 * Maps clip and controller names to JSON files under the animation folder, reads their text and
 * passes it to the parsers, reporting failures as DataError. The two check functions build on the
 * same readers and loaders and discard what they read. A controller check supplies its own clip
 * lookup, which gathers clips as the parser asks for them; their frames, and those of the inline
 * clips, are then tried as art.
 */
#include "engine/anim/anim_files.h"

#include <map>
#include <string>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/render/art_library.h"

namespace engine {

namespace {

// Names are looked up in their folder only; nothing may climb out of it.
bool plain_name(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
         name != "..";
}

std::string read_file(const std::filesystem::path& file) {
  FileRead read = read_regular_file(file);
  if (read.status == FileRead::Status::kMissing)
    throw DataError(file.string(), "", "cannot open the file: no such file");
  if (read.status == FileRead::Status::kFailed)
    throw DataError(file.string(), "", "cannot open the file: " + read.error);
  // The bytes are a member of a local, which a plain return would copy, so the move is explicit.
  return std::move(read.bytes);
}

}  // namespace

std::unique_ptr<AnimClip> read_clip_file(const std::filesystem::path& anim_dir,
                                         std::string_view name) {
  const std::filesystem::path file = anim_dir / "clips" / (std::string(name) + ".json");
  // The path is built before this test so that the message can name it; a name such as "../x"
  // throws before any file is opened.
  if (!plain_name(name))
    throw DataError(file.string(), "", "\"" + std::string(name) + "\" is not a clip name");
  return parse_clip(read_file(file), file.string(), std::string(name));
}

std::unique_ptr<AnimController> read_controller_file(const std::filesystem::path& anim_dir,
                                                     std::string_view name,
                                                     const ClipLookup& clips) {
  const std::filesystem::path file = anim_dir / (std::string(name) + ".json");
  if (!plain_name(name))
    throw DataError(file.string(), "", "\"" + std::string(name) + "\" is not a controller name");
  return parse_controller(read_file(file), file.string(), std::string(name), clips);
}

void check_clip_frames(const AnimClip& clip, const std::filesystem::path& sprites_dir) {
  for (const std::string& frame : clip.frames) {
    try {
      load_art(sprites_dir, frame);
    } catch (const DataError& e) {
      // Thrown anew to name the clip and frame, with the art error's text as the reason.
      throw DataError("clip \"" + clip.name + "\"", "frame \"" + frame + "\"", e.what());
    }
  }
}

void check_controller_file(const std::filesystem::path& anim_dir, std::string_view name,
                           const std::filesystem::path& sprites_dir) {
  // The controller points into the clips while it is read: they live until it is done.
  std::map<std::string, std::unique_ptr<AnimClip>, std::less<>> clips;
  const std::unique_ptr<AnimController> controller =
      read_controller_file(anim_dir, name, [&](std::string_view n) -> const AnimClip& {
        auto it = clips.find(n);
        // A clip named by several states is read once. References already handed out stay good as
        // the map grows, since each clip has its own allocation.
        if (it == clips.end())
          it = clips.emplace(std::string(n), read_clip_file(anim_dir, n)).first;
        return *it->second;
      });
  if (sprites_dir.empty()) return;
  for (const auto& [clip_name, clip] : clips) check_clip_frames(*clip, sprites_dir);
  // Clips written inside the controller are named by their state, so the error points there.
  for (size_t i = 0; i < controller->states.size(); ++i) {
    const AnimState& state = controller->states[i];
    for (const auto& own : controller->own_clips) {
      // Matched by address: a state without a clip, or with one from the map, matches none here.
      if (own.get() != state.clip) continue;
      try {
        check_clip_frames(*own, sprites_dir);
      } catch (const DataError& e) {
        throw DataError(controller->file, "states[" + std::to_string(i) + "].clip", e.what());
      }
    }
  }
}

}  // namespace engine
