#pragma once
// An orthographic 2D camera. Class "Camera".
//
// View points run from (0, 0) at the bottom left of the view to (1, 1) at the top right. The
// camera looks along z from its object's x and y; its rotation is ignored.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace engine {

// A rectangle in world units.
struct WorldRect {
  Vec2 min, max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
};

class Camera : public Component {
 public:
  float size() const { return size_; }
  void set_size(float s) { size_ = s; }
  float aspect() const { return aspect_; }
  void set_aspect(float a) { aspect_ = a; }
  bool main() const { return main_; }
  void set_main(bool on) { main_ = on; }
  Color background() const { return background_; }
  void set_background(Color c) { background_ = c; }

  // What the camera sees now, in world units.
  WorldRect view_rect() const;
  // View point (0..1 each way, may lie outside) to world point (z 0), and back.
  Vec3 view_to_world(Vec2 view) const;
  Vec2 world_to_view(Vec3 world) const;

  void check_fields(FieldCheck& check) const;
  static void describe(ClassBuilder<Camera>& c);

 protected:
  float size_ = 5;               // half the view height, world units; above 0
  float aspect_ = 16.0f / 9.0f;  // view width / height; above 0
  bool main_ = true;             // drawing uses the first active, enabled camera with main set
  Color background_{0.08f, 0.09f, 0.14f, 1};  // behind everything
};

// The camera drawing uses: the first active, enabled Camera with main set; nullptr when none.
// Valid until the camera is removed.
Camera* main_camera(World& world);

}  // namespace engine
