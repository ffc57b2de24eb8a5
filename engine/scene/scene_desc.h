#pragma once
// A checked description of a scene or template, read from JSON: every class, field and value
// has been validated, so building objects from it cannot fail.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct ClassInfo;
struct FieldInfo;
class Template;

// A reference to an object of the same file: the path of names from a root object, and for
// component fields which matching component (0: the first).
struct PathRef {
  std::vector<std::string> path;  // empty: none (null in the data)
  int index = 0;
  std::string text;  // as written, for messages
  // Written in the file that placed the template this ref ended up in (an override), so it is
  // resolved one scope further out.
  bool outer_scope = false;
  // Above -1: the path starts at the root object of this index in the scene's list of roots
  // (path[0] is then only its name, for messages). Maps refer to objects this way, since
  // their names need not be unique.
  int root = -1;
};

struct Value;
using ValueList = std::vector<Value>;

struct Value {
  std::variant<int32_t, float, bool, std::string, Vec2, Vec3, Color, LayerMask, PathRef,
               const Template*, ValueList>
      v;
};

struct FieldValue {
  const FieldInfo* field = nullptr;
  Value value;
};

struct ComponentDesc {
  const ClassInfo* cls = nullptr;
  bool enabled = true;
  std::vector<FieldValue> values;
};

struct ObjectDesc {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  // Root of a placed template: refs written inside the template resolve from here.
  bool scope_root = false;
  std::string scope_name;  // the template's name, which paths inside it start with
  std::vector<ComponentDesc> components;
  std::vector<std::unique_ptr<ObjectDesc>> children;
};

struct SceneDesc {
  std::string file;  // for messages
  std::vector<std::unique_ptr<ObjectDesc>> roots;
};

std::unique_ptr<ObjectDesc> clone_desc(const ObjectDesc& d);
// The object below root at a path of child names ("arm/hand"; empty: root itself), taking the
// first child of a name; nullptr when there is none. Points into root's tree.
ObjectDesc* desc_at(ObjectDesc& root, const std::string& path);

}  // namespace engine
