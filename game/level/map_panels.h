#pragma once
// What the planet map tells the player besides the cursor.
//
// PlanetStates: each point's state, read from the store when the map opens: locked (its key in
// the level select's levelTags is 0), open, or beaten (its key in beatenTags is not 0: the next
// planet's key, which the boss door writes, and for the last planet the completion screen's
// mark). Each point's label in stateLabels reads "Locked", "Open" or "Beaten" in its colour, and
// its object in beatenMarks shows only once the planet is beaten.
//
// MissingSceneNotice: on the map, beside the label (and the box behind it) that tells the player.
// When the map was gone to because a scene asked for could not be had (engine/scene/world.h:
// take_missing_scene), the label says which for `seconds` of game time, then the object hides;
// otherwise it hides at once.
//
// CompletionMark: on the completion screen; writes 1 under its key as the screen opens, so the
// map can show the last planet beaten.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Label;
}
class LevelSelectManagers;

class PlanetStates : public engine::Script {
 public:
  enum class State { Locked, Open, Beaten };

  void on_init() override;
  static void describe(engine::ClassBuilder<PlanetStates>& c);

  engine::Ref<LevelSelectManagers> levels;  // whose levelTags say which points are open
  std::vector<std::string> beatenTags;      // per point, the key that says it is beaten
  std::vector<engine::Ref<engine::Label>> stateLabels;
  std::vector<engine::ObjectRef> beatenMarks;
  std::vector<int32_t> states;  // per point, as shown: 0 locked, 1 open, 2 beaten
};

class MissingSceneNotice : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<MissingSceneNotice>& c);

  float seconds = 5;    // how long the notice stays
  std::string missing;  // the scene that could not be had; empty: nothing to tell

 private:
  double until_ = 0;
};

class CompletionMark : public engine::Script {
 public:
  void on_init() override;
  static void describe(engine::ClassBuilder<CompletionMark>& c);

  std::string key;
};
