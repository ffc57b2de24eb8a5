#include "engine/object/handle.h"

#include "engine/scene/world.h"

namespace engine {

ObjectRef::ObjectRef(Object* object) {
  if (object) {
    world_ = &object->world();
    handle_ = object->handle();
  }
}

Object* ObjectRef::get() const {
  return world_ ? world_->object_at(handle_) : nullptr;
}

ComponentRef::ComponentRef(Component* component) {
  if (component) {
    world_ = &component->world();
    handle_ = component->handle();
  }
}

Component* ComponentRef::get() const {
  return world_ ? world_->component_at(handle_) : nullptr;
}

}  // namespace engine
