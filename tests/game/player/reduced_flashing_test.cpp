// Reduced flashing, measured from the frames as drawn: the character close up, hurt, drawn
// every frame. Flashing as usual, its brightness swings by a lot from one frame to the next and
// back five times a second; with flashing reduced it eases into a steady tint and back, no
// frame more than kMostSwing from the one before, and the passes through enemies are the same.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/layers.h"
#include "engine/render/offscreen.h"
#include "engine/store/store.h"
#include "game/core/game_layers.h"
#include "game/core/store_keys.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerWorld;

// The largest change of the character's mean brightness (0 to 255, Rec. 601 weights) from one
// frame to the next that reduced flashing allows: an eighth of the jump a usual flash makes here
// (32, from white to red and back every tenth of a second).
constexpr double kMostSwing = 4.0;

// A camera close on the character standing at x = 0, so that it fills the middle of the frame.
const char* kCloseUp = R"({"name": "camera", "position": [0, 0.76, -10],
  "components": [{"class": "Camera", "size": 0.8, "background": [0.2, 0.2, 0.2]}]})";

// The mean brightness of the middle third of the frame, where the character stands (the
// on-screen controls are at the sides).
double brightness(const engine::Art& a) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = a.width / 3; x < 2 * a.width / 3; ++x, ++n) {
      const uint8_t* p = a.pixel(x, y);
      sum += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
  return sum / n;
}

struct Watched {
  std::vector<double> brightness;  // each frame's, from the hit on
  std::vector<bool> contacts_off;  // whether the character passes through enemies
};

Watched watch_a_hit(bool reduced) {
  PlayerWorld t(kCloseUp, R"(, "knockback": 0, "numberOfFlashes": 3)");
  engine::progress_store().set(store_keys::kSettingsReduceFlashing, reduced ? 1 : 0);
  engine::OffscreenCanvas canvas(t.world(), 160, 90);
  Watched w;
  t.move().call("GetInvl");
  for (int frame = 0; frame < 60; ++frame) {
    canvas.draw();
    w.brightness.push_back(brightness(canvas.pixels()));
    w.contacts_off.push_back(!engine::physics_layers().contacts(kPlayerLayer, kEnemyLayer));
    t.step();
  }
  return w;
}

// Changes of direction among the frame-to-frame changes bigger than a grain: how often it blinks.
int swings(const std::vector<double>& b) {
  int n = 0, last = 0;
  for (size_t i = 1; i < b.size(); ++i) {
    const double d = b[i] - b[i - 1];
    if (std::fabs(d) < 0.5) continue;
    const int sign = d > 0 ? 1 : -1;
    if (last && sign != last) ++n;
    last = sign;
  }
  return n;
}

double largest_swing(const std::vector<double>& b) {
  double top = 0;
  for (size_t i = 1; i < b.size(); ++i) top = std::max(top, std::fabs(b[i] - b[i - 1]));
  return top;
}

TEST(ReducedFlashing, TheHurtFlashBecomesASteadyTintEasedInAndOut) {
  const Watched usual = watch_a_hit(false);
  const Watched reduced = watch_a_hit(true);
  // Flashing as usual: three red flashes in 0.6 s, each a jump far over the limit.
  EXPECT_GT(largest_swing(usual.brightness), 6 * kMostSwing);
  EXPECT_GE(swings(usual.brightness), 4);
  // Reduced: tinted from the first tenth of a second to the last, changing by little a frame,
  // and turning only twice (into the tint, out of it): under three times a second.
  EXPECT_LE(largest_swing(reduced.brightness), kMostSwing);
  EXPECT_LE(swings(reduced.brightness), 1);
  EXPECT_LT(reduced.brightness[20], reduced.brightness[0] - 10) << "tinted";
  EXPECT_NEAR(reduced.brightness[50], reduced.brightness[0], 0.01) << "back as it was";
  EXPECT_EQ(reduced.contacts_off, usual.contacts_off) << "the same passes through enemies";
}

}  // namespace
