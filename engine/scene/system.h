#pragma once
// A world system: an engine service with its own part of the frame (physics, animation,
// audio, drawing). Systems are installed by the engine rooms that own them; the world calls
// them at fixed points of the frame. All hooks are optional.

#include <nlohmann/json_fwd.hpp>

namespace engine {

class World;

class System {
 public:
  virtual ~System() = default;
  // One physics step of dt seconds: simulate, then deliver the step's contact events.
  virtual void physics_step(World&, float /*dt*/) {}
  // After initialisation, before the frame moments of the scripts (interface focus reads and
  // may take this frame's presses here).
  virtual void before_frame_moments(World&) {}
  // After the frame moments of every script (animation advances here).
  virtual void after_frame_moments(World&) {}
  // After the after-frame moments (audio bookkeeping, drawing).
  virtual void end_of_frame_updates(World&) {}
  // Before a scene's objects are removed, and after a new scene was built.
  virtual void scene_unloading(World&) {}
  virtual void scene_loaded(World&) {}
  // Adds the system's part of a headless dump (e.g. "sounds").
  virtual void dump(World&, nlohmann::json&) {}
};

}  // namespace engine
