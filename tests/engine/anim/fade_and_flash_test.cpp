// The two animations the game's scripts depend on: the screen fade (scripts wait for an opacity
// of exactly 1.0) and the hit flash "flashenemy".
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/clip_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace {

using anim_test::AnimWorld;

TEST(Fade, ReachesExactlyFullOpacityAndStaysThere) {
  AnimWorld w(true);
  w.load(R"({"objects": [{"name": "black", "components": [
    {"class": "Image", "color": [0, 0, 0, 1]}, {"class": "Animator", "controller": "fade"}]}]})");
  auto& image = w.get<engine::Image>("black");
  auto& animator = w.get<engine::Animator>("black");
  w.step(30);
  EXPECT_EQ(image.opacity(), 0.0f);  // clear until asked

  animator.set_bool("Fade", true);
  w.step(10);
  // Game time drives it: a pause or the shop opened mid-fade holds it, so what waits for full
  // black (a door's scene change) does not go on while the game stands still.
  const float part = image.opacity();
  EXPECT_GT(part, 0.0f);
  EXPECT_LT(part, 1.0f);
  w.world().clock().set_time_scale(0);
  w.step(120);
  EXPECT_EQ(image.opacity(), part);
  w.world().clock().set_time_scale(1);

  int frames = 10;
  while (image.opacity() != 1.0f && frames < 600) {
    w.step();
    ++frames;
    EXPECT_LE(image.opacity(), 1.0f);
  }
  EXPECT_EQ(image.opacity(), 1.0f);
  EXPECT_GT(frames, 10);  // a fade, not a cut
  w.step(120);
  EXPECT_EQ(image.opacity(), 1.0f);
  EXPECT_EQ(image.color().r, 0.0f);  // only the opacity is animated
}

class FlashTest : public ::testing::Test {
 protected:
  FlashTest() : w(true) {
    w.load(R"({"objects": [{"name": "enemy", "components": [
      {"class": "SpriteRenderer", "color": [0.5, 0.8, 1, 1]}, {"class": "ClipAnimation"}]}]})");
    w.step();
  }
  engine::Color color() { return w.get<engine::SpriteRenderer>("enemy").color(); }
  engine::ClipAnimation& flash() { return w.get<engine::ClipAnimation>("enemy"); }
  const engine::Color tint{0.5f, 0.8f, 1, 1};
  AnimWorld w;
};

TEST_F(FlashTest, FlashesRedAndGivesTheColourBack) {
  ASSERT_TRUE(flash().play("flashenemy"));
  EXPECT_TRUE(flash().is_playing("flashenemy"));
  EXPECT_EQ(color(), (engine::Color{1, 0, 0, 1}));  // at once, in the frame of the hit
  w.step(3);
  EXPECT_EQ(color().g, 0.0f);
  int frames = 0;
  while (flash().is_playing() && frames < 100) {
    w.step();
    ++frames;
  }
  EXPECT_FALSE(flash().is_playing());
  EXPECT_LT(frames, 15);  // about 0.2 s in all
  EXPECT_EQ(color(), tint);
}

TEST_F(FlashTest, ARestartMidFlashStillEndsOnTheOriginalColour) {
  flash().play("flashenemy");
  w.step(8);  // on the way back from red
  flash().play("flashenemy");
  EXPECT_EQ(color(), (engine::Color{1, 0, 0, 1}));
  w.step(30);
  EXPECT_FALSE(flash().is_playing());
  EXPECT_EQ(color(), tint);
}

TEST_F(FlashTest, DeactivationEndsTheFlash) {
  engine::ClipAnimation& f = flash();
  auto& sprite = w.get<engine::SpriteRenderer>("enemy");
  f.play("flashenemy");
  w.step(2);
  f.object().set_active(false);
  EXPECT_FALSE(f.is_playing());
  EXPECT_EQ(sprite.color(), tint);
}

TEST_F(FlashTest, HoldsWhileGameTimeIsStopped) {
  flash().play("flashenemy");
  w.world().clock().set_time_scale(0);
  w.step(60);
  EXPECT_TRUE(flash().is_playing());
  w.world().clock().set_time_scale(1);
  w.step(30);
  EXPECT_FALSE(flash().is_playing());
}

TEST_F(FlashTest, AnUnknownClipPlaysNothing) {
  EXPECT_FALSE(flash().play("flashenemyy"));
  EXPECT_FALSE(flash().play("flashenemyy"));
  EXPECT_FALSE(flash().is_playing());
  EXPECT_EQ(w.log_count("clips/flashenemyy.json"), 1);
  EXPECT_EQ(color(), tint);
}

}  // namespace
