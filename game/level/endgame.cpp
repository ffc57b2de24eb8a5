/*
 * Plays the ending: the typing and a timed fade run side by side from initialisation. Auto waits
 * out respawnDelay and hands over to Fading, which stores the level keys and requests the map.
 * Nothing waits for the typing to finish: about 70 characters at 0.2 s need some 14 seconds, so a
 * shorter delay fades over an unfinished message.
 */
#include "game/level/endgame.h"

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/level/fade.h"
#include "game/level/typing.h"

void ENDGAME::on_init() {
  myString = std::string(kMessage);  // fixed, whatever the data said
  label_ = object().get<engine::Label>();
  call("AutoType");
  call("Auto");
}

engine::Sequence ENDGAME::AutoType() {
  return type_into(label_, myString, kTypingStep);
}

engine::Sequence ENDGAME::Auto() {
  co_await engine::wait_game(respawnDelay);
  call("Fading");
}

engine::Sequence ENDGAME::Fading() {
  start_fade(animator);
  co_await until_black(black);
  engine::Store& store = engine::progress_store();
  // Written before the map is requested, so it finds them when it initialises. The map takes a
  // value other than 0 as unlocked.
  store.set(levelTag1, 1);
  store.set(levelTag2, 2);
  store.set(levelTag3, 3);
  store.set(levelTag4, 4);
  world().request_scene("Level-Select");
}

void ENDGAME::describe(engine::ClassBuilder<ENDGAME>& c) {
  c.field("respawnDelay", &ENDGAME::respawnDelay)
      .field("black", &ENDGAME::black)
      .field("animator", &ENDGAME::animator)
      .field("levelTag1", &ENDGAME::levelTag1)
      .field("levelTag2", &ENDGAME::levelTag2)
      .field("levelTag3", &ENDGAME::levelTag3)
      .field("levelTag4", &ENDGAME::levelTag4)
      .state("myString", &ENDGAME::myString)
      .method("AutoType", &ENDGAME::AutoType)
      .method("Auto", &ENDGAME::Auto)
      .method("Fading", &ENDGAME::Fading);
}
