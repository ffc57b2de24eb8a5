#pragma once
// A stand-in used only by the developers' "sandbox" scene, until the real moving platforms
// exist.
//
// sandboxMover data keys: travel (units from the start point to the far end), speed (units per
// second). It moves its object back and forth every frame, as level scripts move platforms, so
// that whatever rides it as a child moves along.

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
