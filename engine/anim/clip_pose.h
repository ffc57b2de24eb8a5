#pragma once
// Writing a clip's values onto an object, and taking a snapshot of what a clip is about to
// change so that it can be put back (a passing effect such as a hit flash).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/anim_clip.h"
#include "engine/object/handle.h"

namespace engine {

class Object;

// Receives a problem found while applying (a missing component, a wrong path); the caller
// decides how often to log it.
using PoseWarning = std::function<void(const std::string&)>;

// What a playback remembers between frames so that showing an unchanged frame costs little:
// the object's sprite renderer, and the frame it last showed there.
struct PoseCache {
  ComponentRef sprite;                 // the object's first SpriteRenderer, once found
  const std::string* frame = nullptr;  // the frame shown, while sprite_changes is unchanged
  uint32_t sprite_changes = 0;
  const void* renderer = nullptr;  // the renderer's address, to ask for ahead; never read through
};

// Shows the clip as it is t seconds in (t within the clip) on object and the children its
// tracks name. cache (may be null) belongs to one playback on one object.
void apply_clip(const AnimClip& clip, float t, Object& object, const PoseWarning& warn,
                PoseCache* cache = nullptr);

struct PoseSnapshot {
  std::vector<std::optional<TrackValue>> tracks;  // one per track; none: nothing to restore
  std::optional<std::string> sprite;
};
PoseSnapshot capture_pose(const AnimClip& clip, Object& object);
void restore_pose(const AnimClip& clip, const PoseSnapshot& pose, Object& object);

}  // namespace engine
