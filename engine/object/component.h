#pragma once
// A component lives on one object. Scripts are components; so are the engine's own bodies,
// colliders, sprites, sound sources and interface elements. The engine calls the moments below
// in the order of the frame (see World::step).

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>

#include "engine/object/block_pool.h"
#include "engine/object/handle.h"

namespace engine {

class Object;
class World;
struct ClassInfo;
struct Contact;
class Sequence;

// The moments a class may implement that the world calls often, one bit each. The registry
// finds a class's bits when the class is registered (moments_of in registry.h); the frame and
// the contact events reach only the components whose class has the bit.
enum Moment : uint32_t {
  kMomentPhysicsStep = 1u << 0,
  kMomentFrame = 1u << 1,
  kMomentAfterFrame = 1u << 2,
  kMomentTriggerEnter = 1u << 3,
  kMomentTriggerStay = 1u << 4,
  kMomentTriggerExit = 1u << 5,
  kMomentCollisionBegin = 1u << 6,
  kMomentCollisionContinue = 1u << 7,
  kMomentCollisionEnd = 1u << 8,
  kMomentsContact = kMomentTriggerEnter | kMomentTriggerStay | kMomentTriggerExit |
                    kMomentCollisionBegin | kMomentCollisionContinue | kMomentCollisionEnd,
  kMomentsAll = (1u << 9) - 1,
};

// Aligned to a cache line: what the frame checks before each moment (the class's moments, the
// flags, the object) is then one line of each component, fetched once.
class alignas(64) Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;
  // Components come from the block pool (block_pool.h): those of one size made one after
  // another lie one after another, as the frame's walks over them read them.
  static void* operator new(std::size_t size, std::align_val_t) { return take_block(size); }
  static void operator delete(void* p, std::size_t size, std::align_val_t) noexcept {
    give_block(p, size);
  }

  Object& object() const { return *object_; }
  World& world() const;
  const ClassInfo& class_info() const { return *class_info_; }
  std::string_view class_name() const;
  Handle handle() const { return handle_; }
  // The Moment bits of its class: the moments the world calls on it.
  uint32_t moments() const { return moments_; }
  // Rises with every component the world makes: the order they were made in.
  uint64_t serial() const { return serial_; }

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

 protected:
  // A component that has nothing to do in its system's walk for now (an animation that is not
  // playing) says so, and the walk passes it by without reading it; it says so again when it
  // has work. Kept in the world's slot, beside the state the walks read.
  void set_resting(bool on);

 private:
  friend class World;
  friend class SceneBuilder;
  friend class Object;
  // Copies the enabled, active and initialised state into the world's slot of the component;
  // called at every change of any of them.
  void note_state() const;

  Object* object_ = nullptr;
  const ClassInfo* class_info_ = nullptr;
  Handle handle_;
  bool enabled_ = true;
  bool initialised_ = false;
  bool removed_ = false;
  uint32_t moments_ = 0;
  uint64_t serial_ = 0;
  // 48 bytes so far: the first fields of a script share this first line, which every moment
  // reads. Where the world keeps it in its lists, it keeps itself (World::ComponentPlaces).
};

// Base of the game's scripts; the engine treats it like any component.
class Script : public Component {};

}  // namespace engine
