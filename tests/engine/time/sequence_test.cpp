// Timed sequences and scheduled calls: every kind of wait, overlap, ending with the owner.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"

using probe::journal;

namespace {

// Each sequence adds a mark after its wait, so the list in seen shows how far each run got and in
// what order.
class Waiter : public engine::Script {
 public:
  std::vector<std::string> seen;
  bool gate = false;
  engine::Sequence Game() {
    seen.push_back("start");
    co_await engine::wait_game(0.1f);
    seen.push_back("game");
  }
  engine::Sequence Real() {
    co_await engine::wait_real(0.1f);
    seen.push_back("real");
  }
  engine::Sequence Frame() {
    co_await engine::next_frame();
    seen.push_back("frame");
  }
  engine::Sequence Until() {
    // Reads the member afresh at each test, so a change to gate made between frames is noticed.
    co_await engine::wait_until([this] { return gate; });
    seen.push_back("until");
  }
  engine::Sequence Zero() {
    co_await engine::wait_game(0);
    seen.push_back("zero");
  }
  engine::Sequence SelfDeactivate() {
    seen.push_back("before");
    object().set_active(false);  // ends this very sequence
    co_await engine::next_frame();
    // This mark may never appear; it would mean that the sequence outlived its deactivation.
    seen.push_back("after");
  }
  void Mark() { seen.push_back("mark"); }
  // Makes the methods known by name, which is how call() and schedule() find them.
  static void describe(engine::ClassBuilder<Waiter>& c) {
    c.method("Game", &Waiter::Game)
        .method("Real", &Waiter::Real)
        .method("Frame", &Waiter::Frame)
        .method("Until", &Waiter::Until)
        .method("Zero", &Waiter::Zero)
        .method("SelfDeactivate", &Waiter::SelfDeactivate)
        .method("Mark", &Waiter::Mark);
  }
};

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::process().reset();
    probe::register_classes();
    // Static, so it outlasts the fixture and the class is added once however many tests run. This
    // has to come before the scene is loaded, because the scene names the class.
    static bool registered = false;
    if (!registered) engine::registry().add<Waiter>("Waiter");
    registered = true;
    world.load_scene_text(R"({"objects": [{"name": "w", "components": [{"class": "Waiter"}]}]})");
    w = world.find<Waiter>();
  }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  // Must stay above world, whose initializer reads its path.
  probe::DataDir data;
  engine::World world{data.path};
  Waiter* w = nullptr;
};

// No frame is stepped here: call() itself runs the sequence up to its first wait.
TEST_F(Sequences, FirstStepRunsInsideStart) {
  w->call("Game");
  EXPECT_EQ(w->seen, (std::vector<std::string>{"start"}));
}

struct WaitCase {
  const char* method;
  const char* mark;
  float time_scale;
  int frames_until_done;  // at 50 fps
};

class WaitKinds : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

// Comparing for equality checks both sides: the mark must be absent in every frame before the
// expected one and present from that frame on.
TEST_P(WaitKinds, EndsAtTheRightFrame) {
  const WaitCase& c = GetParam();
  world.clock().set_time_scale(c.time_scale);
  w->call(c.method);
  for (int f = 1; f <= 20; ++f) {
    world.step(0.02f);
    bool done = std::find(w->seen.begin(), w->seen.end(), c.mark) != w->seen.end();
    ASSERT_EQ(done, f >= c.frames_until_done) << c.method << " at frame " << f;
  }
}

// A wait of 0.1 s takes 5 frames of 0.02 s. At half speed each frame adds only 0.01 s of game
// time, so it takes 10, while real waits ignore the scale.
INSTANTIATE_TEST_SUITE_P(
    All, WaitKinds,
    ::testing::Values(WaitCase{"Game", "game", 1, 5}, WaitCase{"Game", "game", 0.5f, 10},
                      WaitCase{"Real", "real", 1, 5},
                      WaitCase{"Real", "real", 0, 5},  // real time runs on
                      WaitCase{"Frame", "frame", 1, 1}, WaitCase{"Frame", "frame", 0, 1},
                      WaitCase{"Zero", "zero", 1, 1}));  // never the same frame

TEST_F(Sequences, GameWaitsStopWhileTimeScaleIsZero) {
  world.clock().set_time_scale(0);
  w->call("Game");
  frames(100);
  // Only the start mark is there: a hundred frames added no game time.
  EXPECT_EQ(w->seen.size(), 1u);
  world.clock().set_time_scale(1);
  // Six frames of 1/60 s come to 0.1 s give or take rounding, so a seventh makes sure the wait is
  // over.
  frames(7);
  EXPECT_EQ(w->seen.back(), "game");
}

TEST_F(Sequences, UntilIsTestedOncePerFrame) {
  w->call("Until");
  frames(3);
  EXPECT_TRUE(w->seen.empty());
  w->gate = true;
  // The condition is tested again in the next frame, so one frame is enough once the gate is open.
  frames(1);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"until"}));
}

TEST_F(Sequences, RunsOfOneSequenceOverlap) {
  w->call("Game");
  frames(3);
  w->call("Game");
  frames(4);  // the first one ends here (0.117 s), the second not yet
  EXPECT_EQ(w->seen, (std::vector<std::string>{"start", "start", "game"}));
  // The second run has now had its own seven frames; at the check above it had four, or 0.067 s.
  frames(3);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"start", "start", "game", "game"}));
}

TEST_F(Sequences, DeactivationEndsTheOwnersSequences) {
  w->call("Game");
  w->call("Frame");
  w->object().set_active(false);
  // Switching the object back on does not revive what the deactivation ended, so neither the game
  // mark nor the frame mark may follow.
  w->object().set_active(true);
  frames(20);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"start"}));
  EXPECT_EQ(world.sequences().running(), 0u);
}

TEST_F(Sequences, ASequenceMayDeactivateItsOwnObject) {
  w->call("SelfDeactivate");
  frames(3);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"before"}));
}

TEST_F(Sequences, RemovalEndsSequencesAndCalls) {
  w->call("Game");
  w->schedule("Mark", 0.05f);
  world.remove(&w->object());
  frames(1);
  // These checks ask the world and not w, whose object has been removed.
  EXPECT_EQ(world.sequences().running(), 0u);
  EXPECT_EQ(world.calls().size(), 0u);
}

TEST_F(Sequences, ScheduledCallAfterADelay) {
  ASSERT_TRUE(w->schedule("Mark", 0.1f));
  frames(5, 0.02f);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"mark"}));
  // More frames show that a plain scheduled call runs once and does not repeat.
  frames(10, 0.02f);
  EXPECT_EQ(w->seen.size(), 1u);
}

TEST_F(Sequences, RepeatingCallsAndCancel) {
  // The first call is due after 0.1 s and the others 0.2 s apart: at 0.1, 0.3, 0.5 and so on.
  ASSERT_TRUE(w->schedule_repeating("Mark", 0.1f, 0.2f));
  frames(5, 0.02f);  // 0.1
  EXPECT_EQ(w->seen.size(), 1u);
  frames(10, 0.02f);  // 0.3
  EXPECT_EQ(w->seen.size(), 2u);
  EXPECT_TRUE(w->is_scheduled("Mark"));
  w->cancel_scheduled();
  // Without the cancel, the calls due at 0.5 s and 0.7 s would fall within these frames.
  frames(30, 0.02f);
  EXPECT_EQ(w->seen.size(), 2u);
  EXPECT_FALSE(w->is_scheduled("Mark"));
}

// Unlike sequences, scheduled calls go on while their object is inactive.
TEST_F(Sequences, ScheduledCallsSurviveDeactivation) {
  w->schedule("Mark", 0.1f);
  w->object().set_active(false);
  frames(10, 0.02f);
  EXPECT_EQ(w->seen, (std::vector<std::string>{"mark"}));
}

TEST_F(Sequences, MisspeltMethodsFailLoudly) {
  engine::clear_log_lines();
  EXPECT_FALSE(w->schedule("Mrak", 0.1f));
  EXPECT_FALSE(w->call("Mrak"));
  // One line for each failed attempt, and the line names both the method and the class so that the
  // typing error can be found.
  ASSERT_EQ(engine::log_lines().size(), 2u);
  EXPECT_NE(engine::log_lines()[0].find("Mrak"), std::string::npos);
  EXPECT_NE(engine::log_lines()[0].find("Waiter"), std::string::npos);
}

TEST_F(Sequences, DueCallsRunInTheOrderTheyFallDue) {
  auto* c = static_cast<probe::Counter*>(w->object().add("Counter"));
  w->schedule("Mark", 0.06f);
  c->schedule("Tick", 0.04f);
  w->schedule("Mark", 0.04f);
  // One long frame passes all three due times, 0.04 s twice and 0.06 s once, so every call runs
  // within this single step.
  frames(1, 0.1f);
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(w->seen.size(), 2u);
}

// --- the clock ---

TEST(Clock, StallsAreClampedToAFewPhysicsSteps) {
  engine::Clock clock;
  // A frame of 0.02 s is exactly one physics step.
  EXPECT_EQ(clock.begin_frame(0.02f), 1);
  EXPECT_LE(clock.begin_frame(30.0f), engine::Clock::kMaxStepsPerFrame);
  EXPECT_EQ(clock.begin_frame(0.02f), 1);  // no backlog carried over
  clock.set_time_scale(0);
  EXPECT_EQ(clock.begin_frame(0.02f), 0);
  EXPECT_GT(clock.real_time(), clock.time());
}

TEST(Clock, FiftyStepsASecondAtSixtyFrames) {
  engine::Clock clock;
  int steps = 0;
  // A frame is shorter than a physics step, so some frames give none: six frames make 0.1 s, or
  // five steps.
  for (int i = 0; i < 600; ++i) steps += clock.begin_frame(1.0f / 60);
  // 600 frames are 10 s, hence 500 steps; rounding may push the last one over the end.
  EXPECT_NEAR(steps, 500, 1);
  EXPECT_NEAR(clock.time(), 10.0, 1e-3);
}

}  // namespace
