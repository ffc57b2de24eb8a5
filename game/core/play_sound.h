#pragma once
// Two small sound scripts beside the service.
//
// playsound data keys: impact (clip played when anything enters the own trigger zone).
// SoundPlay data keys: none (the music is the clip of the own sound source).

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class SoundSource;
}

class playsound : public engine::Script {
 public:
  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<playsound>& c);

  engine::SoundClip impact;
  engine::Ref<engine::SoundSource> audioSource;
};

class SoundPlay : public engine::Script {
 public:
  // Stops the scene's music.
  void SoundOnGameOver();
  void on_init() override;
  static void describe(engine::ClassBuilder<SoundPlay>& c);

  engine::Ref<engine::SoundSource> newSong;
};
