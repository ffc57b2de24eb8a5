// The headless dump: what each object entry holds, and numbers written the same every run.

#include "engine/app/dump.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "support/test_world.h"

namespace {

// Loads a world from scene text, steps it, and compares the JSON it dumps with what the scene and
// the script's own values should give. DumpProbe stands in the scene twice, on a root and on its
// child, and its describe() names the members that appear under "fields". The expected JSON there
// is compared whole, so a member registered in describe() needs an entry in it too. The last test
// calls the rounding directly, with no world.
struct DumpProbe : engine::Script {
  int32_t hits = 3;
  float speed = 0.1f;
  bool grounded = true;
  std::string label = "probe";
  engine::Vec2 offset{1, 2};
  engine::Vec3 start{1, 2, 3};
  engine::Color tint{1, 0, 0, 0.5f};
  engine::LayerMask mask{6};
  std::vector<int32_t> list{1, 2};
  std::vector<bool> flags{true, false};
  engine::ObjectRef target;
  engine::Ref<DumpProbe> other;
  engine::TemplateRef made;
  engine::SoundClip clip;
  // Registered as a function returning a reference, not as a member, so both probes share one
  // value. It starts at 9 on the first call and would keep a change for the rest of the process.
  static int32_t& shared() {
    static int32_t value = 9;
    return value;
  }
  static void describe(engine::ClassBuilder<DumpProbe>& c) {
    c.field("hits", &DumpProbe::hits)
        .field("speed", &DumpProbe::speed)
        .state("grounded", &DumpProbe::grounded)
        .field("label", &DumpProbe::label)
        .field("offset", &DumpProbe::offset)
        .state("start", &DumpProbe::start)
        .field("tint", &DumpProbe::tint)
        .field("mask", &DumpProbe::mask)
        .field("list", &DumpProbe::list)
        .field("flags", &DumpProbe::flags)
        .field("target", &DumpProbe::target)
        .state("other", &DumpProbe::other)
        .field("made", &DumpProbe::made)
        .field("clip", &DumpProbe::clip)
        .class_wide("shared", &DumpProbe::shared);
  }
  // The scene leaves hits at its initial 3, so the test's two steps bring the root's probe to 5.
  void on_frame() override { hits += 1; }
};

void register_dump_classes(engine::Registry& r) {
  r.add<DumpProbe>("DumpProbe");
}

class Dump : public ::testing::Test {
 protected:
  test::TestWorld t{test::register_once<&register_dump_classes>};
};

TEST_F(Dump, ObjectsWithTransformParentAndEveryField) {
  t.load(R"({"objects": [
    {"name": "root", "tag": "Player", "layer": 11, "position": [1, 2], "rotation": 90,
     "scale": [-1, 2],
     "components": [{"class": "DumpProbe", "label": "me", "target": "root/kid",
                     "flags": [false, true, true], "other": "root/kid"}],
     "children": [{"name": "kid", "position": [1, 0], "scale": [3, 3], "active": false,
                   "components": [{"class": "DumpProbe", "enabled": false}]}]}
  ]})");
  t.step(2);
  t.store().set("Lives", 3);
  engine::log_line("a line of the run");
  nlohmann::json d = t.dump([](nlohmann::json& c) { c["ammo"] = 5; });

  EXPECT_EQ(d["frame"], 2);
  EXPECT_EQ(d["scene"], "fixture");
  EXPECT_EQ(d["counters"], nlohmann::json({{"ammo", 5}}));
  EXPECT_EQ(d["store"], nlohmann::json({{"Lives", 3}}));
  EXPECT_EQ(d["log"].back(), "a line of the run");
  // A child gets its own entry in the same flat array, after its parent here: index 0 is the root,
  // 1 the kid.
  ASSERT_EQ(d["objects"].size(), 2u);

  const nlohmann::json& root = d["objects"][0];
  EXPECT_EQ(root["name"], "root");
  EXPECT_EQ(root["tag"], "Player");
  EXPECT_EQ(root["layer"], 11);
  EXPECT_EQ(root["parent"], nullptr);
  EXPECT_EQ(root["rotation"], 90.0);
  // The scene gives two numbers; the dump writes three, with z as 1.
  EXPECT_EQ(root["scale"], nlohmann::json({-1.0, 2.0, 1.0}));
  ASSERT_EQ(root["scripts"].size(), 1u);
  EXPECT_EQ(root["scripts"][0]["class"], "DumpProbe");
  EXPECT_EQ(root["scripts"][0]["enabled"], true);
  // Every field, settings and state alike, in the form a scene file would give it.
  EXPECT_EQ(root["scripts"][0]["fields"], nlohmann::json::parse(R"({
    "hits": 5, "speed": 0.1, "grounded": true, "label": "me", "offset": [1.0, 2.0],
    "start": [1.0, 2.0, 3.0], "tint": [1.0, 0.0, 0.0, 0.5], "mask": 6, "list": [1, 2],
    "flags": [false, true, true], "target": "root/kid", "other": "root/kid", "made": null,
    "clip": "", "shared": 9})"));

  // The kid's local (1, 0) scaled by the root's (-1, 2) is (-1, 0); turned 90 degrees it is (0,
  // -1); moved by (1, 2) it is (1, 1).
  const nlohmann::json& kid = d["objects"][1];
  EXPECT_EQ(kid["parent"], "root");
  EXPECT_EQ(kid["active"], false);
  EXPECT_EQ(kid["scripts"][0]["enabled"], false);
  // World position (the parent turned a quarter and mirrored), local scale.
  EXPECT_EQ(kid["position"], nlohmann::json({1.0, 1.0, 0.0}));
  EXPECT_EQ(kid["scale"], nlohmann::json({3.0, 3.0, 1.0}));
}

TEST(DumpNumbers, RoundedToSixDigitsWithoutNegativeZero) {
  nlohmann::json j = {{"a", 0.1f},
                      {"b", -0.0},
                      {"c", {1.0 / 3.0, 123456789.0, 1e-9}},
                      {"d", std::nan("")},
                      {"e", 7}};
  engine::round_floats(j);
  // Six significant digits, not six decimals: 123456789 becomes 123457000. Without rounding, 0.1f
  // widened to double would print as 0.10000000149. The integer 7 stays an integer, and NaN prints
  // as null because JSON has no NaN.
  EXPECT_EQ(j.dump(), R"({"a":0.1,"b":0.0,"c":[0.333333,123457000.0,1e-09],"d":null,"e":7})");
}

}  // namespace
