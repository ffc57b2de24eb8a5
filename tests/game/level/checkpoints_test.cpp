// Checkpoints: which one is lit, where the respawn point goes, the log line, the flag's
// animation and the sound's half-second mute lag. The character is moved into the zones by
// the physics, so the contacts are the engine's own.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "game/level/checkpoints.h"
#include "game/level/level_manager.h"
#include "game/level/reduced_level_manager.h"
#include "game/level_fixture.h"

namespace {

using fixture::log_count;

// A floating body named "player" that tests teleport between zones; checkpoints A at x = 10
// and B at x = 20; the level manager's first respawn point is "start".
std::string checkpoint_scene(const std::string& manager, const std::string& checkpoint_class) {
  std::string cps;
  for (auto [name, x] : {std::pair{"A", "10"}, std::pair{"B", "20"}})
    cps += std::string(R"({"name": ")") + name + R"(", "position": [)" + x + R"(, 1],
      "components": [{"class": "BoxCollider", "size": [1, 2], "isTrigger": true},
                     {"class": "SoundSource", "clip": "checkpoint"},
                     {"class": ")" +
           checkpoint_class + R"(", "Green": ")" + name + "/" + name + R"(flag"}],
      "children": [{"name": ")" +
           name + R"(flag", "components": [
        {"class": "SpriteRenderer", "sprite": "level/checkpoint_down"},
        {"class": "Animator", "controller": "checkpoint_flag"}]}]},)";
  return R"({"objects": [)" + cps + R"(
    {"name": "start", "position": [-4, 1]},
    {"name": "player", "tag": "Player", "layer": 11, "position": [0, 1], "components": [
      {"class": "Body", "gravityScale": 0}, {"class": "BoxCollider", "size": [0.6, 1.4]}]},
    {"name": "level", "components": [{"class": ")" +
         manager + R"(", "chekpoint": "start"}]}
  ]})";
}

void touch(test::GameWorld& t, float x) {
  t.object("player").set_position({x, 1, 0});
  t.step(3);
}

bool animating(test::GameWorld& t, const char* checkpoint) {
  return t.component<engine::Animator>(std::string(checkpoint) + "flag").enabled();
}

engine::Object* respawn_point(test::GameWorld& t) {
  return t.world().find<LevelManager>()->chekpoint.get();
}

TEST(ChekPoint, TouchingAThenBThenALeavesAOnlyLitAndTheRespawnPointThere) {
  test::GameWorld t;
  t.load(checkpoint_scene("LevelManager", "ChekPoint"));
  t.step();
  EXPECT_FALSE(animating(t, "A"));
  EXPECT_FALSE(animating(t, "B"));

  touch(t, 10);
  touch(t, 0);
  touch(t, 20);
  EXPECT_EQ(respawn_point(t), t.find("B"));
  EXPECT_TRUE(animating(t, "B"));
  EXPECT_FALSE(animating(t, "A"));
  touch(t, 0);
  touch(t, 10);

  EXPECT_EQ(respawn_point(t), t.find("A"));
  EXPECT_TRUE(animating(t, "A"));
  EXPECT_FALSE(animating(t, "B"));
  EXPECT_TRUE(t.component<ChekPoint>("A").active);
  EXPECT_FALSE(t.component<ChekPoint>("B").active);
  EXPECT_EQ(t.plays_of("checkpoint"), 3);  // A twice, B once
  EXPECT_EQ(log_count("Activated Chekpoint (10.0, 1.0, 0.0)"), 2u);
  EXPECT_EQ(log_count("Activated Chekpoint (20.0, 1.0, 0.0)"), 1u);
}

// What the dump says of a checkpoint: its active field and whether its flag animates.
std::pair<bool, bool> dumped(const nlohmann::json& dump, const std::string& checkpoint) {
  bool active = false, flag = false;
  for (const nlohmann::json& o : dump["objects"])
    for (const nlohmann::json& c : o["scripts"]) {
      if (o["name"] == checkpoint && c["class"] == "ChekPoint") active = c["fields"]["active"];
      if (o["name"] == checkpoint + "flag" && c["class"] == "Animator") flag = c["enabled"];
    }
  return {active, flag};
}

TEST(ChekPoint, TheDumpShowsActiveAndAnAnimatedFlagOnTheLitCheckpointOnly) {
  test::GameWorld t;
  t.load(checkpoint_scene("LevelManager", "ChekPoint"));
  t.step();
  EXPECT_EQ(dumped(t.dump(), "A"), std::pair(false, false));
  EXPECT_EQ(dumped(t.dump(), "B"), std::pair(false, false));
  touch(t, 10);
  EXPECT_EQ(dumped(t.dump(), "A"), std::pair(true, true));
  EXPECT_EQ(dumped(t.dump(), "B"), std::pair(false, false));
  touch(t, 0);
  touch(t, 20);
  EXPECT_EQ(dumped(t.dump(), "A"), std::pair(false, false));
  EXPECT_EQ(dumped(t.dump(), "B"), std::pair(true, true));
}

TEST(ChekPoint, OnlyTheCharacterLightsIt) {
  test::GameWorld t;
  t.load(checkpoint_scene("LevelManager", "ChekPoint"));
  t.step();
  t.object("player").set_tag("Untagged");
  touch(t, 10);
  EXPECT_EQ(respawn_point(t), t.find("start"));
  EXPECT_FALSE(animating(t, "A"));
  EXPECT_EQ(t.plays_of("checkpoint"), 0);
}

TEST(ChekPoint, TheSoundIsMutedHalfASecondAfterLightingAndUnmutedHalfASecondAfterLosingIt) {
  test::GameWorld t;
  t.load(checkpoint_scene("LevelManager", "ChekPoint"));
  t.step(40);  // unlit for a while: Stop sequences keep it unmuted
  auto& a = t.component<engine::SoundSource>("A");
  touch(t, 10);  // lit within these frames
  EXPECT_FALSE(a.mute);
  t.step_seconds(0.4f);
  EXPECT_FALSE(a.mute);
  t.step_seconds(0.2f);
  EXPECT_TRUE(a.mute);

  touch(t, 20);  // B takes over; A stays muted for half a second more
  t.step_seconds(0.4f);
  EXPECT_TRUE(a.mute);
  t.step_seconds(0.2f);
  EXPECT_FALSE(a.mute);
}

TEST(ChekPoint, RespawningLeavesTheLitCheckpointAsItWas) {
  test::GameWorld t;
  t.load(checkpoint_scene("LevelManager", "ChekPoint"));
  t.step();
  touch(t, 20);
  t.world().find<LevelManager>()->RespawnPlayer();
  t.step_seconds(0.5f);
  EXPECT_TRUE(animating(t, "B"));
  EXPECT_FALSE(animating(t, "A"));
  EXPECT_EQ(respawn_point(t), t.find("B"));
}

TEST(chekPoint2, FlagsItLitStayLitAndTheLastTouchedIsTheRespawnPoint) {
  test::GameWorld t;
  t.load(checkpoint_scene("LevelManagers2", "chekPoint2"));
  t.step();
  touch(t, 10);
  touch(t, 0);
  touch(t, 20);
  EXPECT_EQ(t.world().find<ReducedLevelManager>()->chekpoint.get(), t.find("B"));
  EXPECT_TRUE(animating(t, "A"));
  EXPECT_TRUE(animating(t, "B"));
  EXPECT_EQ(log_count("Activated Chekpoint (20.0, 1.0, 0.0)"), 1u);
  EXPECT_EQ(t.plays_of("checkpoint"), 0);  // chekPoint2 plays nothing
}

}  // namespace
