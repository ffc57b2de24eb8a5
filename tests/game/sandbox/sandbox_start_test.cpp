// The sandbox's bay picker: "SandboxBay" moves the character and its respawn point to a bay.

#include <gtest/gtest.h>

#include "game/sandbox/sandbox_start.h"
#include "support/game_world.h"

TEST(SandboxStart, TheStoredBayPicksTheStartAndTheRespawnPoint) {
  struct Case {
    int bay;
    float expected_x;
  };
  // Bay 0 and bays the scene lacks leave everything where the scene put it.
  for (const Case c : {Case{0, 1}, Case{1, 100}, Case{2, 200}, Case{3, 1}, Case{-1, 1}}) {
    test::GameWorld t;
    t.store().set(sandboxStart::kBayKey, c.bay);
    t.load(R"({"objects": [
        {"name": "player", "position": [1, 2]},
        {"name": "respawn", "position": [1, 2]},
        {"name": "bay0", "position": [1, 2]},
        {"name": "bay1", "position": [100, 3]},
        {"name": "bay2", "position": [200, 3]},
        {"name": "bays", "components": [{"class": "sandboxStart", "player": "player",
          "respawnPoint": "respawn", "bays": ["bay0", "bay1", "bay2"]}]}]})");
    t.step();
    EXPECT_FLOAT_EQ(t.object("player").position().x, c.expected_x) << "bay " << c.bay;
    EXPECT_FLOAT_EQ(t.object("respawn").position().x, c.expected_x) << "bay " << c.bay;
  }
}
