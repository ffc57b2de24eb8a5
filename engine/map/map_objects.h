#pragma once
// Turns a checked Tiled map into a scene's objects, in map order, 16 pixels to a world unit,
// the map's bottom-left corner at the world's origin:
//
// - a tile layer becomes one object named after the layer, holding a TileLayer per tileset it
//   uses (its sorting order from the layer property "sortingOrder", ties drawn in map order)
//   and, when the layer property "solid" is true, one BoxCollider per rectangle of the merged
//   solid cells, on the physics layer and with the tag its properties "layer" and "tag" give;
// - an object with a class becomes a copy of the template of that name, at the point or at the
//   centre of the rectangle (which also sizes the copy's first BoxCollider unless a property
//   does), turned by the object's rotation and named as the object is (else as the template);
// - an object without a class is a marker: a point or rectangle gives an empty object at its
//   place (a spawn point, a target), a polyline or polygon a path object with one child per
//   vertex, named "0", "1", ... (waypoints).
//
// A copy's custom properties set fields: "Class.field" on the first component of that class in
// the copy's root, "child/path/Class.field" on a child, "Class.field[N]" one element of a list;
// "tag", "layer" and "active" set the copy's own; "child/position" moves a child of the copy to
// another map object's place (an object property) or to a local position ("[12, 0]"). Values are
// read as scene files read them, so the same checks apply; a string property for a field that is
// not text holds the value as JSON ("[1, 2]"), and a string property for a reference is an object
// path in the scene file
// ("Fade"). An object property refers to another map object by id; for a list field, one that
// refers to a path gives its vertices.

#include <memory>
#include <vector>

#include "engine/map/tiled_map.h"
#include "engine/scene/map_reader.h"
#include "engine/scene/scene_desc.h"

namespace engine {

// Solid boxes one map may make, all its layers together. A level has a few dozen; each box is
// a collider and a Box2D body, so a map of scattered solid cells (a checkerboard) is refused
// here rather than eating memory for minutes.
constexpr size_t kMaxMapColliders = 65536;

// Appends the map's objects to roots (their places in roots are the ones refs use). Throws
// DataError naming the map file and the layer or object.
void build_map_objects(const TiledMap& map, const MapRequest& request,
                       std::vector<std::unique_ptr<ObjectDesc>>& roots);

}  // namespace engine
