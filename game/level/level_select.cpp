/*
 * Runs the level map, where a cursor moves between points and "Start" opens the selected one, and
 * a small menu that loads fixed scenes. At initialisation the unlock flags and the last position
 * come from the store. Each frame then turns the axis into a new `positionSelector`, moves the
 * cursor toward that point, times the locked note and handles "Start". The lists share one index,
 * the point's number, with levelTags setting how many points there are; the others can be shorter,
 * so they are checked before use.
 */
#include "game/level/level_select.h"

#include <algorithm>
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/motion.h"
#include "game/core/sound_service.h"
#include "game/core/store_keys.h"

// Where the cursor rests for point i: the lock's place with distanceBelowLock added to y, so a
// negative distance puts it below. A lock at y = 3 with -1.5 gives 1.5. A bad index or an empty
// lock gives the cursor's own position, which leaves it where it is.
engine::Vec3 LevelSelectManagers::stop_of(int32_t i) const {
  const size_t n = locks.size();
  if (i < 0 || static_cast<size_t>(i) >= n || !locks[static_cast<size_t>(i)])
    return object().position();
  const engine::Vec3 p = locks[static_cast<size_t>(i)]->position();
  return {p.x, p.y + distanceBelowLock, p.z};
}

void LevelSelectManagers::on_init() {
  engine::Store& store = engine::progress_store();
  levelUnlocked.resize(levelTags.size());
  for (size_t i = 0; i < levelTags.size(); ++i) {
    levelUnlocked[i] = store.get(levelTags[i]) != 0;
    // The lock is only deactivated, since stop_of still takes the point's position from it.
    if (levelUnlocked[i] && i < locks.size() && locks[i]) locks[i]->set_active(false);
  }
  if (engine::Object* note = lockedNote.get()) note->set_active(false);
  positionSelector = store.get(store_keys::kPlayerLevelSelectPosition);
  // A stored position outside the list is brought into range by the first frame; the cursor
  // starts on the nearest point meanwhile.
  const int32_t last = std::max(static_cast<int32_t>(levelTags.size()) - 1, 0);
  object().set_position(stop_of(std::clamp(positionSelector, 0, last)));
}

void LevelSelectManagers::on_frame() {
  const float axis = world().input().axis("Horizontal");
  // One push moves one point: `isPressed` blocks further steps until the axis has come back to the
  // middle, however long it is held.
  if (!isPressed) {
    if (axis > kDeadZone) {
      isPressed = true;
      ++positionSelector;
      SoundService::PlaySound("select");
    }
    if (axis < -kDeadZone) {
      isPressed = true;
      --positionSelector;
      SoundService::PlaySound("select");
    }
    const int32_t last = static_cast<int32_t>(levelTags.size()) - 1;
    // Keeps the selection on the list: with four points, a push right from 3 gives 4 and is cut
    // back to 3. An empty list makes `last` -1, and std::clamp must not get an upper bound below
    // its lower one, hence the max.
    positionSelector = std::clamp(positionSelector, 0, std::max(last, 0));
  }
  // Both comparisons are strict, so an axis exactly at the dead zone's edge neither steps nor
  // releases.
  if (isPressed && axis > -kDeadZone && axis < kDeadZone) isPressed = false;

  // Scaled by the frame's time, so the speed does not depend on the frame rate: a moveSpeed of 5
  // covers 0.1 units in a 0.02 s frame.
  object().set_position(move_towards(object().position(), stop_of(positionSelector),
                                     moveSpeed * world().clock().delta()));

  // The note speaks of one point: it goes when its time is up or the cursor leaves the point.
  if (note_left_ > 0) {
    note_left_ -= world().clock().delta();
    if (note_left_ <= 0 || positionSelector != note_point_) {
      note_left_ = 0;
      if (engine::Object* note = lockedNote.get()) note->set_active(false);
    }
  }

  // Uses the selection, not the cursor's place, so "Start" can open a point the cursor is still
  // moving toward. With no points the index is 0 and the size test returns.
  const size_t i = static_cast<size_t>(positionSelector);
  if (!world().input().pressed("Start") || i >= levelUnlocked.size()) return;
  if (!levelUnlocked[i]) {
    refuse(i);
    return;
  }
  // Stored only for an unlocked point, so the map next opens with the cursor at the level last
  // entered.
  engine::progress_store().set(store_keys::kPlayerLevelSelectPosition, positionSelector);
  if (i < levelName.size()) world().request_scene(levelName[i]);
}

// The sound does not depend on the note: a scene without lockedNote still plays it. A point with
// no hint, or an empty one, gets the general text.
void LevelSelectManagers::refuse(size_t i) {
  if (auto* source = object().get<engine::SoundSource>()) source->play_one_shot(lockedClip);
  engine::Object* note = lockedNote.get();
  if (!note) return;
  note->set_active(true);
  if (auto* label = note->get<engine::Label>())
    label->set_text(i < lockedHints.size() && !lockedHints[i].empty() ? lockedHints[i]
                                                                      : "This planet is locked");
  // A value above 0 is what makes on_frame count down and later hide the note. Another press on
  // the same point starts the full time again.
  note_left_ = kLockedNoteSeconds;
  note_point_ = static_cast<int32_t>(i);
}

void LevelSelectManagers::describe(engine::ClassBuilder<LevelSelectManagers>& c) {
  c.field("levelTags", &LevelSelectManagers::levelTags)
      .field("locks", &LevelSelectManagers::locks)
      .field("levelUnlocked", &LevelSelectManagers::levelUnlocked)
      .state("positionSelector", &LevelSelectManagers::positionSelector)
      .field("levelName", &LevelSelectManagers::levelName)
      .field("moveSpeed", &LevelSelectManagers::moveSpeed)
      .state("isPressed", &LevelSelectManagers::isPressed)
      .field("distanceBelowLock", &LevelSelectManagers::distanceBelowLock)
      .field("lockedHints", &LevelSelectManagers::lockedHints)
      .field("lockedNote", &LevelSelectManagers::lockedNote)
      .field("lockedClip", &LevelSelectManagers::lockedClip);
}

// An empty list passes, because on_init sizes the flags and refuse has a default text. Otherwise
// the lengths must match: four points with three hints reports "expected one entry per point (4,
// as levelTags), got 3".
void LevelSelectManagers::check_fields(engine::FieldCheck& check) const {
  // The scene data sizes levelUnlocked with the points; a scene that leaves it out gets it
  // sized at initialisation.
  if (!levelUnlocked.empty() && levelUnlocked.size() != levelTags.size())
    check.error("levelUnlocked", "expected one entry per point (" +
                                     std::to_string(levelTags.size()) + ", as levelTags), got " +
                                     std::to_string(levelUnlocked.size()));
  if (!lockedHints.empty() && lockedHints.size() != levelTags.size())
    check.error("lockedHints", "expected one entry per point (" + std::to_string(levelTags.size()) +
                                   ", as levelTags), got " + std::to_string(lockedHints.size()));
}

// These four request a fixed scene each, without looking at unlock flags or storing a position.
// The number in a method's name does not tell which scene it loads.
void EnterBoss::Bosslevel1() {
  world().request_scene("level_2-2");
}
void EnterBoss::Bosslevel2() {
  world().request_scene("level_2-1");
}
void EnterBoss::Bosslevel3() {
  world().request_scene("Boss_level_4");
}
void EnterBoss::Back() {
  world().request_scene("Menu");
}

void EnterBoss::describe(engine::ClassBuilder<EnterBoss>& c) {
  c.method("Bosslevel1", &EnterBoss::Bosslevel1)
      .method("Bosslevel2", &EnterBoss::Bosslevel2)
      .method("Bosslevel3", &EnterBoss::Bosslevel3)
      .method("Back", &EnterBoss::Back);
}
