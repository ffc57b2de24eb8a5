#include "engine/scene/scene_builder.h"

#include "engine/object/registry.h"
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
  if (d.scope_root || !scope) {
    own = &scopes_.emplace_back();
    own->outer = scope;
    own->roots.push_back({d.scope_name.empty() ? d.name : d.scope_name, o});
  }
  for (const ComponentDesc& cd : d.components) {
    Component* c = world_.attach(*o, cd.cls->make(), *cd.cls);
    c->enabled_ = cd.enabled;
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
  if (auto* list = std::get_if<ValueList>(&v.v)) {
    f.resize(slot, list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      // Elements are filled through a fresh pointer each time: resize happened once above.
      const Value& e = (*list)[i];
      if (auto* r = std::get_if<PathRef>(&e.v)) {
        refs_.push_back({&c, &f, nullptr, r, r->outer_scope && scope ? scope->outer : scope});
        refs_.back().slot = f.element(slot, i);
        continue;
      }
      FieldInfo scalar = f;
      scalar.list = false;
      apply(c, scalar, e, f.element(slot, i), scope);
    }
    return;
  }
  switch (f.kind) {
    case FieldKind::Int:
      *static_cast<int32_t*>(slot) = std::get<int32_t>(v.v);
      break;
    case FieldKind::Float:
      *static_cast<float*>(slot) = std::get<float>(v.v);
      break;
    case FieldKind::Bool:
      *static_cast<bool*>(slot) = std::get<bool>(v.v);
      break;
    case FieldKind::String:
      *static_cast<std::string*>(slot) = std::get<std::string>(v.v);
      break;
    case FieldKind::Sound:
      static_cast<SoundClip*>(slot)->name = std::get<std::string>(v.v);
      break;
    case FieldKind::Vec2:
      *static_cast<Vec2*>(slot) = std::get<Vec2>(v.v);
      break;
    case FieldKind::Vec3:
      *static_cast<Vec3*>(slot) = std::get<Vec3>(v.v);
      break;
    case FieldKind::Color:
      *static_cast<Color*>(slot) = std::get<Color>(v.v);
      break;
    case FieldKind::LayerMask:
      *static_cast<LayerMask*>(slot) = std::get<LayerMask>(v.v);
      break;
    case FieldKind::Template:
      static_cast<TemplateRef*>(slot)->tpl = std::get<const Template*>(v.v);
      break;
    case FieldKind::Object:
    case FieldKind::Component: {
      const PathRef& r = std::get<PathRef>(v.v);
      refs_.push_back({&c, &f, slot, &r, r.outer_scope && scope ? scope->outer : scope});
      break;
    }
  }
}

Object* SceneBuilder::resolve(const PathRef& r, Scope* scope) const {
  if (r.path.empty() || !scope) return nullptr;
  Object* cur = nullptr;
  for (const auto& [name, o] : scope->roots)
    if (name == r.path[0]) {
      cur = o;
      break;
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
  if (rename) rename->set_name(std::move(new_name));
  world_.finish_created(made_);
  made_.clear();
}

}  // namespace engine
