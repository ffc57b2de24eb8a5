#pragma once
// A small level for the pause, settings, shop and advert tests: the sound service, the lives
// label, the score label, a character with its controller, the level music beside PauseMenu,
// the pause and settings panels and the shop with its panel, all as the game's templates build
// them.

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/scene/world.h"
#include "engine/ui/panel.h"
#include "game/core/store_keys.h"
#include "game/player/player_controller.h"
#include "game/ui/pause_menu.h"
#include "game/ui/shop.h"
#include "support/game_world.h"

namespace ui_test {

inline std::string scene(const std::string& extra = "") {
  return R"({"objects": [
    {"name": "sound", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "player", "tag": "Player", "layer": 11, "components": [
      {"class": "Body", "gravityScale": 0}, {"class": "player_move"}]},
    {"name": "lives", "components": [{"class": "Label"}, {"class": "LifeManager"}]},
    {"name": "score", "components": [{"class": "Label"}, {"class": "Score"}]},
    {"template": "PauseMenu", "override": [
      {"class": "SoundSource", "clip": "run"}]},
    {"template": "Shop"})" +
         (extra.empty() ? "" : "," + extra) + "]}";
}

// The level one frame in, from a store holding a score and lives.
class UiWorld : public test::GameWorld {
 public:
  explicit UiWorld(int score = 0, int lives = 2, const std::string& extra = "") {
    store().set(store_keys::kCurrentPlayerScore, score);
    store().set(store_keys::kPlayerCurrentLives, lives);
    load(scene(extra));
    step();
  }
  PauseMenu& pause() { return component<PauseMenu>("PauseMenu"); }
  engine::SoundSource& music() { return component<engine::SoundSource>("PauseMenu"); }
  PlayerController& controller() { return component<PlayerController>("player"); }
  Shop& the_shop() { return component<Shop>("Shop"); }
  openshop& opener() { return component<openshop>("Shop"); }
  bool shown(const char* panel) {
    engine::Object* o = find_any(panel);
    return o && o->active();
  }
  float time_scale() { return world().clock().time_scale(); }
};

}  // namespace ui_test
