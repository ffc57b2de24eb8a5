#pragma once
// Tells the player, once a run, that progress cannot be saved: the first time the progress
// store reports a write it could not make durable, a banner across the top of the screen says
// so for a few seconds of real time, with the system's reason. The store logs the failure; the
// game itself never shows errors.

#include <string>

#include "engine/render/screen_layer.h"
#include "engine/scene/system.h"

namespace engine {

class SaveNotice : public System, public ScreenLayer {
 public:
  static constexpr double kShownSeconds = 6;  // real time

  void end_of_frame_updates(World& world) override;
  void draw_layer(Painter& painter, World& world, int width, int height) override;

  // The banner's text while it is up (it is up this frame), else empty.
  const std::string& showing() const { return showing_; }

 private:
  bool told_ = false;
  double shown_at_ = 0;  // real seconds
  std::string text_;
  std::string showing_;
};

}  // namespace engine
