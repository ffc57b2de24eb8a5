/*
 * Connects the drawing classes to a world and saves its frames as pictures. Both kinds of picture
 * go through an OffscreenCanvas, whose exceptions are turned into a log line and a false result. A
 * level picture borrows the main camera for one draw: it measures the tile layers, fits the camera
 * to them, draws, and then restores the camera.
 */
#include "engine/render/presentation_module.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/registry.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/particle_effect.h"
#include "engine/render/presentation_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/world.h"

namespace engine {

void register_presentation_classes(Registry& registry) {
  // One class stands for all four: they are added together, so finding this one means the others
  // are there too.
  if (registry.find("SpriteRenderer")) return;
  registry.add<Camera>("Camera");
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<ParticleEffect>("ParticleEffect");
  registry.add<TileLayer>("TileLayer");
}

void install_presentation(World& world) {
  if (!world.system<Presentation>()) world.add_system(std::make_unique<Presentation>(world));
}

bool save_screenshot(World& world, const std::filesystem::path& file) {
  Presentation* p = presentation(world);
  if (!p) {
    log_line(file.string() + ": no screenshot: the world has no presentation system");
    return false;
  }
  // Uses the size last set on the presentation system, so the picture matches the screen being
  // drawn to.
  return save_screenshot(world, file, p->screen_width(), p->screen_height());
}

bool save_screenshot(World& world, const std::filesystem::path& file, int width, int height) {
  try {
    OffscreenCanvas canvas(world, width, height);
    canvas.draw();
    return canvas.save_png(file);
  } catch (const std::exception& e) {
    log_line(file.string() + ": no screenshot: " + e.what());
    return false;
  }
}

bool save_level_picture(World& world, const std::filesystem::path& file, int pixels_per_unit) {
  Camera* cam = main_camera(world);
  bool found = false;
  Vec2 lo{0, 0}, hi{0, 0};
  for (Component* c : world.components()) {
    auto* layer = dynamic_cast<TileLayer*>(c);
    if (!layer || !layer->active_and_enabled()) continue;
    Vec3 at = layer->object().position();
    Vec2 a{at.x, at.y};
    // A layer's position is its lower left corner: at (2, 1) with 10 columns and 5 rows of unit
    // tiles it reaches (12, 6).
    Vec2 b{at.x + layer->columns() * layer->size().x, at.y + layer->rows() * layer->size().y};
    // The first layer replaces the box instead of widening it; otherwise the initial (0, 0) would
    // stretch every picture to the origin.
    lo = found ? Vec2{std::min(lo.x, a.x), std::min(lo.y, a.y)} : a;
    hi = found ? Vec2{std::max(hi.x, b.x), std::max(hi.y, b.y)} : b;
    found = true;
  }
  if (!cam || !found || pixels_per_unit < 1) {
    log_line(file.string() + ": no level picture: the scene needs a camera and a tile layer");
    return false;
  }
  // A box of 40 x 12 units at 16 pixels a unit gives 640 x 192 pixels.
  const int width = int(std::lround((hi.x - lo.x) * pixels_per_unit));
  const int height = int(std::lround((hi.y - lo.y) * pixels_per_unit));
  Object& o = cam->object();
  const Vec3 position = o.position();
  const float size = cam->size(), aspect = cam->aspect();
  o.set_position({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, position.z});
  // The camera's size is half the height it shows, hence the division by 2.
  cam->set_size((hi.y - lo.y) / 2);
  cam->set_aspect((hi.x - lo.x) / (hi.y - lo.y));
  bool saved = false;
  // Caught here rather than passed on, so that the lines restoring the camera still run when
  // drawing fails.
  try {
    OffscreenCanvas canvas(world, width, height);
    canvas.draw(true);
    saved = canvas.save_png(file);
  } catch (const std::exception& e) {
    log_line(file.string() + ": no level picture: " + e.what());
  }
  o.set_position(position);
  cam->set_size(size);
  cam->set_aspect(aspect);
  return saved;
}

}  // namespace engine
