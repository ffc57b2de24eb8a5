// Finding the level's services by what they do: the first active component that implements the
// interface, in the order they were made, as a lookup by class would find it.

#include <gtest/gtest.h>

#include "game/core/find_first.h"
#include "game/core/lives_counter.h"
#include "game/core/respawner.h"
#include "game/hud/life_manager.h"
#include "support/game_world.h"

namespace {

TEST(FindFirst, TakesTheFirstActiveImplementationInTheOrderMade) {
  test::GameWorld t;
  t.load(R"({"objects": [
    {"name": "off", "active": false, "components": [{"class": "LifeManager"}]},
    {"name": "parent", "active": false, "children": [
      {"name": "under", "components": [{"class": "LifeManager"}]}]},
    {"name": "first", "components": [{"class": "LifeManager"}]},
    {"name": "second", "components": [{"class": "LifeManager"}]}]})");
  LivesCounter* lives = find_first<LivesCounter>(t.world());
  ASSERT_NE(lives, nullptr);
  EXPECT_EQ(&lives->object(), &t.object("first")) << "an inactive object, or one under an inactive "
                                                     "parent, is passed over";
  EXPECT_EQ(lives, t.world().find<LifeManager>()) << "as the lookup by its class finds it";

  t.object("first").set_active(false);
  LivesCounter* next = find_first<LivesCounter>(t.world());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(&next->object(), &t.object("second"));
}

TEST(FindFirst, NoneWhenNothingImplementsIt) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "lives", "components": [{"class": "LifeManager"}]}]})");
  EXPECT_EQ(find_first<Respawner>(t.world()), nullptr);
}

}  // namespace
