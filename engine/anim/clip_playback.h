#pragma once
// Plays one clip on one object: keeps its time, shows it, and calls its animation events as
// time passes them. Shared by the animator's states and the clip-animation component.

#include <set>
#include <string>

#include "engine/anim/anim_clip.h"
#include "engine/anim/clip_pose.h"

namespace engine {

class Object;

class ClipPlayback {
 public:
  // Starts clip (may be null: nothing plays) from 0 on object: shows it and calls the events at
  // time 0. The object must outlive the playback's use.
  void start(const AnimClip* clip, Object& object);
  // Moves dt seconds on (a looping clip wraps), shows the clip and calls the events passed.
  void advance(float dt);
  // Seconds since start, not wrapped.
  double time() const { return time_; }
  // The renderer the frames last went to (see PoseCache::renderer).
  const void* renderer() const { return pose_.renderer; }
  // Time in clip lengths (1 after one full pass); 1 for a clip of no length or none.
  double normalized_time() const;
  // A clip that does not loop has reached its end (never true for looping clips).
  bool finished() const;
  const AnimClip* clip() const { return clip_; }

  // Logs a problem once per playback owner (keeps repeats out of the log).
  void warn(const std::string& line);

 private:
  float local_time() const;
  void fire(float from, float to, bool include_from);

  const AnimClip* clip_ = nullptr;
  Object* object_ = nullptr;
  double time_ = 0;
  PoseCache pose_;
  std::set<std::string> warned_;
};

}  // namespace engine
