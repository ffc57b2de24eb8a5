// The camera's follow with its limits, the pinned camera, and the parallax layers: a layer's
// depth sets its rate, and the repeating layers cover the view wherever the camera goes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/camera_follow.h"
#include "game/player/parallax.h"
#include "support/game_world.h"

namespace {

std::string follow_scene(const std::string& camera_fields) {
  return R"({"objects": [
    {"name": "camera", "position": [0, 0, -10], "components": [
      {"class": "Camera", "size": 5},
      {"class": "Camera_mowe")" +
         camera_fields + R"(}]},
    {"name": "player", "position": [0, 0, 0]}
  ]})";
}

// Walks the object named "player" at speed units per second for the given seconds.
void walk(test::GameWorld& t, float speed, float seconds) {
  engine::Object& p = t.object("player");
  for (int i = 0; i < std::lround(seconds * 60); ++i) {
    engine::Vec3 at = p.position();
    p.set_position({at.x + speed / 60.0f, at.y, at.z});
    t.step();
  }
}

TEST(Camera_mowe, AnXMinLimitStopsTheCameraWhileTheCharacterWalksOn) {
  test::GameWorld t;
  t.load(follow_scene(R"(, "XMinEnabled": true, "XMinValue": -3)"));
  t.step();
  walk(t, -5, 4);  // to x = -20
  EXPECT_NEAR(t.object("player").position().x, -20, 0.01);
  EXPECT_NEAR(t.object("camera").position().x, -3, 1e-3);
  EXPECT_FLOAT_EQ(t.object("camera").position().z, -10);
}

TEST(Camera_mowe, WithBothYLimitsTheLowerIsTestedFirst) {
  test::GameWorld t;
  // A lower limit above the upper one: a low character gives the lower limit.
  t.load(follow_scene(R"(, "YMinEnabled": true, "YMinValue": 2, "YMaxEnabled": true,
                         "YMaxValue": 1)"));
  t.object("player").set_position({0, -4, 0});
  t.step(120);
  EXPECT_NEAR(t.object("camera").position().y, 2, 1e-3);
  t.object("player").set_position({0, 6, 0});
  t.step(120);
  EXPECT_NEAR(t.object("camera").position().y, 1, 1e-3);
}

TEST(Camera_mowe, WithoutLimitsTheCameraTrailsByAboutTheSmoothingTimeAndSettles) {
  test::GameWorld t;
  t.load(follow_scene(R"(, "smoothTime": 0.15)"));
  t.step();
  walk(t, 5, 2);
  const float lag = t.object("player").position().x - t.object("camera").position().x;
  // A critically damped follow of a steady walk trails by speed x smoothing time.
  EXPECT_NEAR(lag, 5 * 0.15f, 0.1f);
  t.step(60);
  EXPECT_NEAR(t.object("camera").position().x, t.object("player").position().x, 1e-3);
  auto& follow = t.component<Camera_mowe>("camera");
  EXPECT_NEAR(follow.velocity.x, 0, 1e-3);
}

TEST(CameraControl, PinsTheCameraAtItsOffsetAndKeepsItsOwnDepth) {
  test::GameWorld t;
  t.load(R"({"objects": [
    {"name": "camera", "position": [0, 0, -10], "components": [
      {"class": "Camera"}, {"class": "CameraControl", "xOffset": 2, "yOffset": 1.5}]},
    {"name": "player", "position": [4, 3, 7], "components": [{"class": "player_move"}]}
  ]})");
  t.step(2);
  const engine::Vec3 c = t.object("camera").position();
  EXPECT_FLOAT_EQ(c.x, 6);
  EXPECT_FLOAT_EQ(c.y, 4.5f);
  EXPECT_FLOAT_EQ(c.z, -10);
}

TEST(Palarax, ALayerAtDepthZeroStaysAndDeeperLayersFollowTheCameraByTheirDepth) {
  test::GameWorld t;
  t.load(R"({"objects": [
    {"name": "camera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
    {"name": "still", "position": [1, 0, 0]},
    {"name": "deep", "position": [1, 0, 0.5]},
    {"name": "front", "position": [1, 0, -0.5]},
    {"name": "parallax", "components": [{"class": "Palarax", "smoothing": 1000,
      "background": ["still", "deep", "front"]}]}
  ]})");
  t.step();
  for (int i = 0; i < 60; ++i) {
    t.object("camera").set_position({i * 0.1f, 0, -10});
    t.step();
  }
  EXPECT_FLOAT_EQ(t.object("still").position().x, 1);
  // With the easing at full strength a layer moves by its scale times the camera's move.
  EXPECT_NEAR(t.object("deep").position().x, 1 + 5.9f * 0.5f, 1e-3);
  EXPECT_NEAR(t.object("front").position().x, 1 - 5.9f * 0.5f, 1e-3);
}

// Each layer of a planet's background: its sprite and the two copies beside it.
struct Strip {
  engine::Object* layer;
  float left, right;  // world x the three sprites cover
};
Strip strip(test::GameWorld& t, const std::string& layer) {
  engine::Object& o = t.object(layer);
  float left = 1e9f, right = -1e9f;
  auto cover = [&](engine::Object& part) {
    auto* s = part.get<engine::SpriteRenderer>();
    left = std::min(left, s->bounds_center().x - s->bounds_extents().x);
    right = std::max(right, s->bounds_center().x + s->bounds_extents().x);
  };
  cover(o);
  for (engine::Object* child : o.children()) cover(*child);
  return {&o, left, right};
}

TEST(Paralaxefect, EveryPlanetsRepeatingLayersCoverTheViewWhereverTheCameraGoes) {
  for (const char* theme : {"forest", "desert", "ice", "lava"}) {
    SCOPED_TRACE(theme);
    test::GameWorld t;
    const std::string tpl = std::string("Parallax_") + theme;
    t.load(R"({"objects": [
      {"name": "camera", "position": [0, 0, -10], "components": [{"class": "Camera", "size": 5}],
       "children": [{"template": ")" +
           tpl + R"(", "override": [
         {"at": "sky", "class": "Paralaxefect", "cam": "camera"},
         {"at": "hills", "class": "Paralaxefect", "cam": "camera"},
         {"at": "near", "class": "Paralaxefect", "cam": "camera"}]}]}
    ]})");
    t.step();
    const engine::WorldRect view = t.component<engine::Camera>("camera").view_rect();
    const float half = view.width() / 2;
    // Out 300 units at a run's speed and more, and back past the start.
    float x = 0, worst = 1e9f;
    for (int i = 0; i < 2400; ++i) {
      x += i < 1200 ? 0.3f : -0.4f;
      t.object("camera").set_position({x, 0, -10});
      t.step();
      for (const char* layer : {"sky", "hills", "near"}) {
        const Strip s = strip(t, layer);
        worst = std::min({worst, (x - half) - s.left, s.right - (x + half)});
      }
    }
    EXPECT_GT(worst, 0) << "a layer left part of the view uncovered";
  }
}

TEST(Paralaxefect, ALayerMovingWithTheCameraStaysFixedOnScreenAndNeverWraps) {
  test::GameWorld t;
  t.load(R"({"objects": [
    {"name": "camera", "position": [0, 0, -10], "components": [{"class": "Camera"}]},
    {"name": "sky", "position": [2, 0, 0], "components": [
      {"class": "SpriteRenderer", "sprite": "parallax/ice_sky", "pixelsPerUnit": 16},
      {"class": "Paralaxefect", "cam": "camera", "paralaxEffect": 1}]}
  ]})");
  t.step();
  for (int i = 0; i < 600; ++i) {
    t.object("camera").set_position({i * 0.5f, 0, -10});
    t.step();
  }
  t.step(2);  // the layer moves in physics steps, which not every frame holds
  EXPECT_NEAR(t.object("sky").position().x - t.object("camera").position().x, 2, 1e-3);
  EXPECT_FLOAT_EQ(t.component<Paralaxefect>("sky").startpos, 2);
  EXPECT_FLOAT_EQ(t.component<Paralaxefect>("sky").length, 20);
}

TEST(menusky, SlidesItsTextureAtItsSpeedInGameTime) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "sky", "position": [0, 0.25, 0], "components": [
    {"class": "SpriteRenderer", "sprite": "parallax/forest_sky"},
    {"class": "menusky", "speed": 0.5}]}]})");
  t.step(120);
  const engine::Vec2 offset = t.component<engine::SpriteRenderer>("sky").texture_offset();
  EXPECT_NEAR(offset.x, t.time() * 0.5, 1e-4);
  EXPECT_FLOAT_EQ(offset.y, 0.25f);
}

}  // namespace
