#pragma once
// Base of the physics room's components (bodies, colliders, hinges): the link to the world's
// physics system. The link is cut when the scene unloads, because the Box2D world is cleared
// before the scene's components are removed.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/component.h"

namespace engine {

class PhysicsWorld;

class PhysicsComponent : public Component {
 public:
  // The world's physics system, or nullptr (none installed, or the scene is unloading).
  PhysicsWorld* physics() const { return physics_; }

 protected:
  // Links to the world's physics system; called first in on_create.
  void join_physics();
  // Unlinks; called last in on_remove.
  void leave_physics();
  // Logs a bad data value, naming the scene, the object path, the class and the field.
  void report(std::string_view field, const std::string& what) const;

 private:
  friend class PhysicsWorld;
  // Drops every pointer into the Box2D world (the world is being cleared).
  virtual void forget_physics() {}

  PhysicsWorld* physics_ = nullptr;
  uint32_t member_index_ = 0;
};

// "root/child/name", for messages.
std::string object_path(const Object& o);

}  // namespace engine
