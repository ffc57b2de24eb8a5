// Bad scene and template data: each kind of fault gives a clear error naming the file, the
// object path and the field, and never leaves a half-built scene behind.

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/process.h"
#include "engine/object/layer_names.h"
#include "engine/probe/probe_scripts.h"

namespace {

// Loads deliberately broken scenes into a world that already holds a good one, and checks both the
// error's text and that the good scene is untouched. Each case carries a scene and the pieces its
// message must contain; the fixture supplies the scene list, the good scene and templates that are
// faulty or nested to excess. The case's text is written as scene "bad" just before loading, so
// all cases take the same path through the list. Two separate tests at the end cover the scene
// list itself.
struct BadCase {
  const char* what;
  std::string scene;
  std::vector<std::string> message_parts;
};

// An object named name with a chain of children below it, levels objects in all; the last
// one's children are inner (JSON objects, comma-separated).
std::string deep_object(const std::string& name, int levels, const std::string& inner = "") {
  // The name goes to the outermost object only; those below are all called "n". With levels 2 the
  // result is the named object holding one "n", whose children are inner.
  std::string s = R"({"name": ")" + name + R"(", "children": [)";
  // Starts at 1 because the named object is the first level. The closing loop below must run
  // equally often, or the JSON would be malformed and the case would fail for the wrong reason.
  for (int i = 1; i < levels; ++i) s += R"({"name": "n", "children": [)";
  s += inner;
  for (int i = 1; i < levels; ++i) s += "]}";
  return s + "]}";
}

// A whole scene around such a chain, its objects called "n" from top to bottom.
std::string deep(int levels) {
  return R"({"objects": [)" + deep_object("n", levels) + "]}";
}

class LoaderErrors : public ::testing::TestWithParam<BadCase> {
 protected:
  void SetUp() override {
    engine::process().reset();
    // Gives the table of layer names an entry after the reset, so that the "Nobody" case asks for
    // a name that is not in it.
    engine::layer_names().set_name(11, "Player");
    probe::register_classes();
    // "bad" is listed although its file is not written here: the name must be found in the list
    // for the loader to get as far as the broken file.
    data.write("scenes/scene_list.json", R"({"scenes": ["good", "bad"]})");
    data.write("scenes/good.json", R"({"objects": [{"name": "keep"}]})");
    // A template that places itself, so reading it never comes to an end unless the loader notices
    // the loop.
    data.write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    data.write("templates/Broken.json", R"({"name": "Broken", "components": [{"class": "Nope"}]})");
    // The file name and the object's name differ, which the loader refuses.
    data.write("templates/Wrongname.json", R"({"name": "Other"})");
    data.write("templates/Chk.json",
               R"({"name": "Chk", "components": [{"class": "Checked", "size": 5}]})");
    // The refused value sits on a child, so the message has to give the path inside the template,
    // "Refused/part", and name the template's file instead of the scene's.
    data.write("templates/Refused.json",
               R"({"name": "Refused", "children": [{"name": "part", "components": [
                   {"class": "Checked", "size": -2}]}]})");
    // Each Double<n> places two copies of Double<n-1>: 2^(n+1) - 1 objects.
    data.write("templates/Double0.json", R"({"name": "Double0"})");
    // The sizes meet the limit of 65536 objects closely. Double15 has 65535, which is allowed;
    // Double16 would have 1 + 2 * 65535 = 131071, so placing its second Double15 fails. The case
    // asks for Double17, so the message must name the inner template where the limit was passed.
    for (int n = 1; n <= 17; ++n)
      data.write("templates/Double" + std::to_string(n) + ".json",
                 R"({"name": "Double)" + std::to_string(n) +
                     R"(", "children": [{"template": "Double)" + std::to_string(n - 1) +
                     R"("}, {"template": "Double)" + std::to_string(n - 1) + R"("}]})");
    // Chain<n> places Chain<n-1>, 70 templates read one inside the other.
    data.write("templates/Chain0.json", R"({"name": "Chain0"})");
    // Chain69 is the first template read and Chain6 the 64th. Chain5 would be one deeper than
    // allowed, which is why the expected message names Chain5.json.
    for (int n = 1; n < 70; ++n)
      data.write("templates/Chain" + std::to_string(n) + ".json",
                 R"({"name": "Chain)" + std::to_string(n) +
                     R"(", "children": [{"template": "Chain)" + std::to_string(n - 1) + R"("}]})");
    // Its 40 levels fit the limit of 64 when it stands alone. Placed below 30 more it would reach
    // 70, so the depth has to be counted across the template's edge.
    data.write("templates/Deep40.json", deep_object("Deep40", 40));
  }
  probe::DataDir data;
};

TEST_P(LoaderErrors, NamesTheFaultAndKeepsTheOldScene) {
  const BadCase& c = GetParam();
  data.write("scenes/bad.json", c.scene);
  engine::World world(data.path);
  // A scene has to be standing before the failure; in an empty world nothing could show that the
  // old one was kept.
  world.load_scene_now("good");
  try {
    world.load_scene_now("bad");
    // FAIL() returns from the test and throws nothing, so the handler below does not catch it.
    FAIL() << c.what << ": no error";
  } catch (const engine::DataError& e) {
    std::string msg = e.what();
    // Only pieces of the message are compared, so its wording may change around them, but each
    // piece has to be there.
    for (const auto& part : c.message_parts)
      EXPECT_NE(msg.find(part), std::string::npos)
          << c.what << ": \"" << part << "\" not in: " << msg;
  }
  EXPECT_EQ(world.scene().name, "good");
  // Asserted, not just expected, because the next line reads element 0. An object left over from
  // the broken scene would also show here as a second one.
  ASSERT_EQ(world.objects().size(), 1u);
  EXPECT_EQ(world.objects()[0]->name(), "keep");
}

// The opening of a scene, cut off inside a component of "a/b" right after a comma. A case using it
// must go on with a field and then close everything with "}]}]}]}": component, "b", "a" and the
// scene, with the three lists between them.
const char* kObj =
    R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"class": "Recorder", )";

// Several values lie just past an edge: 2147483648 is one more than the largest 32-bit integer,
// 9223372036854775808 one more than the largest 64-bit one, and layer 32 the first after 31. 1e300
// fits a double but not a float, so it has to be checked before it is narrowed. The 100000 open
// brackets have to be stopped by a depth limit, not by following them all the way down.
INSTANTIATE_TEST_SUITE_P(
    All, LoaderErrors,
    ::testing::Values(
        BadCase{"malformed", R"({"objects": [{"name": "a",]})", {"bad.json", "malformed JSON"}},
        BadCase{"truncated", R"({"objects": [{"name": "a")", {"bad.json", "malformed JSON"}},
        BadCase{"empty", "", {"bad.json", "malformed JSON"}},
        BadCase{"not an object", "[1, 2]", {"bad.json", "objects"}},
        BadCase{"unknown top key", R"({"objects": [], "extra": 1})", {"unknown key \"extra\""}},
        BadCase{"unknown class",
                R"({"objects": [{"name": "a", "components": [{"class": "Nope"}]}]})",
                {"bad.json", "a", "unknown class \"Nope\""}},
        BadCase{"unknown field",
                std::string(kObj) + R"("colour": 1}]}]}]})",
                {"bad.json", "a/b", "Recorder", "unknown field \"colour\""}},
        BadCase{"wrong type",
                std::string(kObj) + R"("count": "three"}]}]}]})",
                {"a/b", "Recorder.count", "expected a 32-bit integer"}},
        BadCase{"int too big",
                std::string(kObj) + R"("count": 1e40}]}]}]})",
                {"Recorder.count", "1e+40"}},
        BadCase{"int 2^63",
                std::string(kObj) + R"("count": 9223372036854775808}]}]}]})",
                {"Recorder.count", "out of range"}},
        BadCase{"int 2^31",
                std::string(kObj) + R"("count": 2147483648}]}]}]})",
                {"Recorder.count", "out of range"}},
        BadCase{
            "fraction for int", std::string(kObj) + R"("count": 1.5}]}]}]})", {"Recorder.count"}},
        BadCase{"float too big",
                std::string(kObj) + R"("speed": 1e300}]}]}]})",
                {"Recorder.speed", "out of range"}},
        BadCase{"bool as number",
                std::string(kObj) + R"("flag": 1}]}]}]})",
                {"Recorder.flag", "true or false"}},
        BadCase{"dangling object",
                std::string(kObj) + R"("target": "a/zz"}]}]}]})",
                {"Recorder.target", "no object at \"a/zz\""}},
        BadCase{"component missing",
                std::string(kObj) + R"("peer": "a"}]}]}]})",
                {"Recorder.peer", "no component"}},
        BadCase{"list element",
                std::string(kObj) + R"("points": ["a", 5]}]}]}]})",
                {"Recorder.points[1]"}},
        BadCase{"bool list element",
                std::string(kObj) + R"("flags": [true, 1]}]}]}]})",
                {"a/b", "Recorder.flags[1]", "true or false"}},
        BadCase{"missing template",
                std::string(kObj) + R"("spawn": "Ghost"}]}]}]})",
                {"Recorder.spawn", "Ghost", "no such template"}},
        BadCase{"template path",
                std::string(kObj) + R"("spawn": "../good"}]}]}]})",
                {"bad template name"}},
        BadCase{"broken template",
                R"({"objects": [{"template": "Broken"}]})",
                {"Broken.json", "unknown class \"Nope\""}},
        BadCase{"template misnamed",
                R"({"objects": [{"template": "Wrongname"}]})",
                {"Wrongname.json", "named"}},
        BadCase{"template loop", R"({"objects": [{"template": "Loop"}]})", {"Loop"}},
        BadCase{"class's own check",
                R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [
                    {"class": "Checked", "size": -1}]}]}]})",
                {"bad.json: a/b: Checked.size: must not be negative"}},
        BadCase{"class's own check in a template",
                R"({"objects": [{"template": "Refused"}]})",
                {"Refused.json: Refused/part: Checked.size: must not be negative"}},
        BadCase{
            "layer range", R"({"objects": [{"name": "a", "layer": 32}]})", {"a: layer", "0-31"}},
        BadCase{"layer name",
                R"({"objects": [{"name": "a", "layer": "Nobody"}]})",
                {"unknown layer name"}},
        BadCase{"unknown object key",
                R"({"objects": [{"name": "a", "colour": 2}]})",
                {"a", "unknown key"}},
        BadCase{"nameless", R"({"objects": [{"tag": "x"}]})", {"without a \"name\""}},
        BadCase{
            "bad position", R"({"objects": [{"name": "a", "position": [1]}]})", {"a: position"}},
        BadCase{"too deep objects", deep(70), {"nested deeper"}},
        BadCase{"too deep json", std::string(100000, '['), {"nested deeper"}},
        BadCase{"too deep through a template",
                R"({"objects": [)" + deep_object("a", 30, R"({"template": "Deep40"})") + "]}",
                {"placing template \"Deep40\" here nests objects deeper than 64 levels"}},
        BadCase{"templates that double",
                R"({"objects": [{"template": "Double17"}]})",
                {"Double16.json: Double16/Double15: placing template \"Double15\" here makes "
                 "131071 objects, more than the 65536 one scene or template may build"}},
        BadCase{"templates in templates",
                R"({"objects": [{"template": "Chain69"}]})",
                {"Chain5.json: templates place or name one another more than 64 deep"}}));

TEST(SceneList, NamesAreLookedUpNeverUsedAsPaths) {
  engine::process().reset();
  probe::DataDir data;
  data.write("scenes/scene_list.json", R"({"scenes": ["good"]})");
  data.write("scenes/good.json", R"({"objects": []})");
  // The file really exists where "../secret" would lead from the scenes directory, so the throw
  // below shows that the name was refused and not that a file was missing.
  data.write("secret.json", R"({"objects": [{"name": "leak"}]})");
  engine::World world(data.path);
  EXPECT_THROW(world.load_scene_now("../secret"), engine::DataError);
  // An index is checked against the list too; with one entry, only 0 is valid.
  EXPECT_THROW(world.load_scene_now(3), engine::DataError);
  // After two refused loads the same world still loads a proper scene.
  world.load_scene_now(0);
  EXPECT_EQ(world.scene().name, "good");
}

TEST(SceneList, MalformedListIsAnError) {
  probe::DataDir data;
  // The same name twice makes the list an error, even though both entries are equal.
  data.write("scenes/scene_list.json", R"({"scenes": ["a", "a"]})");
  // Stands outside the try block: making the world must not fail on a bad list, and the error
  // belongs to the first load.
  engine::World world(data.path);
  try {
    world.load_scene_now("a");
    FAIL();
  } catch (const engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("scene_list.json"), std::string::npos);
  }
}

}  // namespace
