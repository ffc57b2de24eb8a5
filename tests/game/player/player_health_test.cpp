// Player health: damage, death, the clamp, the bar, the knockback contract and the hurting
// zones.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/object.h"
#include "engine/ui/slider.h"
#include "game/level_fixture.h"
#include "game/player/hurt_zones.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

namespace {

using fixture::log_count;
using fixture::store_value;
namespace keys = store_keys;

engine::Object& player(test::GameWorld& t) {
  return *t.find_any("player");
}

}  // namespace

TEST(PlayerHealth, HurtPlayerLowersAndStoresTheCounter) {
  struct Case {
    int start, damage, expected;
  };
  const Case cases[] = {{5, 2, 3},
                        {5, 0, 5},
                        {2, 7, -5},
                        {3, -2, 5},
                        // Past the 32-bit range the counter stops at its end: a huge heal
                        // never wraps into a death, nor a huge hit into full health.
                        {5, INT32_MIN, INT32_MAX},
                        {-5, INT32_MAX, INT32_MIN},
                        {INT32_MIN, 1, INT32_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " - " + std::to_string(c.damage));
    test::GameWorld t;
    PlayerHealth::playerHealth() = c.start;
    PlayerHealth::HurtPlayer(c.damage);  // needs no instance, nor a scene
    EXPECT_EQ(PlayerHealth::playerHealth(), c.expected);
    EXPECT_EQ(store_value(t, keys::kPlayerCurrentHealth), c.expected);
  }
}

// Two hits in one frame that take the counter to -3: one death, 0 shown at once, one life.
TEST(PlayerHealth, TwoHitsInOneFrameGiveOneDeath) {
  test::GameWorld t;
  fixture::set_progress(t, 1, 3, 2);
  t.load(fixture::level_scene({}));
  t.step(1);
  PlayerHealth::HurtPlayer(2);
  PlayerHealth::HurtPlayer(2);
  t.step(1);
  EXPECT_EQ(PlayerHealth::playerHealth(), 0);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentHealth), -3) << "the death's 0 is not stored";
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 1);
  EXPECT_EQ(log_count("Player Respawn"), 1u);
  EXPECT_FALSE(player(t).active());
  EXPECT_TRUE(t.component<PlayerHealth>("healthBar").isDead);
  EXPECT_EQ(t.plays_of("Dead"), 1);

  PlayerHealth::HurtPlayer(1);  // damage while dead lowers the counter, and nothing more
  t.step(20);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 1);
  EXPECT_EQ(log_count("Player Respawn"), 1u);
  t.step(60);
  EXPECT_EQ(PlayerHealth::playerHealth(), 3) << "the respawn's full health overwrites it";
  EXPECT_TRUE(player(t).active());
}

// A heal above the maximum is cut back in the next frame step; the store keeps the uncut value.
TEST(PlayerHealth, ClampIsShownButNotStored) {
  test::GameWorld t;
  fixture::set_progress(t, 4, 5, 2);
  t.load(fixture::level_scene({.maxPlayerHealth = 5}));
  t.step(1);
  EXPECT_FLOAT_EQ(t.component<engine::Slider>("healthBar").value(), 4);
  PlayerHealth::HurtPlayer(-3);
  EXPECT_EQ(PlayerHealth::playerHealth(), 7);
  t.step(1);
  EXPECT_EQ(PlayerHealth::playerHealth(), 5);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentHealth), 7);
  EXPECT_FLOAT_EQ(t.component<engine::Slider>("healthBar").value(), 5);
}

TEST(PlayerHealth, StoredHealthOfZeroKillsInTheFirstFrame) {
  test::GameWorld t;
  fixture::set_progress(t, 0, 3, 2);
  t.load(fixture::level_scene({}));
  t.step(1);
  EXPECT_EQ(log_count("Player Respawn"), 1u);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 1);
  EXPECT_FALSE(player(t).active());
}

// The knockback contract: the controller of the entering object is knocked away from the
// hurting object for its own knockbackLenght.
TEST(Knockback, PushesAwayFromTheHurtingObject) {
  struct Case {
    float player_x, hurting_x;
    bool from_right;
  };
  const Case cases[] = {{0, 2, true}, {0, -2, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.player_x) + " vs " + std::to_string(c.hurting_x));
    test::GameWorld t;
    fixture::set_progress(t, 3, 3, 2);
    t.load(fixture::level_scene({.objects = R"({"name": "spike"},)"}));
    t.step(1);
    player(t).set_position({c.player_x, 0, 0});
    t.object("spike").set_position({c.hurting_x, 0, 0});
    auto* controller = player(t).get<PlayerController>();
    controller->knockFromRight = !c.from_right;
    knock_back_player(&player(t), t.object("spike"));
    EXPECT_FLOAT_EQ(controller->knockbackCount, 0.25f);
    EXPECT_EQ(controller->knockFromRight, c.from_right);
  }
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "rock"}, {"name": "spike"}]})");
  knock_back_player(&t.object("rock"), t.object("spike"));  // no controller: nothing
  knock_back_player(nullptr, t.object("spike"));
}

// The saw and the hurting zone react to the object named "player" only; the zone also plays
// the hit sound, the saw does not. Neither knocks back.
TEST(HurtingZones, HurtOnlyTheObjectNamedPlayer) {
  struct Case {
    const char* zone_class;
    const char* entering;
    int health_after;
    size_t hit_sounds;
  };
  const Case cases[] = {{"ContactHit", "player", 1, 0},
                        {"ContactHit", "decoy", 3, 0},
                        {"EnemyHURT", "player", 1, 1},
                        {"EnemyHURT", "decoy", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone_class) + " touched by " + c.entering);
    test::GameWorld t;
    fixture::set_progress(t, 3, 3, 2);
    t.load(fixture::level_scene(
        {.objects =
             R"({"name": "zone", "components": [{"class": ")" + std::string(c.zone_class) +
             R"(", "damageToGive": 2}]}, {"name": "decoy", "tag": "Player", "layer": 11},)"}));
    t.step(1);
    engine::Component* zone = t.object("zone").components()[0].get();
    zone->on_trigger_enter(fixture::entered_by(t.object(c.entering)));
    EXPECT_EQ(PlayerHealth::playerHealth(), c.health_after);
    EXPECT_EQ(t.plays_of("hIT"), static_cast<int>(c.hit_sounds));
    EXPECT_FLOAT_EQ(player(t).get<PlayerController>()->knockbackCount, 0);
  }
}

TEST(ContactHit, TurnsAtSawSpeedDegreesPerSecond) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "saw", "components": [{"class": "ContactHit"}]},
      {"name": "fast", "components": [{"class": "ContactHit", "sawSpeed": -240}]}]})");
  t.step(30);  // 0.5 s
  EXPECT_NEAR(t.object("saw").angle(), 50, 0.01);
  EXPECT_NEAR(t.object("fast").angle(), -120, 0.01);
}
