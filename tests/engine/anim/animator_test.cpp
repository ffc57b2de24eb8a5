/*
 * Runs animators in a headless world at 60 frames a second and checks states, sprites, events and
 * animated fields after a known number of steps. Most tests share a walker with idle, run and hurt
 * states, whose fixture has already taken the step that enters idle. The frame that enters a state
 * shows it at time 0, so n further steps put its clip at n/60 s. The later tests write small
 * controllers of their own, for real time, looping events, missing methods and an animator without
 * a controller.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "anim_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace {

using anim_test::AnimWorld;
using anim_test::Pinger;
using anim_test::StateCounter;

// The idle and run clips are written inline, while hurt names a file in clips/. "Hit" works from
// any state, and hurt goes back to idle at exitTime 1, one full length of its clip.
constexpr const char* kWalker = R"({
  "parameters": {"isRunning": false, "Hit": "trigger"},
  "states": [
    {"name": "idle", "clip": {"frames": ["idle_0"], "frameRate": 1, "loop": true},
     "scripts": ["IdleCounter"]},
    {"name": "run", "clip": {"frames": ["run_0", "run_1", "run_2"], "frameRate": 10, "loop": true},
     "scripts": ["RunCounter"]},
    {"name": "hurt", "clip": "hurt"}
  ],
  "transitions": [
    {"from": "idle", "to": "run", "when": [{"bool": "isRunning", "equals": true}]},
    {"from": "run", "to": "idle", "when": [{"bool": "isRunning", "equals": false}]},
    {"from": "*", "to": "hurt", "when": [{"trigger": "Hit"}]},
    {"from": "hurt", "to": "idle", "exitTime": 1}
  ]
})";

// 0.1 s: six frames. The event falls between the second and the third frame.
constexpr const char* kHurt = R"({
  "length": 0.1,
  "tracks": [{"property": "Pinger.level",
              "keys": [{"time": 0, "value": 0}, {"time": 0.1, "value": 2}]}],
  "events": [{"time": 0.04, "method": "Ping"}]
})";

// The names in a state's "scripts" match components on the same object: the two counters are one
// C++ class registered under two names, which lets each state drive its own.
constexpr const char* kScene = R"({"objects": [
  {"name": "walker", "components": [
    {"class": "SpriteRenderer"}, {"class": "Pinger"}, {"class": "IdleCounter"},
    {"class": "RunCounter"}, {"class": "Animator", "controller": "walker"}]}
]})";

class AnimatorTest : public ::testing::Test {
 protected:
  // The files must be written before load(), since the controller, its clips and their sprites are
  // read while the scene loads.
  AnimatorTest() {
    w.write("walker.json", kWalker);
    w.write("clips/hurt.json", kHurt);
    w.write_sprites({"idle_0", "run_0", "run_1", "run_2"});
    w.load(kScene);
    w.step();  // enters the default state
  }
  engine::Animator& animator() { return w.get<engine::Animator>("walker"); }
  // Looked up again on each call, so a test sees the sprite as it is after the latest step.
  const std::string& sprite() { return w.get<engine::SpriteRenderer>("walker").sprite(); }
  StateCounter& idle() { return w.get<StateCounter>("walker", "IdleCounter"); }
  StateCounter& run() { return w.get<StateCounter>("walker", "RunCounter"); }
  AnimWorld w;
};

TEST_F(AnimatorTest, FollowsABooleanBothWays) {
  EXPECT_EQ(animator().state(), "idle");
  EXPECT_EQ(sprite(), "idle_0");
  animator().set_bool("isRunning", true);
  w.step();
  EXPECT_EQ(animator().state(), "run");
  EXPECT_EQ(sprite(), "run_0");
  // The step above entered run at time 0, so six more reach 0.1 s and index 1. Twelve more reach
  // 0.3 s, the length of three frames at ten a second, where the loop is back at index 0.
  w.step(6);  // 0.1 s at ten frames a second: the next sprite
  EXPECT_EQ(sprite(), "run_1");
  w.step(12);  // wraps round
  EXPECT_EQ(sprite(), "run_0");
  animator().set_bool("isRunning", false);
  w.step();
  EXPECT_EQ(animator().state(), "idle");
  EXPECT_EQ(sprite(), "idle_0");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
  animator().set_trigger("Hit");
  EXPECT_TRUE(animator().get_trigger("Hit"));
  w.step();
  EXPECT_EQ(animator().state(), "hurt");
  EXPECT_FALSE(animator().get_trigger("Hit"));
  // Entry was at time 0, so the sixth step reaches 6/60 = 0.1 s, the length of the clip.
  w.step(6);  // the clip's full length: back by exit time
  EXPECT_EQ(animator().state(), "idle");
  w.step(10);
  EXPECT_EQ(animator().state(), "idle");  // nothing left to fire it again
}

TEST_F(AnimatorTest, AnUnusedTriggerWaitsForATransitionThatCanUseIt) {
  animator().set_trigger("Hit");
  w.step();
  animator().set_trigger("Hit");  // the any-state transition never re-enters the current state
  // The sixth step leaves hurt by exit time and ends in idle with the trigger still set: the
  // pending trigger is not followed in that same frame. The next step fires it.
  w.step(6);
  EXPECT_EQ(animator().state(), "idle");
  EXPECT_TRUE(animator().get_trigger("Hit"));
  w.step();
  EXPECT_EQ(animator().state(), "hurt");
  EXPECT_FALSE(animator().get_trigger("Hit"));
}

TEST_F(AnimatorTest, StateScriptsRunOnEntryAndEveryFrameOfTheirStateOnly) {
  EXPECT_EQ(idle().enters, 1);
  EXPECT_EQ(idle().updates, 1);  // the frame of entry counts
  // Idle goes from 1 to 5 updates. In the frame that leaves for run it gets none, so it stays at
  // 5, and run counts its entry and two more frames, 3 in all.
  w.step(4);
  EXPECT_EQ(idle().updates, 5);
  EXPECT_EQ(run().enters, 0);

  animator().set_bool("isRunning", true);
  w.step(3);
  EXPECT_EQ(idle().updates, 5);
  EXPECT_EQ(run().enters, 1);
  EXPECT_EQ(run().updates, 3);
  EXPECT_EQ(run().last_state, "run");

  animator().set_bool("isRunning", false);
  // Coming back counts as a new entry and one update, which takes idle from 5 to 6. The two steps
  // after it is disabled must leave it at 6.
  w.step();
  EXPECT_EQ(idle().enters, 2);
  EXPECT_EQ(run().updates, 3);

  // A disabled state script is left out.
  idle().set_enabled(false);
  w.step(2);
  EXPECT_EQ(idle().updates, 6);
}

TEST_F(AnimatorTest, AnAnimationEventCallsTheMethodOnceWhenItsTimeIsPassed) {
  Pinger& p = w.get<Pinger>("walker");
  animator().set_trigger("Hit");
  w.step(3);  // entry, then 1/60 and 2/60 s into the clip
  EXPECT_EQ(p.pings, 0);
  // An event fires in the frame whose time goes past it: 2/60 = 0.033 is before 0.04, and 3/60 =
  // 0.05 is after it.
  w.step();  // 3/60 s: past 0.04
  EXPECT_EQ(p.pings, 1);
  w.step(10);
  EXPECT_EQ(p.pings, 1);
}

TEST_F(AnimatorTest, APropertyTrackMovesTheFieldAndEndsOnItsLastKey) {
  Pinger& p = w.get<Pinger>("walker");
  animator().set_trigger("Hit");
  // Entry and three frames put the clip at 0.05 s, halfway between the keys, so level is about 1.
  w.step(4);
  EXPECT_GT(p.level, 0.0f);
  EXPECT_LT(p.level, 2.0f);
  // The clip reaches 0.1 s in the same frame that leaves hurt. The last key must still be written
  // in that frame, or level would stay at the value of the frame before, short of 2.
  w.step(3);
  EXPECT_EQ(animator().state(), "idle");
  EXPECT_EQ(p.level, 2.0f);
}

TEST_F(AnimatorTest, StandsStillWhileGameTimeIsStoppedOrWhileDisabled) {
  animator().set_bool("isRunning", true);
  w.step();
  w.world().clock().set_time_scale(0);
  w.step(30);
  // Still exactly 0: run was entered at time 0 and thirty frames of stopped game time add nothing.
  EXPECT_EQ(animator().state_time(), 0.0);
  EXPECT_EQ(sprite(), "run_0");
  animator().set_bool("isRunning", false);
  w.step();
  EXPECT_EQ(animator().state(), "idle");  // transitions still follow the parameters

  w.world().clock().set_time_scale(1);
  animator().set_enabled(false);
  // Set while the animator is disabled: the value is kept but no transition follows it until the
  // animator is enabled again.
  animator().set_bool("isRunning", true);
  w.step(5);
  EXPECT_EQ(animator().state(), "idle");
  animator().set_enabled(true);
  w.step();
  EXPECT_EQ(animator().state(), "run");
}

TEST_F(AnimatorTest, UnknownParametersAreReportedOnce) {
  animator().set_bool("Running", true);
  animator().set_bool("Running", true);
  animator().set_trigger("isRunning");  // a boolean is no trigger
  EXPECT_FALSE(animator().get_bool("Running"));
  // Two calls set the unknown name and one reads it, yet there is a single line. The count starts
  // from nothing because AnimWorld clears the log when it is made.
  EXPECT_EQ(w.log_count("no boolean parameter \"Running\""), 1);
  EXPECT_EQ(w.log_count("no trigger parameter \"isRunning\""), 1);
  w.step();
  EXPECT_EQ(animator().state(), "idle");
}

TEST(Animator, RealTimeControllersRunWhileGameTimeIsStopped) {
  AnimWorld w;
  w.write("clock.json", R"({"realTime": true,
    "states": [{"name": "a", "clip": {"length": 0.5}}, {"name": "b"}],
    "transitions": [{"from": "a", "to": "b", "exitTime": 1}]})");
  w.load(
      R"({"objects": [{"name": "x", "components": [{"class": "Animator", "controller": "clock"}]}]})");
  w.world().clock().set_time_scale(0);
  w.step();
  auto& a = w.get<engine::Animator>("x");
  EXPECT_EQ(a.state(), "a");
  // The clip lasts 0.5 s, or 30 frames. Entry and 29 frames reach 0.483 s, still in "a". Two more
  // steps pass the end, so the test does not hang on how frame 30 rounds.
  w.step(29);
  EXPECT_EQ(a.state(), "a");
  w.step(2);
  EXPECT_EQ(a.state(), "b");
}

TEST(Animator, EventsOfALoopingClipFireOncePerPass) {
  AnimWorld w;
  w.write("loop.json", R"({"states": [{"name": "spin", "clip": {"loop": true, "length": 0.1,
    "events": [{"time": 0, "method": "Ping"}, {"time": 0.05, "method": "Ping"}]}}]})");
  w.load(R"({"objects": [{"name": "x", "components": [{"class": "Pinger"},
    {"class": "Animator", "controller": "loop"}]}]})");
  // The events at 0 and 0.05 each fire in all ten passes, 20 calls: the first at entry, the last
  // at 0.95 s, just before the clock stops at 0.967.
  w.step(59);  // 58 frames into the clip: 0.967 s, ten passes begun
  EXPECT_EQ(w.get<Pinger>("x").pings, 20);
}

// Clips of almost no length pass thousands of times a frame: the events of a few passes are
// called and the frame ends.
TEST(Animator, ALoopingClipOfAlmostNoLengthCallsABoundedNumberOfEvents) {
  // The second clip gets its tiny length from its frames: 2 / 1e20 s. The third passes about
  // 16,667 times in a frame of 1/60 s.
  for (const char* clip : {R"({"loop": true, "length": 1e-30})",
                           R"({"loop": true, "frames": ["a", "b"], "frameRate": 1e20})",
                           R"({"loop": true, "length": 1e-6})"}) {
    SCOPED_TRACE(clip);
    AnimWorld w;
    nlohmann::json c = nlohmann::json::parse(clip);
    // nlohmann reads a braced list of pairs that start with a string as an object. The extra
    // braces around it make a list of one event, and "states" below is built in the same way.
    c["events"] = {{{"time", 0}, {"method", "Ping"}}};
    w.write("tiny.json", nlohmann::json({{"states", {{{"name", "a"}, {"clip", c}}}}}).dump());
    w.write_sprites({"a", "b"});
    w.load(R"({"objects": [{"name": "x", "components": [{"class": "Pinger"},
      {"class": "Animator", "controller": "tiny"}]}]})");
    w.step(30);
    const int pings = w.get<Pinger>("x").pings;
    EXPECT_GT(pings, 29);
    // One call for the event at time 0 on entry, then at most 17 in each of the 29 later frames:
    // 494.
    EXPECT_LE(pings, 1 + 29 * 17);
  }
}

TEST(Animator, AnEventWithoutAMethodIsReportedOnceAndHarmless) {
  AnimWorld w;
  w.write("calls.json", R"({"states": [{"name": "a", "clip": {"loop": true, "length": 0.1,
    "events": [{"time": 0, "method": "Nobody"}]}}]})");
  w.load(R"({"objects": [
    {"name": "y", "components": [{"class": "Animator", "controller": "calls"}]}]})");
  // Thirty steps begin several passes of the 0.1 s loop, so the event comes up again and again but
  // is logged once.
  w.step(30);
  EXPECT_EQ(w.get<engine::Animator>("y").state(), "a");
  EXPECT_EQ(w.log_count("calls \"Nobody\""), 1);
}

TEST(Animator, AnAnimatorMadeByCodeWithoutAControllerStandsStill) {
  AnimWorld w;
  w.load(R"({"objects": [{"name": "x"}]})");
  // A scene that gives an Animator no controller fails to load, so this state can be reached only
  // by adding the component from code. It has no states or parameters: state() is empty and a
  // boolean that was set reads back false.
  auto* a = w.world().find_object("x")->add<engine::Animator>();
  a->set_bool("Fade", true);
  w.step(3);
  EXPECT_EQ(a->state(), "");
  EXPECT_FALSE(a->get_bool("Fade"));
}

}  // namespace
