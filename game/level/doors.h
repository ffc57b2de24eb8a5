#pragma once
// Exit doors and the shared prompt label.
//
// SharedPrompt ("gamemaster" in the scene data): the object tagged "GameMaster" carries it;
// InputText is the label that doors and signs write their prompt into (the last writer wins).
//
// ExitDoor: every exit door class is this one class built from a row of kDoorRows. While the
// character (tagged "Player") is in the door's zone the prompt is written, naming the action as
// the device last used calls it: the row's text with its blank filled by the key ("Press X to
// Exit") or the gamepad button ("Press B to Exit"), or for touch the text as it is with the
// prompt icon (customimage, the action button's picture) shown in the blank. A change of device
// while the character waits there rewrites it; leaving clears both. "Fire2" reading as pressed in a
// physics step in which the character enters or stays (a press in a frame without a step counts in
// the next step) starts Fading: the controls are taken away, hide is hidden, the fade animation's
// "Fade" is set, and once the black image is fully opaque the row's scene is loaded.
// Next-level doors switch the character's contacts with both enemy layers back on first, the
// completion door only those with layer 15 and its shots; map-return doors write their unlock
// value under the key named by levelTag right after requesting the map. Each press starts one
// more fade; they all end in the same scene.
//
// Looked up at initialisation: player (the first PlayerController) and gm (the SharedPrompt of the
// object tagged "GameMaster").

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/sequence.h"
#include "engine/input/input.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine
class PlayerController;

class SharedPrompt : public engine::Script {
 public:
  static void describe(engine::ClassBuilder<SharedPrompt>& c);

  engine::Ref<engine::Label> InputText;
};

enum class DoorGroup { NextLevel, MapReturn, Completion };

struct DoorRow {
  std::string_view class_name;
  DoorGroup group;
  std::string_view prompt;  // exact; the blank stretch is where the prompt icon stands
  std::string_view scene;
  int32_t unlock_value;  // map-return doors only
};

inline constexpr auto kDoorRows = std::to_array<DoorRow>({
    {"door", DoorGroup::NextLevel, "Press     to Exit", "Level_Screen_1-2", 0},
    {"Door2", DoorGroup::NextLevel, "Press     to Exit", "Level_Screen_1-3", 0},
    {"door3", DoorGroup::NextLevel, "Press     to Exit", "Level_Screen_Boss", 0},
    {"BossDoor", DoorGroup::MapReturn, "Press    to Exit", "Level-Select", 2},
    {"door4", DoorGroup::NextLevel, "Press    to Exit", "Level_Screen_2-2", 0},
    {"door5", DoorGroup::NextLevel, "Press    to Exit", "Level_Screen_2-3", 0},
    {"door6boss", DoorGroup::NextLevel, "Press    to Exit", "Level_Screen_Boss2", 0},
    {"boosDoor2", DoorGroup::MapReturn, "Press    to Exit", "Level-Select", 3},
    {"door7", DoorGroup::NextLevel, "[Press   ] to Exit", "Level_Screen_3-2", 0},
    {"Doorlevel32", DoorGroup::NextLevel, "[Press   ] to Exit", "Level_Screen_3-3", 0},
    {"BossDoor3", DoorGroup::NextLevel, "[Press   ] to Exit", "Level_Screen_Boss3", 0},
    {"door8", DoorGroup::MapReturn, "Press   to Exit", "Level-Select", 4},
    {"door42", DoorGroup::NextLevel, "[Press   ] to Exit", "Level_Screen_4-2", 0},
    {"door43", DoorGroup::NextLevel, "[Press   ] to Exit", "Level_Screen_4-3", 0},
    {"bossepic", DoorGroup::NextLevel, "[Press   ] to Exit", "Level_Screen_Boss4", 0},
    {"lastportal", DoorGroup::Completion, "[Press   ] to Exit", "gamedone", 0},
});

// A door's prompt text for a device: for touch the row's text as it is (the prompt icon stands
// in its blank); for the keyboard or a gamepad the blank (the first run of spaces) holding the
// action's control instead, "Press     to Exit" -> "Press X to Exit", "[Press   ] to Exit" ->
// "[Press B] to Exit".
std::string door_prompt(std::string_view prompt, engine::InputSource device,
                        const engine::InputSettings& settings);

class ExitDoor : public engine::Script {
 public:
  explicit ExitDoor(const DoorRow& row) : row_(row) {}
  const DoorRow& row() const { return row_; }

  // The fade and the scene change; see the class comment.
  engine::Sequence Fading();

  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_stay(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  // While prompting: the prompt follows the device the player uses.
  void on_after_frame() override;
  static void describe(engine::ClassBuilder<ExitDoor>& c);

  engine::Ref<SharedPrompt> gm;
  engine::Ref<engine::Image> black;
  engine::ObjectRef hide;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> customimage;
  engine::Ref<PlayerController> player;
  std::string levelTag;

 private:
  bool fire_pressed() const;
  // Writes the prompt and shows or hides the icon for the device last used.
  void show_prompt();
  const DoorRow& row_;
  bool prompting_ = false;  // the character is in the zone
  engine::InputSource prompt_device_ = engine::InputSource::Keyboard;  // what the prompt names
};

// Registers every member of kDoorRows under its class name.
void register_exit_doors(engine::Registry& registry);
