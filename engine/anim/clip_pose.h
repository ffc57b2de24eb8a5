#pragma once
// Writing a clip's values onto an object, and taking a snapshot of what a clip is about to
// change so that it can be put back (a passing effect such as a hit flash).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/anim_clip.h"

namespace engine {

class Object;

// Receives a problem found while applying (a missing component, a wrong path); the caller
// decides how often to log it.
using PoseWarning = std::function<void(const std::string&)>;

// Shows the clip as it is t seconds in (t within the clip) on object and the children its
// tracks name.
void apply_clip(const AnimClip& clip, float t, Object& object, const PoseWarning& warn);

struct PoseSnapshot {
  std::vector<std::optional<TrackValue>> tracks;  // one per track; none: nothing to restore
  std::optional<std::string> sprite;
};
PoseSnapshot capture_pose(const AnimClip& clip, Object& object);
void restore_pose(const AnimClip& clip, const PoseSnapshot& pose, Object& object);

}  // namespace engine
