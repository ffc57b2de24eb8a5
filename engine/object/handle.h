#pragma once
// Weak references to objects and components: a slot index plus a generation, so a reference to
// something removed reads as none instead of dangling. Index 0 is never used, so that a
// default handle means none.

#include <cstdint>

namespace engine {

class ObjectHost;
class Object;
class Component;

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(Handle, Handle) = default;
};

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* object);  // NOLINT(google-explicit-constructor): refs convert from pointers
  // The object, or nullptr once it was removed (or when none was set).
  Object* get() const;
  Object* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
    return a.host_ == b.host_ && a.handle_ == b.handle_;
  }

 private:
  const ObjectHost* host_ = nullptr;
  Handle handle_;
};

class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(Component* component);  // NOLINT(google-explicit-constructor)
  // The component, or nullptr once it (or its object) was removed.
  Component* get() const;
  explicit operator bool() const { return get() != nullptr; }

 private:
  const ObjectHost* host_ = nullptr;
  Handle handle_;
};

// A typed weak reference to a component of class T (or derived from it).
template <class T>
class Ref : public ComponentRef {
 public:
  Ref() = default;
  Ref(T* component) : ComponentRef(component) {}  // NOLINT(google-explicit-constructor)
  T* get() const { return static_cast<T*>(ComponentRef::get()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
};

}  // namespace engine
