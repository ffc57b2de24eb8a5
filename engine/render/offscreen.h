#pragma once
// Drawing without a window: a software renderer on an image in memory. Screenshots, reference
// image tests and benchmarks use it; it needs no display.

#include <filesystem>
#include <memory>

#include "engine/render/png_file.h"
#include "engine/render/sprite_art.h"

namespace engine {

class Painter;
class World;

class OffscreenCanvas {
 public:
  // An image of width x height pixels for drawing the world's frames. Throws std::runtime_error
  // when the world has no presentation system or SDL cannot make the renderer.
  OffscreenCanvas(World& world, int width, int height);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // Draws the world's current frame into the image (finished when this returns); a picture of
  // the whole level leaves out the interface and what rides on the camera.
  void draw(bool level_picture = false);
  // The image as it stands.
  Art pixels() const;
  // Writes the image as a PNG; false (logged) on failure.
  bool save_png(const std::filesystem::path& file) const;

 private:
  struct Sdl;
  World& world_;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine
