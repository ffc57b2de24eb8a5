#pragma once
// A component lives on one object. Scripts are components; so are the engine's own bodies,
// colliders, sprites, sound sources and interface elements. The engine calls the moments below
// in the order of the frame (see World::step).

#include <cstdint>
#include <string_view>

#include "engine/object/handle.h"

namespace engine {

class Object;
class World;
struct ClassInfo;
struct Contact;
class Sequence;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  World& world() const;
  const ClassInfo& class_info() const { return *class_info_; }
  std::string_view class_name() const;
  Handle handle() const { return handle_; }

  bool enabled() const { return enabled_; }
  // A disabled component gets no physics-step, frame or after-frame moment; its timed sequences
  // and scheduled calls keep running.
  void set_enabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool active_and_enabled() const;
  bool initialised() const { return initialised_; }

  // --- moments ---
  // Once, after the object and its fields exist (copies: after every field is set).
  virtual void on_create() {}
  // When the object becomes active in the hierarchy (also right after on_create if active).
  virtual void on_activate() {}
  // Once, before the first frame moment, the first time the component is active and enabled.
  virtual void on_init() {}
  virtual void on_physics_step() {}
  virtual void on_frame() {}
  virtual void on_after_frame() {}
  virtual void on_deactivate() {}
  // Right before the component is destroyed (its sequences are already gone).
  virtual void on_remove() {}
  virtual void on_enable_changed(bool /*enabled*/) {}

  // Contact events, delivered after each physics step. The Contact is valid during the call.
  virtual void on_trigger_enter(const Contact&) {}
  virtual void on_trigger_stay(const Contact&) {}
  virtual void on_trigger_exit(const Contact&) {}
  virtual void on_collision_begin(const Contact&) {}
  virtual void on_collision_continue(const Contact&) {}
  virtual void on_collision_end(const Contact&) {}

  // --- timed sequences and scheduled calls ---
  // Starts a timed sequence owned by this component; its first step runs inside this call.
  void start(Sequence&& sequence);
  // Calls a registered method by name (sequences registered by name start). Returns false and
  // logs when the class has no such method.
  // (Defined in registry.h, where methods are known.)
  inline bool call(std::string_view method);
  // Calls a registered method that takes one number. Returns false and logs when there is none.
  inline bool call(std::string_view method, float value);
  // Calls the named method once, delay seconds of game time from now.
  bool schedule(std::string_view method, float delay);
  // Calls it first after `first` seconds, then every `every` seconds of game time.
  bool schedule_repeating(std::string_view method, float first, float every);
  // Cancels every scheduled call of this component.
  void cancel_scheduled();
  // True while a call of this method is scheduled.
  bool is_scheduled(std::string_view method) const;
  // Logs that the class has no such method; returns false.
  bool report_missing(std::string_view method, const char* what) const;

 private:
  friend class World;
  friend class SceneBuilder;
  Object* object_ = nullptr;
  const ClassInfo* class_info_ = nullptr;
  Handle handle_;
  bool enabled_ = true;
  bool initialised_ = false;
  bool removed_ = false;
  uint32_t list_index_ = 0;  // place in the world's component list
};

// Base of the game's scripts; the engine treats it like any component.
class Script : public Component {};

}  // namespace engine
