#pragma once
// Two stand-ins used only by the developers' "sandbox" scene, until the real moving platforms
// and camera scripts exist.
//
// sandboxMover data keys: travel (units from the start point to the far end), speed (units per
// second). It moves its object back and forth every frame, as level scripts move platforms, so
// that whatever rides it as a child moves along.
// sandboxCamera data keys: offset (units from the followed object). It follows the object named
// "player" after every frame.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class sandboxMover : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<sandboxMover>& c);

  engine::Vec2 travel{4, 0};
  float speed = 1.5f;

 private:
  engine::Vec3 start_;
  float along_ = 0;  // units from the start, 0 to the travel's length
  bool outward_ = true;
};

class sandboxCamera : public engine::Script {
 public:
  void on_init() override;
  void on_after_frame() override;
  static void describe(engine::ClassBuilder<sandboxCamera>& c);

  engine::Vec2 offset{0, 1.5f};

 private:
  engine::ObjectRef target_;
};
