// The heart row as the player sees it: "main" drawn at health 3 and at health 1 differs in the
// second and third hearts and nowhere else in the row.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/offscreen.h"
#include "engine/render/sprite_art.h"
#include "engine/ui/image.h"
#include "game/core/store_keys.h"
#include "support/game_world.h"

namespace {

constexpr int kW = 1280, kH = 720;

struct Drawn {
  engine::Art shot;
  engine::ScreenRect hearts[3];
};

Drawn draw_main_at_health(int health) {
  test::GameWorld t;
  t.store().set(store_keys::kPlayerCurrentLives, 3);
  t.store().set(store_keys::kPlayerMaxHealth, 3);
  t.store().set(store_keys::kPlayerCurrentHealth, health);
  t.load_scene("main");
  t.step(10);
  engine::OffscreenCanvas canvas(t.world(), kW, kH);
  canvas.draw();
  Drawn d{canvas.pixels(), {}};
  for (int i = 0; i < 3; ++i)
    d.hearts[i] = t.component<engine::Image>("Heart" + std::to_string(i)).screen_rect(kW, kH);
  return d;
}

// Pixels of r that differ between two pictures of one size.
int differing(const engine::Art& a, const engine::Art& b, const engine::ScreenRect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
      for (int c = 0; c < 4; ++c)
        if (a.pixel(x, y)[c] != b.pixel(x, y)[c]) {
          ++n;
          break;
        }
  return n;
}

}  // namespace

TEST(HeartRowPicture, MainAtHealthOneShowsTwoEmptyHearts) {
  const Drawn full = draw_main_at_health(3);
  const Drawn hurt = draw_main_at_health(1);
  ASSERT_EQ(full.shot.width, hurt.shot.width);
  EXPECT_EQ(differing(full.shot, hurt.shot, full.hearts[0]), 0) << "the first heart stays full";
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE("heart " + std::to_string(i));
    // An empty heart differs from a full one in most of its picture, not in a stray pixel.
    EXPECT_GT(differing(full.shot, hurt.shot, full.hearts[i]),
              static_cast<int>(full.hearts[i].w * full.hearts[i].h / 4));
  }
}
