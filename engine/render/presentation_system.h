#pragma once
// The world's presentation system: the art it draws, the input settings, the on-screen
// controls' state, the size of the screen drawn to, and the particle effects' clock. Drawing
// itself is done by a Painter on whatever target the window or a screenshot provides.

#include <memory>

#include "engine/input/key_bindings.h"
#include "engine/input/touch_controls.h"
#include "engine/render/art_library.h"
#include "engine/scene/system.h"

namespace engine {

struct ClassInfo;

class World;
struct WorldSetup;

class Presentation : public System {
 public:
  // Reads assets/settings/input.json; throws DataError when it is broken.
  Presentation(World& world, const WorldSetup& setup);

  ArtLibrary& art() { return art_; }
  const InputSettings& input_settings() const { return settings_; }
  TouchControls& touch() { return touch_; }
  bool headless() const { return headless_; }

  // Size in pixels of the screen drawn to: the window's, else 1280 x 720 (screenshots).
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  void set_screen_size(int width, int height);

  // Moves particle effects on by the frame's game time.
  void end_of_frame_updates(World& world) override;

 private:
  ArtLibrary art_;
  InputSettings settings_;
  TouchControls touch_;
  bool headless_ = true;
  const ClassInfo* particle_class_ = nullptr;  // looked up once; the registry never changes
  int width_ = 1280, height_ = 720;
};

// The world's presentation system, or nullptr when it has none. Valid for the world's lifetime.
Presentation* presentation(World& world);

}  // namespace engine
