/*
 * Turns calls on a sound source into requests to the world's AudioSystem, which is looked up for
 * each call; without one, requests do nothing and queries return false or 0. The source remembers
 * only its main voice, in main_, where 0 means none. One-shots leave no id here, so stop and pause
 * reach them through the source's handle. The activation, enabling and removal hooks all end in
 * play or stop.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace engine {

void SoundSource::describe(ClassBuilder<SoundSource>& c) {
  c.field("clip", &SoundSource::clip);
  c.field("loop", &SoundSource::loop);
  c.field("volume", &SoundSource::volume);
  c.field("playOnAwake", &SoundSource::playOnAwake);
  c.field("mute", &SoundSource::mute);
  c.field("music", &SoundSource::music);
  c.method("play", &SoundSource::play);
  c.method("stop", &SoundSource::stop);
  c.method("pause", &SoundSource::pause);
  c.method("unpause", &SoundSource::unpause);
}

AudioSystem* SoundSource::audio() const {
  return world().system<AudioSystem>();
}

void SoundSource::play() {
  AudioSystem* a = audio();
  if (!a) return;
  // The old voice ends before the checks, so play() on a source without a clip, or on an inactive
  // one, still silences what the main clip was playing. main_ stays 0 unless a new voice really
  // starts.
  a->stop(main_);
  main_ = 0;
  if (!clip || !active_and_enabled()) return;
  if (const ClipInfo* c = a->clip(clip.name)) main_ = a->play(*this, *c, 1.0f, true);
}

void SoundSource::stop() {
  if (AudioSystem* a = audio()) a->stop_all(handle());
  main_ = 0;
}

void SoundSource::pause() {
  if (AudioSystem* a = audio()) a->set_paused_all(handle(), true);
}

void SoundSource::unpause() {
  if (AudioSystem* a = audio()) a->set_paused_all(handle(), false);
}

void SoundSource::play_one_shot(const SoundClip& one_shot, float volume_scale) {
  AudioSystem* a = audio();
  if (!a || !one_shot || !active_and_enabled()) return;
  if (const ClipInfo* c = a->clip(one_shot.name)) a->play(*this, *c, volume_scale, false);
}

void SoundSource::set_mute(bool on) {
  // The field is written before refresh, which is handed the source itself. Without an audio
  // system the new value is still kept.
  mute = on;
  if (AudioSystem* a = audio()) a->refresh(*this);
}

void SoundSource::set_loop(bool on) {
  loop = on;
  if (AudioSystem* a = audio()) a->refresh(*this);
}

void SoundSource::set_volume(float v) {
  volume = v;
  if (AudioSystem* a = audio()) a->refresh(*this);
}

bool SoundSource::is_playing() const {
  AudioSystem* a = audio();
  return a && a->playing(main_);
}

bool SoundSource::is_paused() const {
  AudioSystem* a = audio();
  return a && a->paused(main_);
}

double SoundSource::time() const {
  AudioSystem* a = audio();
  return a ? a->position(main_) : 0.0;
}

void SoundSource::check_fields(FieldCheck& check) const {
  // Written as a negated range so that NaN is refused as well.
  if (!(volume >= 0 && volume <= 1)) check.error("volume", "expected 0 to 1");
  if (!clip) return;
  try {
    // Called only for its exceptions: the result is dropped, and a DataError becomes an error on
    // the clip field.
    read_clip_info(check.data_dir() / "sounds", clip.name);
  } catch (const DataError& e) {
    check.error("clip", e.what());
  }
}

void SoundSource::on_create() {
  // Read the clip now rather than at the first play.
  if (AudioSystem* a = audio(); a && clip) a->clip(clip.name);
}

void SoundSource::on_activate() {
  if (playOnAwake) play();
}

void SoundSource::on_deactivate() {
  stop();
}

// Enabling a source on an inactive object starts nothing; on_activate does that once the object
// becomes active.
void SoundSource::on_enable_changed(bool enabled) {
  if (!enabled)
    stop();
  else if (playOnAwake && object().active())
    play();
}

void SoundSource::on_remove() {
  stop();
}

}  // namespace engine
