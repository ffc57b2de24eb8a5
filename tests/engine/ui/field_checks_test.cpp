// Bad values of the interface classes stop the load with the file, the object path, the class,
// the field and what is wrong: anchors and alignments must be known names, fonts and art must be
// readable files, a slider needs a range.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/modules.h"
#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"
#include "engine/ui/label.h"
#include "support/temp_dir.h"

namespace {

// Copied into each test's data folder. On a machine without this file copy_file throws, so every
// test here fails while its UiWorld is being built.
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct BadCase {
  const char* component;  // JSON of one component on hud/e
  const char* message;    // what follows "fixture: hud/e: "; {dir} is the data folder
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// A failing case then prints its JSON.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.component;
}

// A data folder with a font, a broken font, art and broken art, and a world on it.
class UiWorld {
 public:
  UiWorld() {
    engine::process().reset();
    probe::register_classes();
    std::filesystem::create_directories(dir / "fonts");
    std::filesystem::copy_file(kSystemFont, dir / "fonts/good.ttf");
    dir.write("fonts/broken.ttf", "not a font at all");
    dir.write("sprites/ok.txt", "palette\nq #123456\npixels\nqq\n");
    dir.write("sprites/bad.txt", "palette\nq #ff0000\npixels\nqx\n");
    world = std::make_unique<engine::World>(dir.path());
    engine::install_systems(*world, engine::WorldSetup{});
  }
  // Declared before world because members are destroyed in reverse order: the world goes first,
  // while its data folder object is still alive.
  test::TempDir dir;
  std::unique_ptr<engine::World> world;
};

class UiFieldChecks : public ::testing::TestWithParam<BadCase> {};

TEST_P(UiFieldChecks, StopTheLoadNamingObjectClassAndField) {
  UiWorld w;
  // An empty string means the load succeeded. Without this first scene in place, the last check
  // below would prove nothing.
  ASSERT_EQ(probe::load_error(*w.world, R"({"objects": [{"name": "keep"}]})"), "");
  // The component's JSON is pasted in as text, and the tail closes components, e, children, hud,
  // objects and the root in that order. Nesting e under hud gives the path hud/e.
  const std::string e = probe::load_error(
      *w.world,
      std::string(R"({"objects": [{"name": "hud", "children": [{"name": "e", "components": [)") +
          GetParam().component + "]}]}]}");
  std::string expected = std::string("fixture: hud/e: ") + GetParam().message;
  // The folder is known only at run time, so the 5 characters of "{dir}" are swapped for its path.
  // Only the first one in a message is replaced.
  if (size_t at = expected.find("{dir}"); at != std::string::npos)
    expected.replace(at, 5, w.dir.path().string());
  // A substring match, so a case may give just the start of its message, as "Slider.maxValue"
  // does. A load that wrongly succeeds leaves e empty and fails here.
  EXPECT_NE(e.find(expected), std::string::npos) << e << "\nexpected: " << expected;
  EXPECT_NE(w.world->find_object("keep"), nullptr);  // the scene before stays
}

// The "../fonts/good" case points at a font that exists, so it is the name that gets refused.
// Equal slider limits, 2 and 2, are refused as well as reversed ones.
INSTANTIATE_TEST_SUITE_P(
    All, UiFieldChecks,
    ::testing::Values(
        BadCase{R"({"class": "Image", "anchor": "top-centre"})",
                "Image.anchor: unknown anchor \"top-centre\" (expected top-left, top, top-right, "
                "left, center, right, bottom-left, bottom, bottom-right or stretch)"},
        BadCase{R"({"class": "Button", "anchor": "middle"})", "Button.anchor: unknown anchor"},
        BadCase{R"({"class": "Slider", "anchor": ""})", "Slider.anchor: unknown anchor \"\""},
        BadCase{R"({"class": "Label", "size": [-10, 20]})",
                "Label.size: expected a width and a height of 0 or more"},
        BadCase{R"({"class": "Label", "alignment": "centre"})",
                "Label.alignment: unknown alignment \"centre\" (expected left, center or right)"},
        BadCase{R"({"class": "Label", "fontSize": 0})",
                "Label.fontSize: expected reference pixels above 0"},
        BadCase{R"({"class": "Label", "font": "nope"})",
                "Label.font: {dir}/fonts/nope.ttf: cannot read the font: no such file"},
        BadCase{R"({"class": "Label", "font": "broken"})",
                "Label.font: {dir}/fonts/broken.ttf: cannot read the font: "},
        BadCase{R"({"class": "Label", "font": "../fonts/good"})",
                "Label.font: bad font name \"../fonts/good\""},
        BadCase{R"({"class": "Image", "sprite": "ghost"})",
                "Image.sprite: {dir}/sprites: no sprite \"ghost\""},
        BadCase{R"({"class": "Image", "sprite": "bad"})",
                "Image.sprite: {dir}/sprites/bad.txt: line 4: character 'x' is not in the palette"},
        BadCase{R"({"class": "Slider", "minValue": 5, "maxValue": 1})",
                "Slider.maxValue: expected a maxValue above minValue"},
        BadCase{R"({"class": "Slider", "minValue": 2, "maxValue": 2})", "Slider.maxValue"},
        BadCase{R"({"class": "Slider", "step": -0.5})",
                "Slider.step: expected a step of 0 (fixed) or more"},
        BadCase{R"({"class": "Button", "shortcut": "Fire9"})",
                "Button.shortcut: unknown input \"Fire9\""}));

// Sharing the fixture's name causes no clash, since the instantiated cases run as
// All/UiFieldChecks.
TEST(UiFieldChecks, GoodValuesLoad) {
  UiWorld w;
  // The slider's value 5 lies outside its range of -1 to 0, and the load must still accept it.
  EXPECT_EQ(probe::load_error(*w.world, R"({"objects": [{"name": "e", "components": [
    {"class": "Label", "font": "good", "alignment": "right", "anchor": "bottom-right"},
    {"class": "Image", "sprite": "ok", "anchor": "stretch"},
    {"class": "Slider", "minValue": -1, "maxValue": 0, "value": 5},
    {"class": "Button", "anchor": "top-left", "shortcut": "Fire1"}]}]})"),
            "");
  EXPECT_EQ(w.world->find_object("e")->get<engine::Label>()->alignment(), engine::TextAlign::Right);
}

}  // namespace
