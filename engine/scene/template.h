#pragma once
// A template: an object tree read from assets/templates/<name>.json, checked once and copied
// any number of times with World::copy.

#include <memory>
#include <string>

namespace engine {

struct ObjectDesc;

class Template {
 public:
  explicit Template(std::string name);
  ~Template();
  const std::string& name() const { return name_; }
  // Valid once loading finished (the world hands out only loaded templates).
  const ObjectDesc& root() const { return *root_; }
  bool loaded() const { return root_ != nullptr; }

 private:
  friend class World;
  std::string name_;
  std::unique_ptr<ObjectDesc> root_;
};

}  // namespace engine
