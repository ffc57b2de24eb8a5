#pragma once
// The test world for game tests: TestWorld with the game's classes registered, and a dump
// that carries the game's counters.
//
//   test::GameWorld t;
//   t.load(R"({"objects": [{"name": "player", "tag": "Player", "layer": 11, ...}]})");
//   t.step(10);

#include "game/game_classes.h"
#include "support/test_world.h"

namespace test {

class GameWorld : public TestWorld {
 public:
  explicit GameWorld(const std::filesystem::path& data_dir = ORBIT_ASSETS_DIR)
      : TestWorld(register_once<&register_game_classes>, data_dir) {}

  // The dump a headless run of the game writes, counters included.
  nlohmann::json dump() { return TestWorld::dump(dump_counters); }
};

}  // namespace test
