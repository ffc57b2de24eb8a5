/*
 * Plays one clip at a time over the object's pose and undoes it afterwards. Starting from rest
 * captures the pose the clip will touch and wakes the component for the animation system; stop()
 * restores that pose and puts it back to rest, whether called by a script, on deactivation or when
 * the clip runs out.
 */
#include "engine/anim/clip_animation.h"

#include "engine/anim/anim_files.h"
#include "engine/anim/animation_system.h"
#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace engine {

void ClipAnimation::describe(ClassBuilder<ClipAnimation>& c) {
  c.field("clip", &ClipAnimation::clip);
  c.field("playAutomatically", &ClipAnimation::playAutomatically);
  c.method("play", &ClipAnimation::play_default);
  c.method("stop", &ClipAnimation::stop);
}

void ClipAnimation::check_fields(FieldCheck& check) const {
  if (clip.empty()) return;  // scripts name their clips to play()
  try {
    check_clip_frames(*read_clip_file(check.data_dir() / "anim", clip),
                      check.data_dir() / "sprites");
  } catch (const DataError& e) {
    check.error("clip", e.what());
  }
}

bool ClipAnimation::play(std::string_view name) {
  AnimationSystem* sys = world().system<AnimationSystem>();
  const AnimClip* c = sys ? sys->clip(name) : nullptr;
  // Leaves before touching anything, so a failed play does not interrupt a running clip.
  if (!c) return false;
  // A restart keeps the values from before the first start, not the mid-flash ones.
  if (playing_ && playback_.clip() != c) stop();
  if (!playing_) saved_ = capture_pose(*c, object());
  // Must precede start(): an event at time 0 may call stop(), which does nothing unless playing_
  // is set.
  playing_ = true;
  set_resting(false);
  playback_.start(c, object());
  return true;
}

void ClipAnimation::stop() {
  if (!playing_) return;
  playing_ = false;
  set_resting(true);
  if (playback_.clip()) restore_pose(*playback_.clip(), saved_, object());
  saved_ = {};
}

void ClipAnimation::on_create() {
  Animated::on_create();
  set_resting(!playing_);  // the system passes it by until a clip plays
}

void ClipAnimation::on_init() {
  if (playAutomatically && !clip.empty()) play();
}

void ClipAnimation::advance(const Clock& clock) {
  if (!playing_) return;
  memory_hint_ = playback_.renderer();
  playback_.advance(clock.delta());
  // Looping clips never finish and run until stopped.
  if (playback_.finished()) stop();
}

}  // namespace engine
