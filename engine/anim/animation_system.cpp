#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/anim_files.h"
#include "engine/anim/animated.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/scene/world.h"

namespace engine {

// Without an installed system the component is not signed up, so install_animation must come
// before components are created.
void Animated::on_create() {
  if (AnimationSystem* s = world().system<AnimationSystem>()) s->add(*this);
}

AnimationSystem::AnimationSystem(std::filesystem::path data_dir)
    : dir_(std::move(data_dir) / "anim") {}

AnimationSystem::~AnimationSystem() = default;

const AnimClip& AnimationSystem::clip_or_throw(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return *it->second;
  if (auto it = clip_errors_.find(name); it != clip_errors_.end())
    throw DataError(it->second, "", "cannot be used (see the error logged for it)");
  try {
    auto clip = read_clip_file(dir_, name);
    return *clips_.emplace(std::string(name), std::move(clip)).first->second;
  } catch (const DataError& e) {
    // Remembering the failure spares later calls another read; they get the short error above,
    // while this first one carries the details.
    clip_errors_.emplace(std::string(name),
                         (dir_ / "clips" / (std::string(name) + ".json")).string());
    throw;
  }
}

const AnimClip* AnimationSystem::clip(std::string_view name) {
  // Taken before the call, because clip_or_throw records a new failure itself and it would then go
  // unlogged.
  const bool known_bad = clip_errors_.count(name) > 0;
  try {
    return &clip_or_throw(name);
  } catch (const DataError& e) {
    if (!known_bad) log_line(e.what());
    return nullptr;
  }
}

const AnimController* AnimationSystem::controller(std::string_view name) {
  if (auto it = controllers_.find(name); it != controllers_.end()) return it->second.get();
  std::unique_ptr<AnimController> c;
  try {
    c = read_controller_file(
        dir_, name, [this](std::string_view n) -> const AnimClip& { return clip_or_throw(n); });
  } catch (const DataError& e) {
    log_line(e.what());
  }
  // After a failure c is null and is stored too, so later calls return nullptr without reading or
  // logging again.
  return controllers_.emplace(std::string(name), std::move(c)).first->second.get();
}

void AnimationSystem::add(Animated& component) {
  members_.push_back({component.handle(), &component});
}

void AnimationSystem::after_frame_moments(World& world) {
  // By index: an animation event may create objects that sign up during the loop.
  size_t kept = 0;
  for (size_t i = 0; i < members_.size(); ++i) {
    // Ahead of the walk: a member's slot and its first lines (its state and playback), then,
    // once those are there, the renderer its frame will look at.
    if (i + kPrefetchAheadQuick < members_.size()) {
      const Member& far = members_[i + kPrefetchAheadQuick];
      prefetch(far.animated, 4);
      world.prefetch_slot(far.handle);
    }
    if (i + kPrefetchAheadQuick / 2 < members_.size()) {
      const Member& near = members_[i + kPrefetchAheadQuick / 2];
      if (world.component_at(near.handle) == near.animated) prefetch(near.animated->memory_hint());
    }
    const Member m = members_[i];
    if (world.component_at(m.handle) != m.animated) continue;  // removed
    members_[kept++] = m;
    // From the world's slot: the members standing still or resting cost no visit.
    if (world.component_due(m.handle)) m.animated->advance(world.clock());
  }
  members_.resize(kept);
}

}  // namespace engine
