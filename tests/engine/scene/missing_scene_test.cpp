// A scene asked for that cannot be had: the world goes to the list's "whenMissing" scene and
// says which one was missing, or stays where it was when the list names none; the log keeps
// the reason either way.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"

namespace {

// Asks a running world for scenes it cannot load and checks where it ends up, what it reports as
// missing and what it logs. Tests first call write_data(), which chooses the list's fallback and
// starts a new world in "level", then make a request and step, because a requested switch happens
// only at the end of a frame. The log is shared by the whole process and is searched by parts of
// lines.
bool logged(const std::string& part) {
  for (const std::string& l : engine::log_lines())
    if (l.find(part) != std::string::npos) return true;
  return false;
}

class MissingScene : public ::testing::Test {
 protected:
  // Called by the tests, not from a SetUp(), since each needs its own fallback. It may be called
  // repeatedly: the world is replaced, and the log is cleared so that a later search finds only
  // lines from the current round.
  void write_data(const std::string& when_missing) {
    engine::process().reset();
    engine::clear_log_lines();
    probe::register_classes();
    // An empty argument leaves the key out altogether; "map" adds it after the list of scenes.
    const std::string extra =
        when_missing.empty() ? "" : R"(, "whenMissing": ")" + when_missing + "\"";
    data.write("scenes/scene_list.json",
               R"({"scenes": ["title", "map", "level", "broken"])" + extra + "}");
    data.write("scenes/title.json", R"({"objects": [{"name": "t"}]})");
    data.write("scenes/map.json", R"({"objects": [{"name": "m"}]})");
    data.write("scenes/level.json", R"({"objects": [{"name": "l"}]})");
    // Valid JSON in a listed scene, but its class is not registered, so the request is accepted
    // and the failure comes only on loading.
    data.write("scenes/broken.json", R"({"objects": [{"name": "b", "components": [
      {"class": "NoSuchClass"}]}]})");
    world = std::make_unique<engine::World>(data.path);
    world->load_scene_now("level");
  }
  // Comes before the world so that it is destroyed after it.
  probe::DataDir data;
  std::unique_ptr<engine::World> world;
};

struct Ask {
  const char* what;
  std::function<void(engine::World&)> ask;
  const char* missing;  // as the scene gone to tells it
  const char* log;      // part of the log line
};

TEST_F(MissingScene, EveryKindOfRequestThatCannotBeMetGoesToTheListsScene) {
  // What is reported follows how the scene was asked for: a name comes back as it was given, an
  // index as "scene 12". Index 12 is past the four listed scenes.
  const Ask asks[] = {
      {"a name not in the list", [](engine::World& w) { w.request_scene("level_9"); }, "level_9",
       "scene \"level_9\" is not in the scene list; going to \"map\""},
      {"a build index past the list", [](engine::World& w) { w.request_scene(12); }, "scene 12",
       "no scene with build index 12; going to \"map\""},
      {"a listed scene whose file fails", [](engine::World& w) { w.request_scene("broken"); },
       "broken", "scene not loaded: "},
      {"a background load of a missing name",
       [](engine::World& w) { EXPECT_EQ(w.request_scene_async("level_9"), nullptr); }, "level_9",
       "is not in the scene list"},
  };
  for (const Ask& a : asks) {
    SCOPED_TRACE(a.what);
    // A new world for each request, so that no round starts in "map" already or finds an earlier
    // log line.
    write_data("map");
    a.ask(*world);
    world->step(0.02f);
    world->step(0.02f);  // a background load switches a frame later
    EXPECT_EQ(world->scene().name, "map");
    // Taking the name also clears it, as the second call shows.
    EXPECT_EQ(world->take_missing_scene(), a.missing);
    EXPECT_EQ(world->take_missing_scene(), "") << "told once";
    EXPECT_TRUE(logged(a.log));
  }
}

TEST_F(MissingScene, WithoutAWhenMissingSceneTheCurrentSceneStays) {
  for (const char* name : {"level_9", "broken"}) {
    SCOPED_TRACE(name);
    write_data("");
    world->request_scene(name);
    world->step(0.02f);
    EXPECT_EQ(world->scene().name, "level");
    EXPECT_EQ(world->take_missing_scene(), "");
  }
  // write_data() cleared the log at the start of the last round, so this line comes from "broken",
  // the request whose file failed.
  EXPECT_TRUE(logged("scene not loaded: "));
}

TEST_F(MissingScene, TheWhenMissingSceneFailingItselfLeavesTheCurrentSceneStanding) {
  write_data("broken");
  // Here the scene asked for is also the fallback. Its failure must end the attempt and not lead
  // back to itself.
  world->request_scene("broken");
  world->step(0.02f);
  EXPECT_EQ(world->scene().name, "level");
  world->request_scene("level_9");  // goes to "broken", which fails in turn
  world->step(0.02f);
  EXPECT_EQ(world->scene().name, "level");
}

// Does without write_data(), whose list contains "map"; here the fallback is a name the list
// lacks, and loading even a proper scene fails.
TEST_F(MissingScene, AWhenMissingSceneOutsideTheListIsAnError) {
  engine::process().reset();
  data.write("scenes/scene_list.json", R"({"scenes": ["title"], "whenMissing": "map"})");
  data.write("scenes/title.json", R"({"objects": []})");
  engine::World w(data.path);
  try {
    w.load_scene_now("title");
    FAIL();
  } catch (const engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("whenMissing"), std::string::npos) << e.what();
  }
}

TEST_F(MissingScene, TheScenesEnteredAreKeptInOrderWithTheirFrames) {
  write_data("map");
  world->step(0.02f);
  world->request_scene("title");
  world->step(0.02f);
  world->request_scene("nowhere");
  world->step(0.02f);
  const auto& entered = world->scenes_entered();
  // Three entries for four names: "nowhere" was never entered, so "map" stands in its place.
  // "level" was loaded before any step and has frame 0. The first step changes no scene, so
  // "title" follows at the end of the second and "map" at the end of the third.
  ASSERT_EQ(entered.size(), 3u);
  EXPECT_EQ(entered[0].name, "level");
  EXPECT_EQ(entered[0].frame, 0u);
  EXPECT_EQ(entered[1].name, "title");
  EXPECT_EQ(entered[1].frame, 2u);
  EXPECT_EQ(entered[2].name, "map");
  EXPECT_EQ(entered[2].frame, 3u);
}

}  // namespace
