#pragma once
// Base of the physics room's components (bodies, colliders, hinges): the link to the world's
// physics system. The link is cut when the scene unloads, because the Box2D world is cleared
// before the scene's components are removed.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/component.h"

namespace engine {

class FieldCheck;
class PhysicsWorld;

class PhysicsComponent : public Component {
 public:
  // The world's physics system, or nullptr (none installed, or the scene is unloading).
  PhysicsWorld* physics() const { return physics_; }

  // Notes every bad data value; the loader calls it on the scene's values before anything is
  // built, and refuses the scene if anything is noted.
  virtual void check_fields(FieldCheck& check) const = 0;

 protected:
  // Links to the world's physics system; called first in on_create.
  void join_physics();
  // Unlinks; called last in on_remove.
  void leave_physics();
  // Logs a bad data value, naming the scene, the object path, the class and the field.
  void report(std::string_view field, const std::string& what) const;
  // Runs check_fields and logs what it finds; true when nothing. The loader has refused bad
  // values already, so this speaks only for values that code set or changed.
  bool fields_ok() const;
  // Notes field unless v is a finite number of 0 or more.
  static void check_non_negative(FieldCheck& check, const char* field, float v);

 private:
  friend class PhysicsWorld;
  // Drops every pointer into the Box2D world (the world is being cleared).
  virtual void forget_physics() {}

  PhysicsWorld* physics_ = nullptr;
  uint32_t member_index_ = 0;
};

// "root/child/name", for messages.
std::string object_path(const Object& o);
// A number as a message shows it: "-2", "0.25", "1e+20".
std::string number_text(float v);

}  // namespace engine
