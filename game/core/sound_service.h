#pragma once
// The sound service ("SoundManagers" in the scene data): one per scene, beside a sound source. At
// initialisation it loads the twenty effect clips into class-wide slots; any script then plays one
// by name with SoundService::PlaySound("hIT"), without looking the service up. It also gives the
// mixer the volumes the player chose, and the window the full screen (player_settings.h).
//
// The clips are fixed resources; the source is the one on the own object.

#include <string_view>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class SoundSource;
}

// The class-wide slots, process-wide (engine::process().get<SoundSlots>()); the last service
// initialised is in force.
struct SoundSlots {
  engine::SoundClip playerhit, FireHit, jumphit, slamss, slam, shop, enemyDeath, coinspick,
      lifepick, pause, presstart, select, dead, Respawn, arrow, eagle, apple, spider, scull, rock;
  engine::Ref<engine::SoundSource> audioSrc;
};

class SoundService : public engine::Script {
 public:
  // Plays the clip of that exact name (case-sensitive) once at full volume, over whatever the
  // service is playing. Unknown names, and requests before any service initialised, do nothing.
  static void PlaySound(std::string_view clip);

  void on_init() override;
  static void describe(engine::ClassBuilder<SoundService>& c);
};
