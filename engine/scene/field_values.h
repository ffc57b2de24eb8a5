/*
 * Copies a Value into the memory of a field, choosing the slot's type by the field's kind. A list
 * is resized and then written item by item through the same function, while references go to the
 * caller's callback. The Value must hold the type its kind calls for, as FieldReader produces it;
 * otherwise std::get throws.
 */
#pragma once
// Writes a checked value into a component's field. References are handed to on_ref with the
// slot they go into, since they can be resolved only once every object exists.

#include <string>

#include "engine/object/registry.h"
#include "engine/scene/scene_desc.h"

namespace engine {

template <class OnRef>
void write_field_value(const FieldInfo& f, const Value& v, void* slot, OnRef&& on_ref) {
  if (auto* list = std::get_if<ValueList>(&v.v)) {
    // Sized before any element address is taken: on_ref may keep those addresses, and a later
    // resize could move the elements.
    f.resize(slot, list->size());
    if (f.set_flag) {
      for (size_t i = 0; i < list->size(); ++i) f.set_flag(slot, i, std::get<bool>((*list)[i].v));
      return;
    }
    // The copy describes a single item, and it lives only for this call, so on_ref must not keep
    // its address.
    FieldInfo scalar = f;
    scalar.list = false;
    for (size_t i = 0; i < list->size(); ++i)
      write_field_value(scalar, (*list)[i], f.element(slot, i), on_ref);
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
    case FieldKind::Component:
      on_ref(std::get<PathRef>(v.v), slot);
      break;
  }
}

}  // namespace engine
