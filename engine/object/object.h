#pragma once
// A scene object: name, tag, layer, active flag, transform, parent and children, components.
// Objects are made and removed only through the World.

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/block_pool.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {

class ObjectHost;

class alignas(64) Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();
  // Objects come from the block pool (block_pool.h), one after another as they are made.
  static void* operator new(std::size_t size, std::align_val_t) { return take_block(size); }
  static void operator delete(void* p, std::size_t size, std::align_val_t) noexcept {
    give_block(p, size);
  }

  World& world() const { return *world_; }
  // The world as this room sees it (slots and services); the same object as world().
  ObjectHost& host() const { return *host_; }
  Handle handle() const { return handle_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  int layer() const { return layer_; }
  // 0 to 31; other values are clamped.
  void set_layer(int layer);

  // Own flag, and active in the hierarchy (own flag and every ancestor's).
  bool active_self() const { return active_self_; }
  bool active() const { return active_; }
  // Runs the activated / deactivated moments of every component whose state changes;
  // deactivation ends the timed sequences those components own.
  void set_active(bool on);
  // True once removal has been requested (it happens at the end of the frame).
  bool removing() const { return removing_; }
  // True once removal has been requested for it or for an ancestor.
  bool doomed() const { return doomed_; }
  // The Moment bits of its components together.
  uint32_t moments() const { return moments_; }

  // --- transform: positions in world units, rotations in degrees or as quaternions ---
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q);
  // A negative x mirrors the object and its children.
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);

  Vec3 position() const;
  void set_position(Vec3 world_position);
  Quat rotation() const;
  void set_rotation(Quat world_rotation);
  // World rotation in Euler degrees, and about z alone.
  Vec3 euler() const { return rotation().euler(); }
  void set_euler(Vec3 degrees) { set_rotation(Quat::from_euler(degrees)); }
  float angle() const { return rotation().angle_z(); }
  // Product of the scales up the hierarchy.
  Vec3 world_scale() const;
  // The object's own axes in world space (unit length, mirroring ignored).
  Vec3 up() const { return rotation().rotate({0, 1, 0}); }
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }
  // Local point to world point, with scale and mirroring.
  Vec3 to_world(Vec3 local_point) const;
  // Bumped at every change of this object's local transform or parent; a moved ancestor does
  // not bump it (compare world values when that matters).
  uint64_t transform_version() const { return transform_version_; }

  // --- hierarchy ---
  Object* parent() const { return parent_; }
  // Re-parents (nullptr: a root) keeping the world position, rotation and scale.
  void set_parent(Object* parent);
  const std::vector<Object*>& children() const { return children_; }
  // First direct child with this name.
  Object* child(std::string_view name) const;

  // --- components ---
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // First component of type T here or in any descendant (depth first).
  template <class T>
  T* get_in_children() const {
    if (T* t = get<T>()) return t;
    for (Object* c : children_)
      if (T* t = c->template get_in_children<T>()) return t;
    return nullptr;
  }
  template <class T>
  void get_all(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Adds a component of a registered class (code-built fixtures and tests). Its created moment
  // runs at once.
  template <class T>
  T* add();
  Component* add(std::string_view class_name);

 private:
  friend class World;
  friend class SceneBuilder;
  Object() = default;
  void propagate_active(bool parent_active);
  void propagate_doomed(bool parent_doomed);
  void touch_transform();

  // What positions and transform stamps read, and the world that scripts ask their object
  // for, together in the first cache line: a frame of thousands of objects then fetches one
  // line of each, not three.
  Object* parent_ = nullptr;
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_{1, 1, 1};
  uint64_t transform_version_ = 0;
  World* world_ = nullptr;
  // What the contact events check, next.
  Handle handle_;
  ObjectHost* host_ = nullptr;
  int layer_ = 0;
  uint32_t list_index_ = 0;  // place in the world's object list
  uint32_t moments_ = 0;
  bool active_self_ = true;
  bool active_ = false;
  bool removing_ = false;
  bool doomed_ = false;  // removing, or an ancestor is
  bool alive_ = false;   // set once the world has indexed it
  bool built_ = false;   // set once its created moments ran
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/object/registry.h"

namespace engine {

template <class T>
T* Object::add() {
  const ClassInfo* cls = registry().find<T>();
  if (!cls) return nullptr;  // unregistered, or a family: use add(name)
  return static_cast<T*>(add(cls->name));
}

}  // namespace engine
