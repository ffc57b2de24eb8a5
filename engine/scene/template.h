#pragma once
// A template: an object tree read from assets/templates/<name>.json, checked once and copied
// any number of times with World::copy.

#include <memory>
#include <string>

namespace engine {

struct ObjectDesc;

class Template {
 public:
  Template(std::string name, std::unique_ptr<ObjectDesc> root);
  ~Template();
  const std::string& name() const { return name_; }
  const ObjectDesc& root() const { return *root_; }

 private:
  std::string name_;
  std::unique_ptr<ObjectDesc> root_;
};

}  // namespace engine
