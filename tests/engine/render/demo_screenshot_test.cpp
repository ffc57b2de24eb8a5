// The demo scene drawn headless must match the reference picture, so that a drawing regression
// fails. Text and the animated hero (art and timing owned elsewhere) are masked out.
//
// To accept a deliberate change: ORBIT_UPDATE_REFERENCE=1 ./engine_tests --gtest_filter='Demo*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image_compare.h"
#include "engine/render/offscreen.h"
#include "engine/render/presentation_module.h"
#include "engine/render/sprite_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

constexpr int kW = 960, kH = 600;  // 16:10: the game view is letterboxed
const std::filesystem::path kReference =
    std::filesystem::path(ORBIT_TEST_DATA_DIR) / "render" / "demo_reference.png";

// Where the sprite lies on the screen, a little enlarged.
engine::ScreenRect screen_box(engine::World& w, engine::SpriteRenderer& s) {
  engine::Camera* cam = engine::main_camera(w);
  engine::Vec2 c = s.bounds_center(), e = s.bounds_extents();
  engine::Vec2 lo = cam->world_to_view({c.x - e.x, c.y - e.y, 0});
  engine::Vec2 hi = cam->world_to_view({c.x + e.x, c.y + e.y, 0});
  return {lo.x * kW - 4, (1 - hi.y) * kH - 4, (hi.x - lo.x) * kW + 8, (hi.y - lo.y) * kH + 8};
}

TEST(DemoScreenshot, MatchesTheReference) {
  test::TestWorld t;
  t.load_scene("demo");
  t->input().set_last_device(engine::InputSource::Touch);  // the on-screen controls drawn too
  t.step(30);  // half a second: the sparks are in the air
  for (const std::string& line : t.log()) ADD_FAILURE() << "logged: " << line;

  engine::OffscreenCanvas canvas(t.world(), kW, kH);
  canvas.draw();
  engine::Art shot = canvas.pixels();

  std::vector<engine::ScreenRect> masks;
  for (engine::Component* c : t->components())
    if (auto* l = dynamic_cast<engine::Label*>(c)) masks.push_back(l->screen_rect(kW, kH));
  masks.push_back(screen_box(t.world(), t.component<engine::SpriteRenderer>("hero")));

  if (std::getenv("ORBIT_UPDATE_REFERENCE")) {
    std::filesystem::create_directories(kReference.parent_path());
    ASSERT_TRUE(engine::save_png(shot, kReference));
    GTEST_SKIP() << "wrote " << kReference;
  }
  ASSERT_TRUE(std::filesystem::exists(kReference)) << "no reference picture " << kReference;
  engine::Art reference = engine::load_art_file(kReference);
  engine::ImageDifference d = engine::compare_images(shot, reference, 40, masks);
  std::filesystem::path actual = std::filesystem::temp_directory_path() / "demo_actual.png";
  engine::save_png(shot, actual);
  ASSERT_TRUE(d.same_size);
  EXPECT_LT(d.mean_abs, 0.5) << "see " << actual;
  EXPECT_LE(d.differing_pixels, kW * kH / 1000) << "see " << actual;
}

TEST(DemoScreenshot, TheHeroRunsOnItsOwnAndSaveScreenshotWritesAPng) {
  test::TestWorld t;
  t.load_scene("demo");
  auto& hero = t.component<engine::SpriteRenderer>("hero");
  std::vector<std::string> frames;
  for (int i = 0; i < 30; ++i) {
    t.step();
    EXPECT_EQ(hero.sprite().rfind("player_run_", 0), 0u) << hero.sprite();
    if (frames.empty() || frames.back() != hero.sprite()) frames.push_back(hero.sprite());
  }
  EXPECT_GE(frames.size(), 4u);  // ten frames a second: every run frame within half a second

  test::TempDir dir;
  ASSERT_TRUE(engine::save_screenshot(t.world(), dir / "shot.png"));
  engine::Art png = engine::load_art_file(dir / "shot.png");
  EXPECT_EQ(png.width, 1280);  // a headless screen is 1280 x 720
  EXPECT_EQ(png.height, 720);
}

}  // namespace
