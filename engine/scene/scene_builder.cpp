/*
 * Makes live objects from descriptions in two stages. The build calls create objects and
 * components and write plain values, while apply() queues each reference with its scope. finish()
 * then resolves the queue, when every target exists, and passes the new objects to the world. The
 * queue points into the descriptions and scopes, so the descriptions must live, and the scopes
 * stay in place, until finish() has run.
 */
#include "engine/scene/scene_builder.h"

#include "engine/object/registry.h"
#include "engine/scene/field_values.h"
#include "engine/scene/world.h"

namespace engine {

Object* SceneBuilder::build_root(const ObjectDesc& desc) {
  if (!top_) top_ = &scopes_.emplace_back();
  Object* o = build(desc, nullptr, top_);
  top_->roots.push_back({desc.name, o});
  return o;
}

Object* SceneBuilder::build_copy(const ObjectDesc& desc) {
  return build(desc, nullptr, nullptr);
}

Object* SceneBuilder::build(const ObjectDesc& d, Object* parent, Scope* scope) {
  Object* o = world_.new_object(d.name, parent);
  made_.push_back(o);
  o->set_tag(d.tag);
  o->layer_ = d.layer;
  o->active_self_ = d.active;
  o->local_position_ = d.position;
  o->local_rotation_ = d.rotation;
  o->local_scale_ = d.scale;
  Scope* own = scope;
  // A scope root, or a copy built without a scope, starts its own name scope. References inside it
  // begin at this object, and outer leads back to the scope around it.
  if (d.scope_root || !scope) {
    own = &scopes_.emplace_back();
    own->outer = scope;
    own->roots.push_back({d.scope_name.empty() ? d.name : d.scope_name, o});
  }
  for (const ComponentDesc& cd : d.components) {
    Component* c = world_.attach(*o, cd.cls->make(), *cd.cls);
    c->enabled_ = cd.enabled;
    c->note_state();
    for (const FieldValue& fv : cd.values) {
      Scope* s = own;
      apply(*c, *fv.field, fv.value, fv.field->access(*c), s);
    }
  }
  for (auto& ch : d.children) build(*ch, o, own);
  return o;
}

void SceneBuilder::apply(Component& c, const FieldInfo& f, const Value& v, void* slot,
                         Scope* scope) {
  write_field_value(f, v, slot, [&](const PathRef& r, void* ref_slot) {
    // Captures the field given to apply(), not the per-item copy made for lists, which is gone by
    // the time finish() runs.
    refs_.push_back({&c, &f, ref_slot, &r, r.outer_scope && scope ? scope->outer : scope});
  });
}

Object* SceneBuilder::resolve(const PathRef& r, Scope* scope) const {
  if (r.path.empty() || !scope) return nullptr;
  Object* cur = nullptr;
  // A root index of 0 or more picks the root by position and leaves path[0] unread; otherwise the
  // first root of that name wins. Any missing step gives nullptr.
  if (r.root >= 0) {
    if (static_cast<size_t>(r.root) < scope->roots.size())
      cur = scope->roots[static_cast<size_t>(r.root)].second;
  } else {
    for (const auto& [name, o] : scope->roots)
      if (name == r.path[0]) {
        cur = o;
        break;
      }
  }
  for (size_t i = 1; cur && i < r.path.size(); ++i) cur = cur->child(r.path[i]);
  return cur;
}

void SceneBuilder::finish(Object* rename, std::string new_name) {
  for (const PendingRef& p : refs_) {
    Object* target = resolve(*p.ref, p.scope);
    if (p.field->kind == FieldKind::Object) {
      *static_cast<ObjectRef*>(p.slot) = ObjectRef(target);
      continue;
    }
    Component* found = nullptr;
    int seen = 0;
    if (target)
      for (auto& c : target->components())
        if (p.field->accepts(c.get()) && seen++ == p.ref->index) {
          found = c.get();
          break;
        }
    *static_cast<ComponentRef*>(p.slot) = ComponentRef(found);
  }
  refs_.clear();
  // Renamed only after the references are resolved, as the lookups go by name.
  if (rename) rename->set_name(std::move(new_name));
  world_.finish_created(made_);
  made_.clear();
}

}  // namespace engine
