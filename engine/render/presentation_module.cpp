#include "engine/render/presentation_module.h"

#include <exception>
#include <memory>

#include "engine/base/log.h"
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

}  // namespace engine
