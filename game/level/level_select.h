#pragma once
// The level-select map. LevelSelectManagers sits on the cursor: entry i of its lists is one
// point of the map (its unlock key, its lock object, its scene). At initialisation each point
// whose key is not 0 is unlocked and its lock hidden, and the cursor jumps to the point stored
// under "PlayerLevelSelectPosition". Each push of "Horizontal" past ±0.25 steps the cursor one
// point ("select" plays, even at either end, where it stays); the next step waits for the axis
// to come back strictly inside ±0.25. The cursor glides at moveSpeed units per second to the
// lock of its point, distanceBelowLock units above it (negative: below). "Start" on an
// unlocked point stores the position and loads the point's scene. On a locked one nothing
// starts and nothing is stored, but the player is told so: lockedClip plays on the sound source
// of the cursor's object, and the lockedNote object (a Label, a plate behind it) shows the
// point's entry of lockedHints, what opens it, for kLockedNoteSeconds or until the cursor moves.
//
// EnterBoss: four scene loads for interface buttons.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class LevelSelectManagers : public engine::Script {
 public:
  static constexpr float kDeadZone = 0.25f;
  static constexpr float kLockedNoteSeconds = 2.5f;  // game time the note stays up

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<LevelSelectManagers>& c);
  void check_fields(engine::FieldCheck& check) const;

  std::vector<std::string> levelTags;
  std::vector<engine::ObjectRef> locks;
  std::vector<bool> levelUnlocked;
  int32_t positionSelector = 0;
  std::vector<std::string> levelName;
  float moveSpeed = 1;  // units per second
  bool isPressed = false;
  float distanceBelowLock = 0;  // units, added to the lock's y
  // Per point, what opens it ("Beat the boss of planet 1 to open it"); empty: a plain note.
  std::vector<std::string> lockedHints;
  engine::ObjectRef lockedNote;  // optional; hidden until Start on a locked point
  engine::SoundClip lockedClip{"locked"};

 private:
  // The note and the sound for Start on locked point i.
  void refuse(size_t i);
  // Where the cursor stops for point i; its own position when the point has no lock.
  engine::Vec3 stop_of(int32_t i) const;
  float note_left_ = 0;      // seconds the note stays up
  int32_t note_point_ = -1;  // the point it speaks of
};

class EnterBoss : public engine::Script {
 public:
  void Bosslevel1();
  void Bosslevel2();
  void Bosslevel3();
  void Back();
  static void describe(engine::ClassBuilder<EnterBoss>& c);
};
