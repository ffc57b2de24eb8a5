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

  // Full screen: whether the game is shown full screen (a window run: what its window shows;
  // headless: what was last asked for). A request is taken by the window loop, which switches
  // before the next frame and says what it shows.
  bool full_screen() const { return full_screen_; }
  void request_full_screen(bool on) {
    requested_ = on;
    has_request_ = true;
    full_screen_ = on;
  }
  bool take_full_screen_request(bool& on) {
    if (!has_request_) return false;
    on = requested_;
    has_request_ = false;
    return true;
  }
  void set_full_screen_shown(bool on) { full_screen_ = on; }

  // Moves particle effects on by the frame's game time.
  void end_of_frame_updates(World& world) override;

 private:
  ArtLibrary art_;
  const ClassInfo* particle_class_ = nullptr;  // looked up once; the registry never changes
  int width_ = 1280, height_ = 720;
  bool full_screen_ = false;
  bool requested_ = false, has_request_ = false;
};

// The world's presentation system, or nullptr when it has none. Valid for the world's lifetime.
Presentation* presentation(World& world);

}  // namespace engine
