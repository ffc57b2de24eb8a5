/*
 * Keeps Template's constructor and destructor where ObjectDesc is complete, as deleting root_
 * requires.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene_desc.h"

namespace engine {

Template::Template(std::string name) : name_(std::move(name)) {}
Template::~Template() = default;

}  // namespace engine
