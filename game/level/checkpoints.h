#pragma once
// Checkpoints: trigger zones with a flag that the character lights by touching them. A lit
// checkpoint is the level manager's respawn point (its chekpoint) and writes
// "Activated Chekpoint (x, y, z)" to the log.
//
// ChekPoint works with LevelManager: one is lit at a time, its flag animates only while lit,
// and lighting plays its sound, which is muted half a second later (the mute follows the lit
// state with that lag, unmuting half a second after another checkpoint takes over).
// chekPoint2 works with ReducedLevelManager: it moves the respawn point and starts its own flag,
// and flags it lit stay lit.
//
// Looked up at initialisation: the level manager (by type) and the own sound source.

#include <string>

#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class SoundSource;
class Object;
}  // namespace engine
class LevelManager;
class ReducedLevelManager;

// "Activated Chekpoint " and the position as three numbers in brackets.
std::string checkpoint_log_line(const engine::Object& checkpoint);

class ChekPoint : public engine::Script {
 public:
  // Turns every ChekPoint of the scene off, then lights this one and plays its sound.
  void CheckpointOn();
  // Unlit: the flag's animation stops.
  void CheckpointOff();
  // Half a second later, mute (Play) or unmute (Stop) the own sound source.
  engine::Sequence Play();
  engine::Sequence Stop();

  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<ChekPoint>& c);

  engine::Ref<LevelManager> levelManager;
  engine::ObjectRef Green;
  bool active = false;
  engine::Ref<engine::SoundSource> sound;
};

class chekPoint2 : public engine::Script {
 public:
  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<chekPoint2>& c);

  engine::Ref<ReducedLevelManager> levelManager2;
  engine::ObjectRef Green;
};
