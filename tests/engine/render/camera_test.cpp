// The camera's view rectangle, view <-> world conversions, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "support/test_world.h"

namespace {

struct ViewCase {
  engine::Vec2 view;
  engine::Vec2 world;
};

TEST(Camera, ViewAndWorldPointsConvertBothWays) {
  test::TestWorld t;
  // size is half the view height; the width follows the 16:9 aspect: half width 8.
  t.load(R"({"objects": [{"name": "cam", "position": [2, 1, -10],
             "components": [{"class": "Camera", "size": 4.5}]}]})");
  auto& cam = t.component<engine::Camera>("cam");
  const ViewCase cases[] = {
      {{0, 0}, {-6, -3.5}},      // bottom left
      {{1, 1}, {10, 5.5}},       // top right
      {{0.5, 0.5}, {2, 1}},      // centre: the camera's own x and y
      {{1, 0}, {10, -3.5}},      // bottom right
      {{-0.5, 2}, {-14, 14.5}},  // outside the view still maps linearly
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "view (" << c.view.x << ", " << c.view.y << ")");
    engine::Vec3 w = cam.view_to_world(c.view);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    engine::Vec2 back = cam.world_to_view({c.world.x, c.world.y, 3});
    EXPECT_NEAR(back.x, c.view.x, 1e-5);
    EXPECT_NEAR(back.y, c.view.y, 1e-5);
  }
  engine::WorldRect r = cam.view_rect();
  EXPECT_NEAR(r.width(), 16, 1e-4);
  EXPECT_NEAR(r.height(), 9, 1e-4);
}

TEST(Camera, ViewFollowsTheCameraAndItsAspect) {
  test::TestWorld t;
  t.load(R"({"objects": [{"name": "cam", "components": [{"class": "Camera", "size": 2,
             "aspect": 0.5}]}]})");
  auto& cam = t.component<engine::Camera>("cam");
  t.object("cam").set_position({10, -4, 0});
  engine::WorldRect r = cam.view_rect();
  EXPECT_NEAR(r.min.x, 9, 1e-5);  // a tall view: half width 1
  EXPECT_NEAR(r.max.x, 11, 1e-5);
  EXPECT_NEAR(r.min.y, -6, 1e-5);
  EXPECT_NEAR(r.max.y, -2, 1e-5);
}

TEST(Camera, MainCameraIsTheFirstActiveEnabledOneMarkedMain) {
  test::TestWorld t;
  t.load(R"({"objects": [
    {"name": "off", "active": false, "components": [{"class": "Camera"}]},
    {"name": "notMain", "components": [{"class": "Camera", "main": false}]},
    {"name": "disabled", "components": [{"class": "Camera"}]},
    {"name": "main", "components": [{"class": "Camera"}]},
    {"name": "later", "components": [{"class": "Camera"}]}
  ]})");
  t.component<engine::Camera>("disabled").set_enabled(false);
  EXPECT_EQ(engine::main_camera(t.world()), &t.component<engine::Camera>("main"));
  t.object("main").set_active(false);
  EXPECT_EQ(engine::main_camera(t.world()), &t.component<engine::Camera>("later"));
  t.object("later").set_active(false);
  EXPECT_EQ(engine::main_camera(t.world()), nullptr);
}

}  // namespace
