#pragma once
// The room that reads levels drawn in Tiled: installs on a world the reader of the maps that
// scene files name ("map": "main" reads maps/main.tmj under the data folder).

namespace engine {

class World;

void install_maps(World& world);

}  // namespace engine
