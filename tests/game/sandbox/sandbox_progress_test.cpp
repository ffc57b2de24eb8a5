// The sandbox's stand-in for a new game fills only the progress keys the store never held.

#include <gtest/gtest.h>

#include "game/core/store_keys.h"
#include "support/game_world.h"

TEST(SandboxProgress, FillsOnlyAbsentKeys) {
  struct Case {
    bool lives_saved;  // a save (or --set) holds 0 lives
    int expected_lives;
  };
  for (const Case c : {Case{false, 4}, Case{true, 0}}) {
    test::GameWorld t;
    if (c.lives_saved) t.store().set(store_keys::kPlayerCurrentLives, 0);
    t.load(R"({"objects": [{"name": "p", "components": [
        {"class": "sandboxProgress", "health": 2, "lives": 4}]}]})");
    EXPECT_EQ(t.store().get(store_keys::kPlayerCurrentHealth), 2);
    EXPECT_EQ(t.store().get(store_keys::kPlayerMaxHealth), 2);
    EXPECT_EQ(t.store().get(store_keys::kPlayerCurrentLives), c.expected_lives);
  }
}
