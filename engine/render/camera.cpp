/*
 * Maps between world units and view points through one rectangle, worked out anew at each call
 * from the object's position, the size and the aspect, so a moved camera needs no update.
 * main_camera picks the camera that drawing uses.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/object/object.h"
#include "engine/scene/world.h"

namespace engine {

void Camera::describe(ClassBuilder<Camera>& c) {
  c.field("size", &Camera::size_);
  c.field("aspect", &Camera::aspect_);
  c.field("main", &Camera::main_);
  c.field("background", &Camera::background_);
}

void Camera::check_fields(FieldCheck& check) const {
  // Written as a negation so that NaN is reported too.
  if (!(size_ > 0)) check.error("size", "expected half the view height, above 0");
  if (!(aspect_ > 0)) check.error("aspect", "expected the view's width / height, above 0");
}

WorldRect Camera::view_rect() const {
  Vec3 p = object().position();
  // A size of 0 or less is raised to a tiny one, as world_to_view divides by the sides.
  float half_h = std::max(size_, 1e-6f);
  float half_w = half_h * std::max(aspect_, 1e-6f);
  return {{p.x - half_w, p.y - half_h}, {p.x + half_w, p.y + half_h}};
}

Vec3 Camera::view_to_world(Vec2 view) const {
  WorldRect r = view_rect();
  return {r.min.x + view.x * r.width(), r.min.y + view.y * r.height(), 0};
}

Vec2 Camera::world_to_view(Vec3 world) const {
  WorldRect r = view_rect();
  return {(world.x - r.min.x) / r.width(), (world.y - r.min.y) / r.height()};
}

static bool usable(Camera* c) {
  return c && c->main() && c->active_and_enabled();
}

Camera* main_camera(World& world) {
  // Scenes hold one camera as a rule: the class index finds it without a scan.
  if (Camera* first = world.find<Camera>(); usable(first)) return first;
  // The first camera found may be switched off or not main, so the others get their turn.
  std::vector<Camera*> cameras;
  world.collect(cameras);
  for (Camera* cam : cameras)
    if (usable(cam)) return cam;
  return nullptr;
}

}  // namespace engine
