/*
 * Captures a pointer as its host plus slot handle, then resolves that pair afresh on each get, so
 * a removed target reads as null; null pointers leave the reference empty.
 */
#include "engine/object/handle.h"

#include "engine/object/object_host.h"

namespace engine {

ObjectRef::ObjectRef(Object* object) {
  if (object) {
    host_ = &object->host();
    handle_ = object->handle();
  }
}

Object* ObjectRef::get() const {
  return host_ ? host_->object_at(handle_) : nullptr;
}

ComponentRef::ComponentRef(Component* component) {
  if (component) {
    host_ = &component->object().host();
    handle_ = component->handle();
  }
}

Component* ComponentRef::get() const {
  return host_ ? host_->component_at(handle_) : nullptr;
}

}  // namespace engine
