/*
 * Yields the referenced template's name, or one shared empty string when unset.
 */
#include "engine/object/field_types.h"

#include "engine/scene/template.h"

namespace engine {

const std::string& TemplateRef::name() const {
  static const std::string none;
  return tpl ? tpl->name() : none;
}

}  // namespace engine
