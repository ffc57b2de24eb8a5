#pragma once
// Value types that script fields may hold besides numbers, strings and refs.

#include <string>

namespace engine {

class Template;

// A template named in the data; copies are made from it with World::copy.
struct TemplateRef {
  const Template* tpl = nullptr;
  explicit operator bool() const { return tpl != nullptr; }
};

// A sound clip, by the name of its file under assets/sounds/ (without extension).
struct SoundClip {
  std::string name;
  explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
