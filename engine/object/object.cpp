/*
 * World position, rotation and scale are not stored: each read walks up parent_ and combines the
 * local values, so moving an object needs no update of its descendants. The active and doomed
 * flags work the other way, as stored results pushed down the tree whenever an input changes. The
 * alive_ flag gates the calls that index the object or run its moments, so it can be set up
 * quietly before the world indexes it.
 */
#include "engine/object/object.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/object/object_host.h"
#include "engine/object/registry.h"

namespace engine {

Object::~Object() = default;

void Object::set_name(std::string name) {
  // Must run before name_ changes, while the object still carries the name it is indexed under.
  if (alive_) host_->index_name(*this, false);
  name_ = std::move(name);
  if (alive_) host_->index_name(*this, true);
}

void Object::set_tag(std::string tag) {
  if (alive_) host_->index_tag(*this, false);
  tag_ = std::move(tag);
  if (alive_) host_->index_tag(*this, true);
}

void Object::set_layer(int layer) {
  layer = std::clamp(layer, 0, 31);
  if (layer == layer_) return;
  layer_ = layer;
  if (host_) ++host_->layer_changes_;
}

void Object::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  if (!alive_) return;
  propagate_active(parent_ ? parent_->active_ : true);
}

void Object::propagate_active(bool parent_active) {
  bool now = active_self_ && parent_active && !removing_;
  if (now != active_) {
    active_ = now;
    // active_ and the component slots are updated before the host runs the moments, so those
    // already see the new state.
    for (const auto& c : components_) c->note_state();
    host_->object_activity_changed(*this, now);
  }
  // Moments run from here may add children, which would invalidate a range-for's iterators; the
  // index and size are read afresh instead.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_active(active_);
}

void Object::propagate_doomed(bool parent_doomed) {
  doomed_ = removing_ || parent_doomed;
  for (Object* c : children_) c->propagate_doomed(doomed_);
}

void Object::touch_transform() {
  ++transform_version_;
}

void Object::set_local_position(Vec3 p) {
  local_position_ = p;
  touch_transform();
}

void Object::set_local_rotation(Quat q) {
  local_rotation_ = q;
  touch_transform();
}

void Object::set_local_scale(Vec3 s) {
  local_scale_ = s;
  touch_transform();
}

Vec3 Object::world_scale() const {
  return parent_ ? mul(parent_->world_scale(), local_scale_) : local_scale_;
}

Quat Object::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

Vec3 Object::to_world(Vec3 p) const {
  return position() + rotation().rotate(mul(world_scale(), p));
}

Vec3 Object::position() const {
  return parent_ ? parent_->to_world(local_position_) : local_position_;
}

static float safe_div(float a, float b) {
  // A flattened parent axis cannot be inverted, so its local value becomes 0 rather than infinite.
  return std::fabs(b) < 1e-12f ? 0.0f : a / b;
}

static Vec3 world_to_local(const Object* parent, Vec3 p) {
  if (!parent) return p;
  // Undoes to_world in reverse order: with an unrotated parent at x 10 and scale -2, local 3 maps
  // to 4, and (4 - 10) / -2 gives 3 again.
  Vec3 d = parent->rotation().inverse().rotate(p - parent->position());
  Vec3 s = parent->world_scale();
  return {safe_div(d.x, s.x), safe_div(d.y, s.y), safe_div(d.z, s.z)};
}

void Object::set_position(Vec3 p) {
  set_local_position(world_to_local(parent_, p));
}

void Object::set_rotation(Quat q) {
  set_local_rotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Object::set_parent(Object* parent) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // World values must be read while the old parent is still linked.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 scale = world_scale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  local_position_ = world_to_local(parent_, pos);
  local_rotation_ = parent_ ? parent_->rotation().inverse() * rot : rot;
  if (parent_) {
    Vec3 ps = parent_->world_scale();
    local_scale_ = {safe_div(scale.x, ps.x), safe_div(scale.y, ps.y), safe_div(scale.z, ps.z)};
  } else {
    local_scale_ = scale;
  }
  touch_transform();
  // Recomputed from the new parent, so leaving a doomed parent clears the flag unless this object
  // is itself being removed.
  propagate_doomed(parent_ && parent_->doomed_);
  if (alive_) propagate_active(parent_ ? parent_->active_ : true);
}

Object* Object::child(std::string_view name) const {
  for (Object* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Component* Object::add(std::string_view class_name) {
  const ClassInfo* cls = registry().find(class_name);
  if (!cls) throw std::invalid_argument("unknown class " + std::string(class_name));
  return host_->attach(*this, cls->make(), *cls);
}

}  // namespace engine
