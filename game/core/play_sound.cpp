/*
 * Plays a clip on a trigger and stops a scene's music, each through the sound source of the
 * script's own object. Both fetch that source in on_init and do nothing when it is missing.
 */
#include "game/core/play_sound.h"

#include "engine/audio/sound_source.h"
#include "engine/object/object.h"

void playsound::on_init() {
  audioSource = object().get<engine::SoundSource>();
}

void playsound::on_trigger_enter(const engine::Contact&) {
  if (audioSource) audioSource->play_one_shot(impact, 0.7f);
}

void playsound::describe(engine::ClassBuilder<playsound>& c) {
  c.field("impact", &playsound::impact);
  c.state("audioSource", &playsound::audioSource);
}

void SoundPlay::on_init() {
  newSong = object().get<engine::SoundSource>();
}

void SoundPlay::SoundOnGameOver() {
  if (newSong) newSong->stop();
}

void SoundPlay::describe(engine::ClassBuilder<SoundPlay>& c) {
  c.state("newSong", &SoundPlay::newSong);
  c.method("SoundOnGameOver", &SoundPlay::SoundOnGameOver);
}
