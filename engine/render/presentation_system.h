#pragma once
// The world's presentation system: the art it draws, the size of the screen drawn to, and the
// particle effects' clock. Drawing itself is done by a Painter on whatever target the window or
// a screenshot provides.

#include "engine/render/art_library.h"
#include "engine/scene/system.h"

namespace engine {

struct ClassInfo;
class World;

class Presentation : public System {
 public:
  // Art comes from the world's data folder, sprites/.
  explicit Presentation(World& world);

  ArtLibrary& art() { return art_; }

  // Size in pixels of the screen drawn to: the window's, else 1280 x 720 (screenshots).
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  void set_screen_size(int width, int height);

  // Moves particle effects on by the frame's game time.
  void end_of_frame_updates(World& world) override;

 private:
  ArtLibrary art_;
  const ClassInfo* particle_class_ = nullptr;  // looked up once; the registry never changes
  int width_ = 1280, height_ = 720;
};

// The world's presentation system, or nullptr when it has none. Valid for the world's lifetime.
Presentation* presentation(World& world);

}  // namespace engine
