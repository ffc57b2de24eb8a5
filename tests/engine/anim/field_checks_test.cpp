// An animator's controller and a clip animation's clip are read when the scene loads: a file
// that is missing or malformed stops the load with the scene file, the object path, the class,
// the field, and the animation file's own error.

#include <gtest/gtest.h>

#include <string>

#include "anim_fixture.h"
#include "engine/base/error.h"

namespace {

using anim_test::AnimWorld;

// One component that must stop the load, with the start of the error it must give.
struct BadCase {
  const char* component;  // JSON of one component on holder/a
  const char* message;    // what follows "fixture: holder/a: "; {dir} is the data folder
};

// GoogleTest finds this by argument lookup and uses it to print the parameter. Without it a
// failure would show the raw bytes of two pointers.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.component;
}

class AnimFieldChecks : public ::testing::TestWithParam<BadCase> {};

// Each case gets a fresh temporary folder with the same set of files, and its component picks the
// one that is at fault. The component sits on a child object so that the path in the error,
// holder/a, has more than one part.
TEST_P(AnimFieldChecks, StopTheLoadNamingObjectClassAndField) {
  AnimWorld w;
  // No sprites are written, so the frames "a" and "b" have no files either. The badclip case still
  // expects states[1].clip to be blamed for the missing clip, so the clips of all states are found
  // before frames are checked.
  w.write("clips/ok.json", R"({"frames": ["a", "b"], "frameRate": 4})");
  w.write("clips/bad.json", R"({"lop": true})");
  w.write("broken.json", R"({"states": [)");
  w.write("badclip.json",
          R"({"states": [{"name": "a", "clip": "ok"}, {"name": "b", "clip": "gone"}]})");
  w.write("inline.json", R"({"states": [{"name": "a", "clip": {"frameRate": -1}}]})");
  // This clip parses well, and fails only when its frame "ghost" is looked up as a sprite.
  w.write("clips/ghostly.json", R"({"frames": ["ghost"], "frameRate": 4})");
  w.write("ghostly.json", R"({"states": [{"name": "a", "clip": "ghostly"}]})");
  w.write("ghost_inline.json", R"({"states": [{"name": "a"},
    {"name": "b", "clip": {"frames": ["ghost"], "frameRate": 4}}]})");
  std::string expected = std::string("fixture: holder/a: ") + GetParam().message;
  // The temporary folder is known only at run time, so the table holds a mark for it. The 5 below
  // is the length of "{dir}", and one replacement is enough because no message holds the mark
  // twice.
  if (size_t at = expected.find("{dir}"); at != std::string::npos)
    expected.replace(at, 5, w.dir().string());
  try {
    w.load(std::string(
               R"({"objects": [{"name": "holder", "children": [{"name": "a", "components": [)") +
           GetParam().component + "]}]}]}");
    // FAIL records the failure and returns, so the handler below does not see it. It is reached
    // when the load accepts the bad component.
    FAIL() << "no error";
  } catch (const engine::DataError& e) {
    // Looks for a part of the text, as some expected messages stop at "clip: " or "frame
    // \"ghost\": " and leave the reason that follows open.
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
        << e.what() << "\nexpected: " << expected;
  }
}

// A clip from its own file is named by clip name alone, while one written inside a controller is
// named by the controller file and the state's place, with the state's name "b" as the clip name.
INSTANTIATE_TEST_SUITE_P(
    All, AnimFieldChecks,
    ::testing::Values(
        BadCase{R"({"class": "Animator"})",
                "Animator.controller: names no controller (expected a file name in anim/)"},
        BadCase{R"({"class": "Animator", "controller": "absent"})",
                "Animator.controller: {dir}/anim/absent.json: cannot open the file"},
        BadCase{R"({"class": "Animator", "controller": "broken"})",
                "Animator.controller: {dir}/anim/broken.json: malformed JSON"},
        BadCase{R"({"class": "Animator", "controller": "badclip"})",
                "Animator.controller: {dir}/anim/badclip.json: states[1].clip: "},
        BadCase{R"({"class": "Animator", "controller": "inline"})",
                "Animator.controller: {dir}/anim/inline.json: states[0].clip.frameRate"},
        BadCase{
            R"({"class": "Animator", "controller": "../anim/badclip"})",
            "Animator.controller: {dir}/anim/../anim/badclip.json: \"../anim/badclip\" is not a "
            "controller name"},
        BadCase{R"({"class": "Animator", "controller": "ghostly"})",
                "Animator.controller: clip \"ghostly\": frame \"ghost\": "},
        BadCase{R"({"class": "Animator", "controller": "ghost_inline"})",
                "Animator.controller: {dir}/anim/ghost_inline.json: states[1].clip: clip \"b\": "
                "frame \"ghost\": "},
        BadCase{R"({"class": "ClipAnimation", "clip": "ghostly"})",
                "ClipAnimation.clip: clip \"ghostly\": frame \"ghost\": "},
        BadCase{R"({"class": "ClipAnimation", "clip": "gone"})",
                "ClipAnimation.clip: {dir}/anim/clips/gone.json: cannot open the file"},
        BadCase{R"({"class": "ClipAnimation", "clip": "bad"})",
                "ClipAnimation.clip: {dir}/anim/clips/bad.json: lop: unknown key"}));

}  // namespace
