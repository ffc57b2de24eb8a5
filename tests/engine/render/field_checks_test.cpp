// Bad values of the drawing classes stop the load with the file, the object path, the class,
// the field and what is wrong: art a sprite names must be there and readable. Art named at run
// time is never an error: it is drawn as the magenta placeholder and logged once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/temp_dir.h"

namespace {

// One case of a load that must fail. The component text is spliced as is into the "components"
// array of a child object, so it must be a complete JSON object. The message is looked for as a
// substring of the error, so a case may give only the start of it, as "Camera.aspect" does.
struct BadCase {
  const char* component;  // JSON of one component on holder/s
  const char* message;    // what follows "fixture: holder/s: "; {dir} is the data folder
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// BadCase. With it a failing case shows its JSON.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.component;
}

// A data folder with good art, broken art, and a world on it.
class ArtWorld {
 public:
  ArtWorld() {
    engine::process().reset();
    engine::clear_log_lines();
    probe::register_classes();
    dir.write("sprites/ok.txt", "palette\nq #123456\npixels\nqq\n");
    dir.write("sprites/sub/ok.txt", "palette\nq #123456\npixels\nq\n");
    dir.write("sprites/bad.txt", "palette\nq #12\npixels\nq\n");
    dir.write("sprites/shot.png", "this is not a PNG");
    world = std::make_unique<engine::World>(dir.path());
    engine::install_systems(*world, engine::WorldSetup{});
  }
  // Declared before the world because members are destroyed in reverse order: the world goes
  // first, while the folder object it was built on still exists.
  test::TempDir dir;
  std::unique_ptr<engine::World> world;
};

// Works on its own copy of the text. Each search starts again from the front, so the loop ends
// only if dir does not itself contain "{dir}"; the 5 is the length of that marker.
std::string replace_dir(std::string text, const std::string& dir) {
  for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
  return text;
}

// Carries only the parameter. The world is built inside each test, so no case sees the scene or
// log of another.
class RenderFieldChecks : public ::testing::TestWithParam<BadCase> {};

TEST_P(RenderFieldChecks, StopTheLoadNamingObjectClassAndField) {
  ArtWorld w;
  // A good scene goes in first, so there is something that the failed load could wrongly have torn
  // down.
  ASSERT_EQ(probe::load_error(*w.world, R"({"objects": [{"name": "keep"}]})"), "");
  // The component sits on a child so that the error has to give the whole path, "holder/s", and
  // not just the object's own name.
  const std::string e = probe::load_error(
      *w.world,
      std::string(R"({"objects": [{"name": "holder", "children": [{"name": "s", "components": [)") +
          GetParam().component + "]}]}]}");
  const std::string expected =
      "fixture: holder/s: " + replace_dir(GetParam().message, w.dir.path().string());
  EXPECT_NE(e.find(expected), std::string::npos) << e << "\nexpected: " << expected;
  EXPECT_NE(w.world->find_object("keep"), nullptr);  // the scene before stays
}

// Values lie on the wrong side of each limit: zero where the field must be above 0, a negative
// where 0 is still allowed. "../ok" must be refused for its form, with a message other than the
// one for a missing file.
INSTANTIATE_TEST_SUITE_P(
    All, RenderFieldChecks,
    ::testing::Values(
        BadCase{R"({"class": "SpriteRenderer", "sprite": "ghost"})",
                "SpriteRenderer.sprite: {dir}/sprites: no sprite \"ghost\" (no ghost.txt or "
                "ghost.png)"},
        BadCase{R"({"class": "SpriteRenderer", "sprite": "sub/ghost"})",
                "SpriteRenderer.sprite: {dir}/sprites: no sprite \"sub/ghost\""},
        BadCase{R"({"class": "SpriteRenderer", "sprite": "bad"})",
                "SpriteRenderer.sprite: {dir}/sprites/bad.txt: line 2: bad colour \"#12\""},
        BadCase{R"({"class": "SpriteRenderer", "sprite": "shot"})",
                "SpriteRenderer.sprite: {dir}/sprites/shot.png: cannot read the PNG"},
        BadCase{R"({"class": "SpriteRenderer", "sprite": "../ok"})",
                "SpriteRenderer.sprite: {dir}/sprites: bad sprite name \"../ok\""},
        BadCase{R"({"class": "SpriteRenderer", "sprite": "ok", "pixelsPerUnit": -16})",
                "SpriteRenderer.pixelsPerUnit: expected 0"},
        BadCase{R"({"class": "ParticleEffect", "count": -1})",
                "ParticleEffect.count: expected 0 to 4096 particles"},
        BadCase{R"({"class": "ParticleEffect", "count": 100000})", "ParticleEffect.count"},
        BadCase{R"({"class": "ParticleEffect", "lifetime": 0})",
                "ParticleEffect.lifetime: expected seconds above 0"},
        BadCase{R"({"class": "ParticleEffect", "speed": -3})",
                "ParticleEffect.speed: expected a speed of 0 or more"},
        BadCase{R"({"class": "ParticleEffect", "spread": 400})",
                "ParticleEffect.spread: expected 0 to 360 degrees"},
        BadCase{R"({"class": "ParticleEffect", "size": 0})",
                "ParticleEffect.size: expected a size above 0"},
        BadCase{R"({"class": "Camera", "size": 0})", "Camera.size: expected half the view height"},
        BadCase{R"({"class": "Camera", "aspect": -1.5})", "Camera.aspect"}));

// The accepted side of the limits: a count of 0 and a spread of the full 360 degrees both load.
// This plain TEST does not use the fixture class, and its suite name lacks the "All/" prefix of
// the cases above.
TEST(RenderFieldChecks, ReadableArtLoads) {
  ArtWorld w;
  EXPECT_EQ(probe::load_error(*w.world, R"({"objects": [{"name": "s", "components": [
    {"class": "SpriteRenderer", "sprite": "ok"}, {"class": "Image", "sprite": "sub/ok"},
    {"class": "ParticleEffect", "count": 0, "spread": 360},
    {"class": "Camera", "size": 0.5}]}]})"),
            "");
  // Width 2 comes from the row "qq" in sprites/ok.txt; sub/ok.txt would give 1.
  EXPECT_EQ(w.world->find_object("s")->get<engine::SpriteRenderer>()->art()->width, 2);
}

// The scene loads with good art and the names change afterwards, so the check at load is passed
// and only drawing meets the bad names. The camera shows 2 x 2 units and the sprite is 2 x 2, so
// it fills the canvas right into the corners.
TEST(RenderFieldChecks, ArtNamedAtRunTimeIsThePlaceholderLoggedOnce) {
  ArtWorld w;
  ASSERT_EQ(probe::load_error(*w.world, R"({"objects": [
    {"name": "cam", "components": [{"class": "Camera", "size": 1, "aspect": 1,
                                    "background": [0, 0, 0]}]},
    {"name": "ghost", "components": [{"class": "SpriteRenderer", "sprite": "ok", "size": [2, 2]},
                                     {"class": "Image", "anchor": "stretch"}]}]})"),
            "");
  auto& sprite = *w.world->find_object("ghost")->get<engine::SpriteRenderer>();
  auto& image = *w.world->find_object("ghost")->get<engine::Image>();
  engine::clear_log_lines();
  struct Case {
    const char* name;
    const char* logged;  // in exactly one line, whoever asks first
  };
  // One name has no file at all, the other has a file that does not parse; both must end as the
  // same placeholder.
  for (Case c : {Case{"no/such/art", "sprite \"no/such/art\""}, Case{"bad", "bad.txt: line 2"}}) {
    SCOPED_TRACE(c.name);
    sprite.set_sprite(c.name);
    image.set_sprite(c.name);
    engine::OffscreenCanvas canvas(*w.world, 64, 64);
    // Two components show the same name over three draws, so logging per component or per frame
    // would give more than the one line expected below.
    for (int i = 0; i < 3; ++i) canvas.draw();
    engine::Art shot = canvas.pixels();
    const uint8_t* p = shot.pixel(2, 2);  // a corner: the placeholder's bright magenta
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 255);
    int lines = 0;
    // The log is not cleared between the two cases, so only lines with this case's own text are
    // counted; the comparison adds 1 for each match.
    for (const std::string& l : engine::log_lines()) lines += l.find(c.logged) != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

}  // namespace
