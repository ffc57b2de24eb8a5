// How a button's press meets the physics steps: every step of the frame in which it went down
// sees it, and a press in a frame without a step is kept for the next step (but not while game
// time stands still, and not once something has used it).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/process.h"
#include "engine/input/input.h"
#include "engine/probe/probe_scripts.h"

using probe::journal;

namespace {

struct Frame {
  float real_delta;  // 0.02 s of game time is one physics step
  bool down;         // the button is down in this frame
  float time_scale = 1;
};

struct Case {
  const char* what;
  bool consume;  // the frame moment uses the press
  std::vector<Frame> frames;
  std::vector<std::vector<std::string>> seen;  // per frame: "step" per step, "frame"
};

class PressesAndSteps : public testing::TestWithParam<Case> {};

TEST_P(PressesAndSteps, APressReachesThePhysicsSteps) {
  const Case& c = GetParam();
  engine::process().reset();
  probe::register_classes();
  probe::DataDir data;
  engine::World world(data.path);
  world.load_scene_text(R"({"objects": [{"name": "w", "components": [
    {"class": "Fire2Watch", "consume": )" +
                        std::string(c.consume ? "true" : "false") + "}]}]}");
  for (size_t i = 0; i < c.frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    const Frame& f = c.frames[i];
    journal().clear();
    world.clock().set_time_scale(f.time_scale);
    world.input().set_button(engine::InputSource::Timeline, "Fire2", f.down);
    world.step(f.real_delta);
    EXPECT_EQ(journal(), c.seen[i]);
  }
}

using S = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Input, PressesAndSteps,
    testing::Values(Case{"InEveryStepOfItsFrameOnly",
                         false,
                         {{0.04f, true}, {0.02f, false}},
                         {S{"step", "step", "frame"}, S{}}},
                    Case{"HeldOnItIsNoNewPress",
                         false,
                         {{0.02f, true}, {0.02f, true}, {0.01f, true}, {0.01f, true}},
                         {S{"step", "frame"}, S{}, S{}, S{}}},
                    Case{"FromAFrameWithoutAStepInTheNextStep",
                         false,
                         {{0.01f, true}, {0.01f, false}, {0.02f, false}},
                         {S{"frame"}, S{"step"}, S{}}},
                    Case{"ThroughSeveralFramesWithoutAStep",
                         false,
                         {{0.005f, true}, {0.005f, false}, {0.01f, false}, {0.02f, false}},
                         {S{"frame"}, S{}, S{"step"}, S{}}},
                    Case{"NotWhileTimeStandsStill",
                         false,
                         {{0.02f, true, 0}, {0.02f, false}},
                         {S{"frame"}, S{}}},
                    Case{"NotOnceUsed", true, {{0.01f, true}, {0.01f, false}}, {S{"frame"}, S{}}}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

}  // namespace
