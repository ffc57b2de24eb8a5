/*
 * Binds the names that scene data uses for scripts to the C++ classes that implement them, so the
 * data can name a class without the two spellings having to agree.
 */
#include "game/player/register.h"

#include "engine/object/registry.h"
#include "game/player/camera_follow.h"
#include "game/player/collider_control.h"
#include "game/player/enemy_stomp.h"
#include "game/player/hurt_zones.h"
#include "game/player/ladder.h"
#include "game/player/parallax.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"
#include "game/player/thrown_apple.h"
#include "game/player/touch_control.h"

void register_player_classes(engine::Registry& registry) {
  registry.add<PlayerController>("player_move");
  registry.add<colidercontrol>("colidercontrol");
  registry.add<Leader>("Leader");
  registry.add<touchControl>("touchControl");
  // The string is what the data is matched by, so renaming the class is free, but changing the
  // string would leave scenes asking for "HealthPlayer" without a class.
  registry.add<PlayerHealth>("HealthPlayer");
  registry.add<ContactHit>("ContactHit");
  registry.add<EnemyHURT>("EnemyHURT");
  registry.add<KillPlayer>("KillPlayer");
  registry.add<Camera_mowe>("Camera_mowe");
  registry.add<Camera_mowe>("Camera_mowe_level_1");  // the same follow, under its second name
  registry.add<CameraControl>("CameraControl");
  registry.add<Palarax>("Palarax");
  registry.add<Paralaxefect>("Paralaxefect");
  registry.add<scrollbg>("scrollbg");
  registry.add<menusky>("menusky");
  // The name differs from the class here too: search the scene data for "knifeControler", not
  // ThrownApple.
  registry.add<ThrownApple>("knifeControler");
  registry.add<EnemyStomp>("EnemyContakt");
}
