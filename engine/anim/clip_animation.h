#pragma once
// Plays named clips on its object as passing effects (a hit flash). Class "ClipAnimation".
// play(name) with a clip that cannot be read logs once and plays nothing.
//
// Whatever a clip changes is put back as it was when the clip ends or is stopped (also when the
// object is deactivated), so a flash leaves the sprite's own colour behind. Clips run on game
// time.

#include <string>
#include <string_view>

#include "engine/anim/animated.h"
#include "engine/anim/clip_playback.h"
#include "engine/anim/clip_pose.h"
#include "engine/object/registry.h"

namespace engine {

class ClipAnimation : public Animated {
 public:
  static void describe(ClassBuilder<ClipAnimation>& c);

  // The clip play() uses, a name under assets/anim/clips/. A clip named in the scene must exist
  // and be well formed, or the scene is not loaded.
  std::string clip;
  bool playAutomatically = false;  // play it when the object is first initialised

  // Plays the clip of that name from its start (restarting it if it plays). Returns false
  // (logged once) when the clip cannot be read.
  bool play(std::string_view name);
  bool play() { return play(clip); }
  // Ends the clip at once, putting back what it changed.
  void stop();
  bool is_playing() const { return playing_; }
  bool is_playing(std::string_view name) const {
    return playing_ && playback_.clip() && playback_.clip()->name == name;
  }

  void check_fields(FieldCheck& check) const;
  void on_create() override;
  void on_init() override;
  // A flash frozen half way on an inactive object would stay; end it instead.
  void on_deactivate() override { stop(); }
  void advance(const Clock& clock) override;

 private:
  void play_default() { play(); }

  bool playing_ = false;  // first: all that a frame reads while the clip is not playing
  ClipPlayback playback_;
  PoseSnapshot saved_;
};

}  // namespace engine
