/*
 * Checks the loaders of clip and controller JSON without building a world. Two helpers turn a
 * failed parse into its message text, and tables of faulty JSON look in that text for the file,
 * the key and the fault. Two more tests sample parsed clips directly, for key interpolation and
 * for the sprite shown at a given time. Tracks and state scripts name classes that are looked up
 * in the registry, so the tests that use them call register_anim_test_classes() first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "anim_fixture.h"
#include "engine/anim/anim_clip.h"
#include "engine/anim/anim_controller.h"
#include "engine/base/error.h"

namespace {

// Parses text; returns the error message, or "" when it loaded.
std::string clip_error(const std::string& text) {
  try {
    // The parsed clip is dropped at once, as only success or failure matters here. An exception of
    // another type is not caught and fails the calling test.
    engine::parse_clip(text, "clips/c.json", "c");
    return "";
  } catch (const engine::DataError& e) {
    return e.what();
  }
}

TEST(AnimClipData, ErrorsNameTheFileTheKeyAndTheFault) {
  anim_test::register_anim_test_classes();
  struct Case {
    const char* text;
    const char* where;
    const char* fault;
  };
  // Each text has one fault, so the key in `where` can only come from that fault. Array positions
  // count from 0: in the time order case keys[1] at 0.5 is blamed for coming after keys[0] at 1.
  const Case cases[] = {
      {R"({"lop": true})", "lop", "unknown key"},
      {R"({"frames": ["a"]})", "frameRate", "above 0"},
      {R"({"frames": [], "frameRate": 5})", "frames", "list of sprite names"},
      {R"({"tracks": [{"property": "Pinger.level", "keys": []}]})", "tracks[0].keys",
       "at least one key"},
      {R"({"tracks": [{"property": "Pinger.level",
           "keys": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]})",
       "tracks[0].keys[1].time", "time order"},
      {R"({"tracks": [{"property": "Ghost.level", "keys": [{"time": 0, "value": 0}]}]})",
       "tracks[0].property", "unknown class \"Ghost\""},
      {R"({"tracks": [{"property": "Pinger.height", "keys": [{"time": 0, "value": 0}]}]})",
       "tracks[0].property", "no field \"height\""},
      {R"({"tracks": [{"property": "SpriteRenderer.color", "keys": [{"time": 0, "value": 1}]}]})",
       "tracks[0].keys[0].value", "colour"},
      {R"({"tracks": [{"property": "Image.opacity", "keys": [{"time": -1, "value": 1}]}]})",
       "tracks[0].keys[0].time", "negative"},
      {R"({"length": 0.1, "events": [{"time": 0.5, "method": "Ping"}]})", "length",
       "shorter than the time of event \"Ping\""},
      {R"({"events": [{"time": 0.5}]})", "events[0].method", "missing"},
      {R"({"tracks": [)", "", "malformed JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string e = clip_error(c.text);
    EXPECT_NE(e.find("clips/c.json"), std::string::npos) << e;
    // Malformed JSON has no key to name, so its `where` is "". find("") gives 0, which passes, and
    // that case rests on the file name and the fault alone.
    EXPECT_NE(e.find(c.where), std::string::npos) << e;
    EXPECT_NE(e.find(c.fault), std::string::npos) << e;
  }
}

TEST(AnimClipData, AFadeLandsExactlyOnItsLastKey) {
  // Straight interpolation would give 0.1 + (0.7 - 0.1) * 1 = 0.70000005 in floats.
  anim_test::register_anim_test_classes();
  auto clip = engine::parse_clip(R"({"tracks": [{"property": "Image.opacity",
      "keys": [{"time": 0, "value": 0.1}, {"time": 0.3, "value": 0.7}]}]})",
                                 "c.json", "c");
  const engine::Track& t = clip->tracks[0];
  // Compared with EXPECT_EQ and not a tolerance, because code may wait for an exact end value.
  // Times past the last key hold its value, and times before the first key hold the first.
  EXPECT_EQ(t.sample(0.3f)[0], 0.7f);
  EXPECT_EQ(t.sample(5.0f)[0], 0.7f);
  EXPECT_EQ(t.sample(-1.0f)[0], 0.1f);
  // Halfway between the keys: 0.1 + (0.7 - 0.1) * 0.5 = 0.4. A small tolerance is enough between
  // keys.
  EXPECT_NEAR(t.sample(0.15f)[0], 0.4f, 1e-6f);
  // The text gives no "length", so the clip takes the time of its last key.
  EXPECT_FLOAT_EQ(clip->length, 0.3f);
}

TEST(AnimClipData, SpriteFramesFollowTheFrameRate) {
  // The names need no sprite files here, as parsing a clip alone does not look for them.
  auto once = engine::parse_clip(R"({"frames": ["a", "b", "c"], "frameRate": 10})", "c.json", "c");
  auto loop = engine::parse_clip(R"({"frames": ["a", "b", "c"], "frameRate": 10, "loop": true})",
                                 "c.json", "c");
  struct Case {
    float t;
    const char* once;
    const char* loop;
  };
  // The frame index is the time multiplied by the rate, rounded down: 0.15 * 10 = 1.5 gives 1,
  // "b". At 0.35 the index is 3, past the end: the single pass holds "c", while the loop wraps to
  // 0, "a". Times in the middle of a frame keep float rounding away from the borders.
  const Case cases[] = {{0, "a", "a"}, {0.15f, "b", "b"}, {0.25f, "c", "c"}, {0.35f, "c", "a"}};
  for (const Case& c : cases) {
    EXPECT_EQ(*once->frame_at(c.t), c.once) << c.t;
    EXPECT_EQ(*loop->frame_at(c.t), c.loop) << c.t;
  }
  EXPECT_FLOAT_EQ(once->length, 0.3f);
}

std::string controller_error(const std::string& text) {
  // Static, so the clip is parsed once and outlives the reference that the callback below hands
  // out.
  static const auto known = engine::parse_clip(R"({"length": 1})", "clips/k.json", "k");
  try {
    engine::parse_controller(
        text, "ctl.json", "ctl", [](std::string_view n) -> const engine::AnimClip& {
          // Stands in for the clip loader: "k" is the one clip that exists. Any other name fails
          // as a missing file would, and the "gone" case expects that message to be wrapped in one
          // that names ctl.json and states[0].clip.
          if (n == "k") return *known;
          throw engine::DataError("clips/" + std::string(n) + ".json", "", "cannot open the file");
        });
    return "";
  } catch (const engine::DataError& e) {
    return e.what();
  }
}

TEST(AnimControllerData, ErrorsNameTheFileTheKeyAndTheFault) {
  anim_test::register_anim_test_classes();
  struct Case {
    const char* text;
    const char* where;
    const char* fault;
  };
  // Parts that are not under test are kept valid. The transition to "z", for example, has an
  // exitTime, so it cannot be rejected for lacking conditions instead. The "Hit" and "Fade" cases
  // ask for a parameter that exists but has the other type.
  const Case cases[] = {
      {R"({"states": []})", "states", "at least one state"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", "states[1].name", "defined twice"},
      {R"({"states": [{"name": "a", "clip": "gone"}]})", "states[0].clip",
       "clips/gone.json: cannot open"},
      {R"({"states": [{"name": "a", "scripts": ["Nobody"]}]})", "states[0].scripts[0]",
       "unknown class"},
      {R"({"states": [{"name": "a"}], "defaultState": "b"})", "defaultState", "no state \"b\""},
      {R"({"parameters": {"Fade": 1}, "states": [{"name": "a"}]})", "parameters.Fade",
       "\"trigger\""},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "z", "exitTime": 1}]})",
       "transitions[0].to", "no state \"z\""},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})",
       "transitions[0]", "conditions"},
      {R"({"parameters": {"Hit": "trigger"}, "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "when": [{"bool": "Hit", "equals": true}]}]})",
       "transitions[0].when[0].bool", "no boolean parameter \"Hit\""},
      {R"({"parameters": {"Fade": false}, "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "when": [{"trigger": "Fade"}]}]})",
       "transitions[0].when[0].trigger", "no trigger parameter \"Fade\""},
      {R"({"parameters": {"Fade": false}, "states": [{"name": "a"}],
           "transitions": [{"from": "a", "to": "a", "when": [{"bool": "Fade"}]}]})",
       "transitions[0].when[0].equals", "missing"},
      {R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "to": "a", "exitTime": 1}]})",
       "transitions[0]", "any state"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string e = controller_error(c.text);
    EXPECT_NE(e.find("ctl.json"), std::string::npos) << e;
    EXPECT_NE(e.find(c.where), std::string::npos) << e;
    EXPECT_NE(e.find(c.fault), std::string::npos) << e;
  }
  // A valid controller must give "", which shows that the helper does not report an error for
  // everything and that clip "k" is found.
  EXPECT_EQ(controller_error(R"({"states": [{"name": "a", "clip": "k"}]})"), "");
}

}  // namespace
