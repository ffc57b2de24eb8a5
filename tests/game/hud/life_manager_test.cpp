// The lives manager with game over, and the apples label and the heart row.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/counters.h"
#include "game/hud/life_manager.h"
#include "game/level/level_manager.h"
#include "game/level_fixture.h"
#include "game/player/player_health.h"

namespace {

using fixture::log_count;
using fixture::store_value;
namespace keys = store_keys;

const std::string& lives_label(test::GameWorld& t) {
  return t.component<engine::Label>("lives").text();
}

// Boss copies that game over removes, one per name, with a second of one name.
const char* kBosses = R"json(
    {"name": "BossSpider(Clone)"}, {"name": "boss(Clone)"}, {"name": "boss(Clone)"},
    {"name": "boss_0 1(Clone)"}, {"name": "bossScull(Clone)"}, {"name": "boss"},)json";

}  // namespace

TEST(LifeManager, LabelAndStoreFollowTheCount) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, 2);
  t.load(fixture::level_scene({}));
  t.step(1);
  EXPECT_EQ(lives_label(t), "x 2");
  auto& lives = t.component<LifeManager>("lives");
  lives.GiveLife();
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 3);
  lives.TakeLife();
  lives.TakeLife();
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 1);
  t.step(1);
  EXPECT_EQ(lives_label(t), "x 1");

  lives.lifeCounter = INT32_MAX;  // the most lives a store can hold
  lives.GiveLife();
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), INT32_MAX);
}

// With 0 lives left the next death is game over: the store keeps -1, the label shows 0, the
// panel shows, the player and the level manager stop, and the boss copies go 0.1 s later.
TEST(LifeManager, DeathWithNoLivesLeftIsGameOver) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, 0);
  t.load(fixture::level_scene({.objects = kBosses}));
  t.step(1);
  auto& music = t.component<engine::SoundSource>("music");
  EXPECT_TRUE(music.is_playing());
  PlayerHealth::HurtPlayer(3);
  t.step(2);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), -1);
  EXPECT_EQ(lives_label(t), "x 0");
  EXPECT_TRUE(t.find_any("gameOver")->active());
  EXPECT_FALSE(t.find_any("player")->active());
  EXPECT_FALSE(t.find_any("level")->active());
  EXPECT_FALSE(music.is_playing());
  EXPECT_EQ(t.all_named("boss(Clone)").size(), 2u) << "removed 0.1 s later, not at once";

  t.step(7);
  EXPECT_TRUE(t.all_named("BossSpider(Clone)").empty());
  EXPECT_TRUE(t.all_named("bossScull(Clone)").empty());
  EXPECT_TRUE(t.all_named("boss_0 1(Clone)").empty());
  EXPECT_TRUE(t.all_named("boss(Clone)").empty()) << "every copy, as a split king's halves";
  EXPECT_EQ(t.all_named("boss").size(), 1u);

  t.step(120);  // the respawn sequence ended with its manager
  EXPECT_FALSE(t.find_any("player")->active());
  EXPECT_TRUE(t.all_named("RespawnEffect(Clone)").empty());
  EXPECT_EQ(log_count("Player Respawn"), 1u);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), -1);

  // A life given now (an advert from the panel) counts from 0.
  t.component<LifeManager>("lives").GiveLife();
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 1);
}

TEST(LifeManager, EnteringALevelAtMinusOneShowsGameOverAtOnce) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, -1);
  t.load(fixture::level_scene({}));
  t.step(1);
  EXPECT_TRUE(t.find_any("gameOver")->active());
  EXPECT_EQ(lives_label(t), "x 0");
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), -1);
}

TEST(AmmoText, ShowsTheCountOrZero) {
  struct Case {
    int ammo;
    const char* shown;
  };
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "apples", "components": [{"class": "Label", "text": "?"},
      {"class": "AmmoText"}]}]})");
  for (const Case c : {Case{12, "12"}, Case{1, "1"}, Case{0, "0"}, Case{-3, "0"}}) {
    shared_counters().ammo = c.ammo;
    t.step(1);
    EXPECT_EQ(t.component<engine::Label>("apples").text(), c.shown) << c.ammo;
  }
}

// The row shows the health as it is now (the shared counter), not what the scene set: after a
// hit the hearts go empty one by one, and at 0 or below every one is empty.
TEST(HealtSystems, ShowsTheHealthAsFullEmptyAndHiddenSlots) {
  struct Case {
    int health, number_of_lives;
    const char* expected;  // per slot: F full, E empty, lower case hidden
  };
  const Case cases[] = {{5, 3, "FFFee"}, {1, 3, "FEEee"},  {0, 5, "EEEEE"}, {3, 3, "FFFee"},
                        {2, 0, "eeeee"}, {-2, 3, "EEEee"}, {4, 5, "FFFFE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.health) + " of " + std::to_string(c.number_of_lives));
    std::string slots, list;
    for (int i = 0; i < 5; ++i) {
      slots += R"({"name": "h)" + std::to_string(i) + R"(", "components": [{"class": "Image"}]},)";
      list += (i ? ", " : "") + std::string("\"h") + std::to_string(i) + "\"";
    }
    test::GameWorld t;
    // The scene's own figure is overruled by the counter.
    t.load(R"({"objects": [)" + slots + R"({"name": "row", "components": [{"class": "HealtSystems",
        "health": 3, "numberOfLives": )" +
           std::to_string(c.number_of_lives) + R"(, "lives": [)" + list +
           R"(], "fullLive": "heart_full", "emptyLive": "heart_empty"}]}]})");
    shared_counters().health = c.health;
    t.step(1);
    std::string shown;
    for (int i = 0; i < 5; ++i) {
      auto& img = t.component<engine::Image>("h" + std::to_string(i));
      char k = img.sprite() == "heart_full" ? 'F' : img.sprite() == "heart_empty" ? 'E' : '?';
      shown += img.enabled() ? k : static_cast<char>(k - 'A' + 'a');
    }
    EXPECT_EQ(shown, c.expected);
  }
}

// In a level, a hit empties a heart at the next frame and a respawn fills the row again.
TEST(HealtSystems, FollowsAHitAndTheRespawnInALevel) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, 2);
  t.load(fixture::level_scene({.maxPlayerHealth = 3, .objects = R"(
      {"name": "h0", "components": [{"class": "Image"}]},
      {"name": "h1", "components": [{"class": "Image"}]},
      {"name": "h2", "components": [{"class": "Image"}]},
      {"name": "row", "components": [{"class": "HealtSystems", "numberOfLives": 3,
        "lives": ["h0", "h1", "h2"], "fullLive": "heart_full", "emptyLive": "heart_empty"}]},)"}));
  auto row = [&] {
    std::string shown;
    for (const char* n : {"h0", "h1", "h2"})
      shown += t.component<engine::Image>(n).sprite() == "heart_full" ? 'F' : 'E';
    return shown;
  };
  t.step(1);
  EXPECT_EQ(row(), "FFF");
  PlayerHealth::HurtPlayer(2);
  t.step(1);
  EXPECT_EQ(row(), "FEE");
  PlayerHealth::HurtPlayer(1);
  t.step(1);
  EXPECT_EQ(row(), "EEE");
  t.step_seconds(2);  // the respawn restores the stored maximum
  EXPECT_EQ(row(), "FFF");
}
