#pragma once
// Plays sound clips at its object. Class "SoundSource".
//
// The source has one main clip (play / pause / stop / is_playing) and any number of one-shot
// clips on top of it (play_one_shot). Playback runs on real time: a clip lasts its length
// whatever the time scale. Deactivating or removing the object, or disabling the source, stops
// everything it plays.

#include "engine/audio/audio_backend.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/registry.h"

namespace engine {

class AudioSystem;

class SoundSource : public Component {
 public:
  static void describe(ClassBuilder<SoundSource>& c);

  // A clip named in the scene must be a readable WAV file under sounds/, or the scene is not
  // loaded.
  SoundClip clip;
  bool loop = false;
  float volume = 1.0f;       // 0 to 1; a scene's value outside stops the load
  bool playOnAwake = false;  // play whenever the object becomes active
  bool mute = false;         // keeps playing, silently
  bool music = false;        // counts as music rather than a sound effect, for --disable-music

  // Starts the main clip from the beginning (again, if it was playing). A missing clip, an
  // inactive object or a disabled source plays nothing.
  void play();
  // Ends the main clip and every one-shot.
  void stop();
  // Holds the main clip and the one-shots where they are; unpause continues them.
  void pause();
  void unpause();
  void resume() { unpause(); }
  // Plays a clip once on top of whatever plays; volume_scale multiplies the source's volume.
  // Like play(), nothing on an inactive object or a disabled source.
  void play_one_shot(const SoundClip& one_shot, float volume_scale = 1.0f);
  void set_clip(const SoundClip& c) { clip = c; }
  void set_mute(bool on);
  void set_loop(bool on);
  void set_volume(float v);

  // The main clip is playing (started, not finished, not stopped, not paused).
  bool is_playing() const;
  bool is_paused() const;
  // Seconds into the main clip; 0 when nothing plays.
  double time() const;

  void check_fields(FieldCheck& check) const;
  void on_create() override;
  void on_activate() override;
  void on_deactivate() override;
  // Disabling stops everything; enabling plays again when playOnAwake.
  void on_enable_changed(bool enabled) override;
  void on_remove() override;

 private:
  AudioSystem* audio() const;
  VoiceId main_ = 0;
};

}  // namespace engine
