/*
 * Ties components to the world's physics system and turns bad field values into log lines. Joining
 * and leaving are handed to PhysicsWorld, which sets and clears physics_, while fields_ok runs the
 * subclass's check_fields and sends each finding through report.
 */
#include "engine/physics/physics_component.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/object/registry.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

void PhysicsComponent::join_physics() {
  // A second join would enter the component in the member list twice.
  if (physics_) return;
  if (PhysicsWorld* pw = world().system<PhysicsWorld>()) pw->join(*this);
}

void PhysicsComponent::leave_physics() {
  // Already null after a scene unload, so a component removed later does not touch the new Box2D
  // world.
  if (physics_) physics_->leave(*this);
}

void PhysicsComponent::report(std::string_view field, const std::string& what) const {
  std::string where = object_path(object()) + ": " + std::string(class_name());
  if (!field.empty()) where += "." + std::string(field);
  log_line(DataError(world().scene().name, where, what).what());
}

bool PhysicsComponent::fields_ok() const {
  FieldCheck check{std::filesystem::path()};
  check_fields(check);
  for (const auto& [field, message] : check.errors()) report(field, message);
  return check.errors().empty();
}

void PhysicsComponent::check_non_negative(FieldCheck& check, const char* field, float v) {
  if (!(std::isfinite(v) && v >= 0))
    check.error(field, "expected a number of 0 or more, got " + number_text(v));
}

std::string number_text(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string object_path(const Object& o) {
  std::vector<const Object*> chain;
  // Collected from the object up to its root, then joined in reverse so the root's name comes
  // first.
  for (const Object* p = &o; p; p = p->parent()) chain.push_back(p);
  std::string s;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!s.empty()) s += "/";
    s += (*it)->name();
  }
  return s;
}

}  // namespace engine
