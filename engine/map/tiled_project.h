#pragma once
// The Tiled project level designers open (Tiled 1.8): the project file, which names the object
// types file, and that file. Both are written from the registry and the templates, never by
// hand, so the editor offers exactly what the map reader takes:
//
// - one object type per template under templates/, whose properties are the settings of its
//   components as the reader names them: every setting of the root's (Class.field), and those
//   the template gives a child's (child/path/Class.field); the first component of a class on
//   each object; typed for Tiled, with the template's value as the default;
// - one class type per registered class in the project, with every field as a member.
//
// Field kinds become Tiled types as the reader reads them back: int, float, bool and colour
// as such, a layer mask as int, an object or component field (or a list of them) as an
// object, a text, template or sound clip as a string, anything else as a string holding JSON.

#include <filesystem>
#include <string>

namespace engine {

class World;

// The file names, in the folder the project is written to.
inline constexpr const char* kTiledProjectFile = "orbit-hop.tiled-project";
inline constexpr const char* kTiledObjectTypesFile = "objecttypes.xml";

// The two files' text, for the world's data folder (its templates are loaded through it).
// Throws DataError when a template cannot be read.
std::string tiled_project_text();
std::string tiled_object_types_text(World& world);

// Writes both files into dir. Throws DataError when a template cannot be read or a file cannot
// be written.
void write_tiled_project(World& world, const std::filesystem::path& dir);

}  // namespace engine
