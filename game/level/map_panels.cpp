/*
 * Progress is read from the store when the map opens and written when the completion screen does,
 * so the two meet through store keys. Point states are worked out once at initialisation and
 * pushed to labels and marks; a key changed later shows at the next initialisation. The notice
 * runs per frame just to hide its object in time.
 */
#include "game/level/map_panels.h"

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/level/level_select.h"

namespace {

struct StateLook {
  const char* text;
  engine::Color color;
};

// Indexed by the number of a PlanetStates::State, so the rows must keep the enum's order: Locked
// 0, Open 1, Beaten 2.
constexpr StateLook kLooks[] = {
    {"Locked", {0.62f, 0.62f, 0.7f, 1}},
    {"Open", {1, 0.86f, 0.35f, 1}},
    {"Beaten", {0.45f, 0.9f, 0.5f, 1}},
};

}  // namespace

void PlanetStates::on_init() {
  const engine::Store& store = engine::progress_store();
  const LevelSelectManagers* map = levels.get();
  // Without a level select the count comes from beatenTags and each point ends up Locked, since
  // open needs the map.
  const size_t points = map ? map->levelTags.size() : beatenTags.size();
  states.assign(points, 0);
  for (size_t i = 0; i < points; ++i) {
    const bool open = map && store.get(map->levelTags[i]) != 0;
    // beatenTags may be shorter than levelTags: with 4 points and 3 tags, point 3 can be Open but
    // not Beaten.
    const bool beaten = i < beatenTags.size() && store.get(beatenTags[i]) != 0;
    // A planet locked again (the return to the title locks two) shows locked, whatever it was.
    const State state = beaten && open ? State::Beaten : open ? State::Open : State::Locked;
    states[i] = static_cast<int32_t>(state);
    if (i < stateLabels.size())
      if (engine::Label* label = stateLabels[i].get()) {
        const StateLook& look = kLooks[states[i]];
        label->set_text(look.text);
        label->set_color(look.color);
      }
    if (i < beatenMarks.size())
      if (engine::Object* mark = beatenMarks[i].get()) mark->set_active(state == State::Beaten);
  }
}

void PlanetStates::describe(engine::ClassBuilder<PlanetStates>& c) {
  c.field("levels", &PlanetStates::levels)
      .field("beatenTags", &PlanetStates::beatenTags)
      .field("stateLabels", &PlanetStates::stateLabels)
      .field("beatenMarks", &PlanetStates::beatenMarks)
      .state("states", &PlanetStates::states);
}

void MissingSceneNotice::on_init() {
  missing = world().take_missing_scene();
  if (missing.empty()) {
    object().set_active(false);
    return;
  }
  // A fixed end on the game clock: set at 12 with 5 seconds, the object hides on the first frame
  // at 17 or later.
  until_ = world().clock().time() + seconds;
  if (engine::Label* label = object().get<engine::Label>())
    label->set_text("Could not open \"" + missing + "\": back on the map");
}

void MissingSceneNotice::on_frame() {
  if (world().clock().time() >= until_) object().set_active(false);
}

void MissingSceneNotice::describe(engine::ClassBuilder<MissingSceneNotice>& c) {
  c.field("seconds", &MissingSceneNotice::seconds).state("missing", &MissingSceneNotice::missing);
}

void CompletionMark::on_init() {
  engine::progress_store().set(key, 1);
}

void CompletionMark::describe(engine::ClassBuilder<CompletionMark>& c) {
  c.field("key", &CompletionMark::key);
}
