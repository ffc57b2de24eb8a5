// The headless dump: what each object entry holds, and numbers written the same every run.

#include "engine/app/dump.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/log.h"
#include "support/test_world.h"

namespace {

// Holds plain fields (numbers, a bool, a string) beside a vector, a list and an object reference,
// so the dump has something to leave out as well as something to write.
struct DumpProbe : engine::Script {
  int32_t hits = 3;
  float speed = 0.1f;
  bool grounded = true;
  std::string label = "probe";
  engine::Vec2 offset{1, 2};
  std::vector<int32_t> list{1, 2};
  engine::ObjectRef target;
  static void describe(engine::ClassBuilder<DumpProbe>& c) {
    c.field("hits", &DumpProbe::hits)
        .field("speed", &DumpProbe::speed)
        .field("grounded", &DumpProbe::grounded)
        .field("label", &DumpProbe::label)
        .field("offset", &DumpProbe::offset)
        .field("list", &DumpProbe::list)
        .field("target", &DumpProbe::target);
  }
  // Changes a field while running: from 3, two steps give the 5 expected below, which shows that
  // the dump reads the live script and not the scene text.
  void on_frame() override { hits += 1; }
};

void register_dump_classes(engine::Registry& r) {
  r.add<DumpProbe>("DumpProbe");
}

class Dump : public ::testing::Test {
 protected:
  test::TestWorld t{test::register_once<&register_dump_classes>};
};

TEST_F(Dump, ObjectsWithTransformParentAndPlainFields) {
  t.load(R"({"objects": [
    {"name": "root", "tag": "Player", "layer": 11, "position": [1, 2], "rotation": 90,
     "scale": [-1, 2],
     "components": [{"class": "DumpProbe", "label": "me", "target": "root/kid"}],
     "children": [{"name": "kid", "position": [1, 0], "scale": [3, 3], "active": false}]}
  ]})");
  t.step(2);
  t.store().set("Lives", 3);
  engine::log_line("a line of the run");
  // The callback fills the dump's "counters" object, which must then hold exactly what was put
  // there.
  nlohmann::json d = t.dump([](nlohmann::json& c) { c["ammo"] = 5; });

  EXPECT_EQ(d["frame"], 2);
  EXPECT_EQ(d["scene"], "fixture");
  EXPECT_EQ(d["counters"], nlohmann::json({{"ammo", 5}}));
  EXPECT_EQ(d["store"], nlohmann::json({{"Lives", 3}}));
  // Just the newest line is compared, so lines logged earlier do no harm.
  EXPECT_EQ(d["log"].back(), "a line of the run");
  ASSERT_EQ(d["objects"].size(), 2u);

  const nlohmann::json& root = d["objects"][0];
  EXPECT_EQ(root["name"], "root");
  EXPECT_EQ(root["tag"], "Player");
  EXPECT_EQ(root["layer"], 11);
  EXPECT_EQ(root["parent"], nullptr);
  EXPECT_EQ(root["rotation"], 90.0);
  // The scene gives x and y; the dump has three components, with z filled in as 1.
  EXPECT_EQ(root["scale"], nlohmann::json({-1.0, 2.0, 1.0}));
  ASSERT_EQ(root["scripts"].size(), 1u);
  EXPECT_EQ(root["scripts"][0]["class"], "DumpProbe");
  // Plain fields only: no vectors, lists or references.
  EXPECT_EQ(root["scripts"][0]["fields"],
            nlohmann::json({{"hits", 5}, {"speed", 0.1}, {"grounded", true}, {"label", "me"}}));

  // Objects are one flat list that names parents. The kid's place is worked out through the root:
  // local (1, 0) scaled by (-1, 2) is (-1, 0), turned 90 degrees is (0, -1), and moved by (1, 2)
  // is (1, 1).
  const nlohmann::json& kid = d["objects"][1];
  EXPECT_EQ(kid["parent"], "root");
  EXPECT_EQ(kid["active"], false);
  // World position (the parent turned a quarter and mirrored), local scale.
  EXPECT_EQ(kid["position"], nlohmann::json({1.0, 1.0, 0.0}));
  EXPECT_EQ(kid["scale"], nlohmann::json({3.0, 3.0, 1.0}));
}

TEST(DumpNumbers, RoundedToSixDigitsWithoutNegativeZero) {
  // The six digits are significant digits, not decimals: 123456789 becomes 123457000 while 1e-9
  // survives. 0.1f widened to double is slightly above 0.1 and comes back as 0.1. The integer 7
  // must stay an integer, without ".0".
  nlohmann::json j = {{"a", 0.1f},
                      {"b", -0.0},
                      {"c", {1.0 / 3.0, 123456789.0, 1e-9}},
                      {"d", std::nan("")},
                      {"e", 7}};
  engine::round_floats(j);
  // Compares text, because -0.0 and 0.0 are equal as numbers and would pass unnoticed.
  EXPECT_EQ(j.dump(), R"({"a":0.1,"b":0.0,"c":[0.333333,123457000.0,1e-09],"d":null,"e":7})");
}

}  // namespace
