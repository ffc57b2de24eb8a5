#pragma once
// A field's value as JSON, read through its declaration: what the dump shows and what tools
// take as a class's default. The form is the one scene files use, so a value read here could
// be written back: numbers, booleans and strings as they are, vectors and colours as arrays,
// a layer mask as its bits, a template or a sound clip by name, an object by its path from
// its root object (a component: its object's path), none as null, a list as an array.

#include <nlohmann/json.hpp>

namespace engine {

class Component;
struct FieldInfo;

// The value of field f of component c (f must belong to c's class).
nlohmann::json field_json(const FieldInfo& f, Component& c);

// Every field of c's class, by name.
nlohmann::json fields_json(Component& c);

// Rounds every floating-point number in the tree to 6 significant digits (-0 becomes 0), so two
// runs that agree write the same bytes and a float reads as it was written (0.3, not 0.3000001).
void round_floats(nlohmann::json& j);

}  // namespace engine
