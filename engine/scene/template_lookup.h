#pragma once
// How loaders reach templates by name.

#include <functional>
#include <string_view>

namespace engine {

class Template;

// Finds (loading on first use) the template of a name; throws DataError when it is missing.
// placing: its content is needed now (a placement), not only a reference to it.
using TemplateLookup = std::function<const Template&(std::string_view name, bool placing)>;

}  // namespace engine
