#pragma once
// The orbit-hop program: the command line, the store, the world, then a window or a headless
// run. The game plugs in through GameHooks.

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Registry;

struct GameHooks {
  // Registers the game's script classes (once per process, after the engine's).
  std::function<void(Registry&)> register_classes;
  // Fills the dump's "counters" (score, ammo, health) at the end of a headless run.
  std::function<void(nlohmann::json& counters)> dump_counters;
};

// Runs the program; returns its exit code: 0 after a completed run, 1 on a data, store or file
// error, 2 on a bad command line (each reported in one line on stderr).
int run_app(int argc, char** argv, const GameHooks& hooks);

}  // namespace engine
