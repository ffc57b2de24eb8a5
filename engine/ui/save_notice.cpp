#include "engine/ui/save_notice.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace engine {

namespace {

// "cannot create /home/ann/.local/share/orbit-hop/progress.store.tmp: Read-only file system":
// the player needs the system's part, not the path.
std::string banner_text(const std::string& problem) {
  const size_t cut = problem.rfind(": ");
  if (cut == std::string::npos) return "Progress cannot be saved";
  return "Progress cannot be saved: " + problem.substr(cut + 2);
}

}  // namespace

void SaveNotice::end_of_frame_updates(World& world) {
  const double now = world.clock().real_time();
  if (!told_) {
    const std::string& problem = progress_store().save_problem();
    if (problem.empty()) return;
    told_ = true;
    shown_at_ = now;
    text_ = banner_text(problem);
  }
  if (now - shown_at_ < kShownSeconds) {
    showing_ = text_;
  } else {
    showing_.clear();
    text_.clear();
  }
}

void SaveNotice::draw_layer(Painter& painter, World& world, int width, int height) {
  if (showing_.empty()) return;
  // Fades out over its last half second.
  const double left = kShownSeconds - (world.clock().real_time() - shown_at_);
  const float alpha = float(std::clamp(left / 0.5, 0.0, 1.0));
  const float h = float(height), w = float(width);
  // Top centre, below the counters and clear of the buttons at the top right.
  const ScreenRect band{w * 0.25f, h * 0.11f, w * 0.5f, h * 0.075f};
  painter.fill(band, {0.07f, 0.06f, 0.12f, 0.88f * alpha});
  painter.fill({band.x, band.y + band.h - 3, band.w, 3}, {0.95f, 0.55f, 0.2f, alpha});
  painter.draw_text(Handle{}, showing_, "", TextAlign::Center, std::max(12, height / 34), band,
                    {1, 0.93f, 0.8f, alpha});
}

}  // namespace engine
