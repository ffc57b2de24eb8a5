#pragma once
// Builds objects from checked descriptions: first every object and component with its plain
// values, then the references between them, then the created and activated moments.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_desc.h"

namespace engine {

class World;
class Object;
class Component;
struct FieldInfo;

class SceneBuilder {
 public:
  explicit SceneBuilder(World& world) : world_(world) {}
  // Builds a root (parent nullptr) of the scene scope, or a copy's root when as_copy_of is set.
  Object* build_root(const ObjectDesc& desc);
  Object* build_copy(const ObjectDesc& desc);
  // Resolves references and runs the created and activated moments of everything built. A copy's
  // root gets its copy name after the references inside it were resolved by the template's names.
  void finish(Object* rename = nullptr, std::string new_name = {});

 private:
  struct Scope {
    std::vector<std::pair<std::string, Object*>> roots;
    Scope* outer = nullptr;
  };
  struct PendingRef {
    Component* owner;
    const FieldInfo* field;
    void* slot;
    const PathRef* ref;
    Scope* scope;
  };
  Object* build(const ObjectDesc& d, Object* parent, Scope* scope);
  void apply(Component& c, const FieldInfo& f, const Value& v, void* slot, Scope* scope);
  Object* resolve(const PathRef& r, Scope* scope) const;

  World& world_;
  std::deque<Scope> scopes_;  // deque: scopes keep their address as more are added
  Scope* top_ = nullptr;
  std::vector<PendingRef> refs_;
  std::vector<Object*> made_;
};

}  // namespace engine
