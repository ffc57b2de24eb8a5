// The orbit-hop program: the engine's command line and main loop with the game's scripts.
#include "engine/app/app.h"
#include "game/game_classes.h"

int main(int argc, char** argv) {
  engine::GameHooks hooks;
  hooks.register_classes = register_game_classes;
  hooks.dump_counters = dump_counters;
  return engine::run_app(argc, argv, hooks);
}
