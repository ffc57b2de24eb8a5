#pragma once
// Title cards: the scene between two levels types the coming level's name into the label on
// its own object (appended to what the label holds) and loads the level respawnDelay seconds
// of game time after it initialised, whether or not the typing has finished. A press of
// "Start" or "Jump" while it types shows the whole title at once (ShowWhole; in the card scenes
// a button over the whole screen calls it, for a tap too, and takes those presses); the load
// keeps its time. Every card class is this one class
// built from a row of kCardRows; "design" types nothing and goes on to the title menu, a splash
// screen.

#include <array>
#include <string>
#include <string_view>

#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Label;
}

struct CardRow {
  std::string_view class_name;
  std::string_view text;   // typed, exact
  std::string_view scene;  // loaded, exact
};

inline constexpr float kCardTypingStep = 0.3f;  // seconds of game time per character

inline constexpr auto kCardRows = std::to_array<CardRow>({
    {"startlevelScreen", "Planet 1-1", "main"},
    {"Screen2", "Planet 1-2", "level_1-2"},
    {"Screen3", "Planet 1-3", "level_1-3"},
    {"ScreenBoss", "Planet 1-Boss", "boss_level_1"},
    {"startlevel2", "Planet 2-1", "level_2-1"},
    {"ScreenLevel2", "Planet 2-2", "level_2-2"},
    {"ScreenLevel3", "Planet 2-3", "level_2-3"},
    {"boss_screen2", "Planet 2-Boss", "Boss_level_2"},
    {"levelscreen3", "Planet 3-1", "level_3-1"},
    {"level3screen2", "Planet 3-2", "level_3-2"},
    {"Level3Screen3", "Planet 3-3", "level_3-3"},
    {"boss_screen_3", "Planet 3-Boss", "Boss_level_3"},
    {"screen4", "Planet 4-1", "level_4-1"},
    {"screen42", "Planet 4-2", "level_4-2"},
    {"screen43", "Planet 4-3", "level_4-3"},
    {"lastboss", "Planet 4-Boss", "Boss_level_4"},
    {"design", "", "Menu"},
});

class TitleCard : public engine::Script {
 public:
  explicit TitleCard(const CardRow& row) : myString(row.text), row_(row) {}
  const CardRow& row() const { return row_; }

  // Types myString, kCardTypingStep seconds a character.
  engine::Sequence AutoType();
  // Waits respawnDelay seconds, then loads the row's scene.
  engine::Sequence Auto();

  void on_init() override;
  // Shows the rest of the title at once; the typing stops.
  void ShowWhole();
  // A press of Start or Jump calls ShowWhole.
  void on_frame() override;
  static void describe(engine::ClassBuilder<TitleCard>& c);

  float respawnDelay = 0;  // seconds
  std::string myString;

 private:
  const CardRow& row_;
  engine::Ref<engine::Label> label_;
  std::string before_;        // the label's own text, which the title follows
  bool shown_whole_ = false;  // a press showed the title: the typing stops
};

// Registers every member of kCardRows under its class name.
void register_title_cards(engine::Registry& registry);
