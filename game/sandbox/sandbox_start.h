#pragma once
// sandboxStart: used only by the developers' "sandbox" scene, a row of bays (the character's
// moves and hazards, enemies, pickups, doors, ...), each with its own start marker. The store
// key "SandboxBay" (given with --set) picks the bay the character starts in and respawns at, so
// a headless run of one bay does not have to cross the others. 0, or a bay the scene lacks,
// starts at the first.

#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class sandboxStart : public engine::Script {
 public:
  static constexpr std::string_view kBayKey = "SandboxBay";

  void on_init() override;
  static void describe(engine::ClassBuilder<sandboxStart>& c);

  std::vector<engine::ObjectRef> bays;  // start markers, bay 0 first
  engine::ObjectRef player;
  engine::ObjectRef respawnPoint;  // the level manager's checkpoint, moved along
};
