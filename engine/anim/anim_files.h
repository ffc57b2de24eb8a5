#pragma once
// Controller and clip files by name: <anim dir>/<name>.json and <anim dir>/clips/<name>.json.
// Readable without a world, so that the loader can check the files a scene names.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/anim/anim_clip.h"
#include "engine/anim/anim_controller.h"

namespace engine {

// Reads a clip file. Throws DataError naming the file (and the key) when the name is not a
// plain file name, or the file is missing or malformed.
std::unique_ptr<AnimClip> read_clip_file(const std::filesystem::path& anim_dir,
                                         std::string_view name);
// Reads a controller file; clips finds the clips it names by name. Throws like read_clip_file.
std::unique_ptr<AnimController> read_controller_file(const std::filesystem::path& anim_dir,
                                                     std::string_view name,
                                                     const ClipLookup& clips);
// Reads a controller and the clip files it names, keeping nothing. Throws like read_clip_file.
// With a sprites folder, every sprite frame of those clips must be readable art too.
void check_controller_file(const std::filesystem::path& anim_dir, std::string_view name,
                           const std::filesystem::path& sprites_dir = {});
// Throws DataError when a sprite frame of the clip is not readable art in sprites_dir.
void check_clip_frames(const AnimClip& clip, const std::filesystem::path& sprites_dir);

}  // namespace engine
