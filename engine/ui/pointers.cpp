/*
 * Routes pointers between the interface and the on-screen controls. down decides the owner: a
 * press that ui_ takes is kept out of fingers_, while move and up are passed to both sides. feed
 * then hands the remaining fingers to the controls and on to the world's input.
 */
#include "engine/ui/pointers.h"

#include <algorithm>
#include <vector>

#include "engine/input/input_recorder.h"
#include "engine/scene/world.h"
#include "engine/ui/on_screen_controls.h"

namespace engine {

void Pointers::set_screen(int width, int height) {
  // At least 1, because normalised divides by both sizes.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void Pointers::down(World& world, int64_t id, Vec2 px) {
  Vec2 n = normalised(px);
  if (ui_.down(world, id, px, width_, height_)) {
    if (recorder_) recorder_->touch_down(id, n);
    return;
  }
  fingers_[id] = {id, n, n};
}

void Pointers::move(World& world, int64_t id, Vec2 px) {
  ui_.move(world, id, px, width_, height_);
  if (recorder_) recorder_->touch_move(id, normalised(px));
  auto it = fingers_.find(id);
  // The entry's other point keeps where the finger went down.
  if (it != fingers_.end()) it->second.position = normalised(px);
}

void Pointers::up(World& world, int64_t id, Vec2 px) {
  ui_.up(world, id, px, width_, height_);
  if (recorder_) recorder_->touch_up(id, normalised(px));
  fingers_.erase(id);
}

void Pointers::hover(World& world, Vec2 px) {
  ui_.hover(world, px, width_, height_);
}

void Pointers::reset() {
  fingers_.clear();
  ui_.reset();
  if (recorder_) recorder_->touches_forgotten();
}

void Pointers::feed(World& world, OnScreenControls& controls) const {
  std::vector<Finger> fingers;
  fingers.reserve(fingers_.size());
  for (const auto& [id, f] : fingers_) fingers.push_back(f);
  // Visibility must be current before update sees the fingers, and update must run before feed
  // passes the result on.
  controls.follow(world);
  TouchControls& touch = controls.touch();
  touch.update(fingers);
  touch.feed(world.input());
}

}  // namespace engine
