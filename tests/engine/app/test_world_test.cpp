// The test world that every game test drives: inputs reach scripts on the frame they are meant
// for, and lookups fail loudly.

#include "support/test_world.h"

#include <gtest/gtest.h>

namespace {

// Notes, each frame, what it read from the input.
struct InputProbe : engine::Script {
  // One entry a frame, so the index is the number of steps taken before it.
  std::vector<std::string> seen;
  void on_frame() override {
    const engine::Input& in = world().input();
    std::string s;
    if (in.pressed("Jump")) s += "pressed ";
    if (in.held("Jump")) s += "held ";
    if (in.released("Jump")) s += "released ";
    // to_string writes six decimals, hence "1.000000" in the expected lines.
    s += std::to_string(in.axis("Horizontal"));
    seen.push_back(s);
  }
};

void register_probe(engine::Registry& r) {
  r.add<InputProbe>("InputProbe");
}

class TestWorldInput : public ::testing::Test {
 protected:
  void SetUp() override {
    t.load(R"({"objects": [{"name": "p", "components": [{"class": "InputProbe"}]}]})");
  }
  InputProbe& probe() { return t.component<InputProbe>("p"); }
  test::TestWorld t{test::register_once<&register_probe>};
};

TEST_F(TestWorldInput, PressLastsOneFrameAndAxesHold) {
  // press() covers two frames: the first reads pressed and held together, the second released. The
  // axis keeps its value until it is set again, so the third frame still reads 1.
  t.press("Jump");
  t.set_axis("Horizontal", 1);
  t.step(3);
  EXPECT_EQ(probe().seen,
            (std::vector<std::string>{"pressed held 1.000000", "released 1.000000", "1.000000"}));
}

TEST_F(TestWorldInput, HoldUntilReleased) {
  // Unlike press(), hold() stays down until release(), and pressed is still true on the first
  // frame alone.
  t.hold("Jump");
  t.step(2);
  t.release("Jump");
  t.step(1);
  EXPECT_EQ(probe().seen, (std::vector<std::string>{"pressed held 0.000000", "held 0.000000",
                                                    "released 0.000000"}));
}

TEST_F(TestWorldInput, StepsAdvanceRealTimeAtSixtyFrames) {
  // Half a second at 60 frames a second is 30 steps; the tolerance takes up the rounding of adding
  // 1/60.
  t.step_seconds(0.5f);
  EXPECT_EQ(t.frame(), 30u);
  EXPECT_NEAR(t.real_time(), 0.5, 1e-4);
}

TEST_F(TestWorldInput, MissingObjectsFailWithTheirName) {
  // find() returns null for a missing object, while object() throws with the name in its message.
  EXPECT_EQ(t.find("nobody"), nullptr);
  try {
    t.object("nobody");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no active object named \"nobody\"");
  }
}

}  // namespace
