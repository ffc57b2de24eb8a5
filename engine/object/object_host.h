#pragma once
// What objects and components need from the world that holds them, declared here so that this
// room stands below the scene and time rooms: the slots their weak references resolve through,
// and the world's services they call (its indexes, the moments of an object that becomes
// active or not, timed sequences and scheduled calls). The World implements it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/prefetch.h"
#include "engine/base/sequence.h"
#include "engine/object/handle.h"
#include "engine/object/object.h"

namespace engine {

struct ClassInfo;
struct MethodInfo;

class ObjectHost {
 public:
  virtual ~ObjectHost() = default;

  // The object or component in a slot, or nullptr once it was removed (or for none).
  Object* object_at(Handle h) const {
    if (!h || h.index >= object_slots_.size()) return nullptr;
    const ObjectSlot& s = object_slots_[h.index];
    return s.generation == h.generation ? s.object.get() : nullptr;
  }
  Component* component_at(Handle h) const {
    if (!h || h.index >= component_slots_.size()) return nullptr;
    const ComponentSlot& s = component_slots_[h.index];
    return s.generation == h.generation ? s.component : nullptr;
  }
  // True while the component is there, enabled, and its object active in the hierarchy (what
  // Component::active_and_enabled says), read from the slot without touching the component.
  bool component_live(Handle h) const {
    if (!h || h.index >= component_slots_.size()) return false;
    const ComponentSlot& s = component_slots_[h.index];
    return s.generation == h.generation && (s.state & kSlotLive);
  }
  // Live, and not resting (Component::set_resting): what a system's walk visits.
  // Starts fetching a component's slot (what component_due reads), for a walk a few places
  // ahead of it.
  void prefetch_slot(Handle h) const {
    if (h.index < component_slots_.size()) prefetch(&component_slots_[h.index]);
  }
  bool component_due(Handle h) const {
    if (!h || h.index >= component_slots_.size()) return false;
    const ComponentSlot& s = component_slots_[h.index];
    return s.generation == h.generation && (s.state & (kSlotLive | kSlotResting)) == kSlotLive;
  }
  // Counts the objects that changed layer, so that who keeps a copy of the layers (physics)
  // can tell whether it is still exact.
  uint64_t layer_changes() const { return layer_changes_; }

 protected:
  ObjectHost() {
    // Slot 0 stays empty so that a zero handle means none.
    object_slots_.emplace_back();
    component_slots_.emplace_back();
  }
  ObjectHost(const ObjectHost&) = delete;
  ObjectHost& operator=(const ObjectHost&) = delete;

  struct ObjectSlot {
    std::unique_ptr<Object> object;
    uint32_t generation = 1;
  };
  // What a walk over many components tests before it calls one, kept beside the pointer so
  // that the components that will not run are never read. Component::note_state keeps it.
  enum : uint8_t { kSlotLive = 1, kSlotInitialised = 2, kSlotResting = 4 };
  struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 1;
    uint8_t state = 0;  // kSlot bits; 0 while empty
  };
  std::vector<ObjectSlot> object_slots_;
  std::vector<uint32_t> free_objects_;
  std::vector<ComponentSlot> component_slots_;
  std::vector<uint32_t> free_components_;

 private:
  friend class Object;
  friend class Component;
  uint64_t layer_changes_ = 0;

  // An object's name or tag leaves (add false) or joins (add true) the lookups.
  virtual void index_name(Object& o, bool add) = 0;
  virtual void index_tag(Object& o, bool add) = 0;
  // Runs the activated or deactivated moments of the object's components.
  virtual void object_activity_changed(Object& o, bool now_active) = 0;
  // Gives the component a slot on the object; returns it.
  virtual Component* attach(Object& object, std::unique_ptr<Component> component,
                            const ClassInfo& cls) = 0;
  // Takes the sequence over for owner and runs its first step now.
  virtual void start_sequence(Handle owner, Sequence&& sequence) = 0;
  // Calls method on owner delay seconds of game time from now, then every `every` seconds
  // (every <= 0: once).
  virtual void schedule_call(Handle owner, const MethodInfo* method, float delay, float every) = 0;
  virtual void cancel_calls(Handle owner) = 0;
  virtual bool has_call(Handle owner, const MethodInfo* method) const = 0;
};

}  // namespace engine
