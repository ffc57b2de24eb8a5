#pragma once
// The world the game's benchmarks measure: the engine's and the game's classes registered once
// per program, and a fresh world over assets/ with every system installed.

#include <memory>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "game/game_classes.h"

// Registers the engine's and the game's classes on the first call and keeps the log off stderr.
inline void register_game_once() {
  static const bool done = [] {
    engine::set_log_to_stderr(false);
    engine::register_engine_classes(engine::registry());
    register_game_classes(engine::registry());
    return true;
  }();
  (void)done;
}

// A world over assets/ with every system installed and no scene, the process state and log
// lines of the one before forgotten. Owned by the caller.
inline std::unique_ptr<engine::World> new_game_world() {
  register_game_once();
  engine::process().reset();
  engine::clear_log_lines();
  auto w = std::make_unique<engine::World>(ORBIT_ASSETS_DIR);
  engine::install_systems(*w, engine::WorldSetup{});
  return w;
}

// A world as new_game_world() makes it, over a store holding what a new game writes: lives and
// health to play a level with.
inline std::unique_ptr<engine::World> new_level_world() {
  auto w = new_game_world();
  engine::set_progress_store(std::make_unique<engine::MemoryStore>());
  for (const char* key : {"PlayerCurrentLives", "PlayerCurrentHealth", "PlayerMaxHealth"})
    engine::progress_store().set(key, 3);
  return w;
}
