/*
 * Turns a door zone's contact events into a prompt and, on a "Fire2" press, into a fade that ends
 * in a scene request. What sets one door class apart from another comes from `row_`: the text,
 * group, scene and unlock value. Entering sets `prompting_` and leaving clears it; in between, the
 * after-frame step compares the current device with `prompt_device_` to see whether the text is
 * out of date. The label belongs to a shared object, so a door cannot assume its text is still
 * there.
 */
#include "game/level/doors.h"

#include "engine/anim/animator.h"
#include "engine/input/input_labels.h"
#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_layers.h"
#include "game/core/player_contact.h"
#include "game/level/fade.h"
#include "game/player/player_controller.h"

void SharedPrompt::describe(engine::ClassBuilder<SharedPrompt>& c) {
  c.field("InputText", &SharedPrompt::InputText);
}

std::string door_prompt(std::string_view prompt, engine::InputSource device,
                        const engine::InputSettings& settings) {
  if (device == engine::InputSource::Touch) return std::string(prompt);
  // Two spaces mark the blank, so the single spaces between words are not taken for it. In "[Press
  // ] to Exit" the blank starts at 6 and the text resumes at 9 with the bracket, giving "[Press",
  // then " B", then "] to Exit".
  const size_t blank = prompt.find("  ");
  if (blank == std::string_view::npos) return std::string(prompt);
  size_t end = prompt.find_first_not_of(' ', blank);
  // A blank that runs to the end of the text leaves nothing to append: `end` becomes the size, for
  // which substr gives an empty string.
  if (end == std::string_view::npos) end = prompt.size();
  std::string out(prompt.substr(0, blank));
  out += " " + engine::input_label("Fire2", device, settings);
  // "Press X to", but "[Press X]": no space before a closing bracket.
  if (end < prompt.size() && prompt[end] != ']') out += " ";
  out += prompt.substr(end);
  return out;
}

void ExitDoor::on_init() {
  player = world().find<PlayerController>();
  // With no object of this tag `gm` is empty, and the door still opens but writes no prompt.
  engine::Object* master = world().find_tagged("GameMaster");
  gm = master ? master->get<SharedPrompt>() : nullptr;
}

bool ExitDoor::fire_pressed() const {
  return world().input().pressed("Fire2");
}

void ExitDoor::show_prompt() {
  const engine::Input& input = world().input();
  // Noted before the label is looked up, so on_after_frame stops asking for a rewrite even when
  // there is no label to write to.
  prompt_device_ = input.last_device();
  if (SharedPrompt* g = gm.get())
    if (engine::Label* label = g->InputText.get())
      label->set_text(door_prompt(row_.prompt, prompt_device_, input.settings()));
  if (engine::Image* icon = customimage.get())
    icon->set_enabled(prompt_device_ == engine::InputSource::Touch);
}

void ExitDoor::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  prompting_ = true;
  show_prompt();
  if (fire_pressed()) start(Fading());
}

void ExitDoor::on_after_frame() {
  // Written again only when the device changes, so a sign that wrote last keeps the label.
  if (prompting_ && world().input().last_device() != prompt_device_) show_prompt();
}

void ExitDoor::on_trigger_stay(const engine::Contact& contact) {
  if (touched_by_player_tag(contact) && fire_pressed()) start(Fading());
}

void ExitDoor::on_trigger_exit(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  prompting_ = false;
  if (engine::Image* icon = customimage.get()) icon->set_enabled(false);
  if (SharedPrompt* g = gm.get())
    if (engine::Label* label = g->InputText.get()) label->set_text("");
}

engine::Sequence ExitDoor::Fading() {
  // Contacts an interrupted flash left off are on again in the next scene.
  if (row_.group == DoorGroup::NextLevel) set_player_enemy_contacts(true);
  if (row_.group == DoorGroup::Completion) set_character_contacts(kEnemyLayer2, true);
  // Only the controller component is switched off; the character's object stays active during the
  // fade.
  if (PlayerController* p = player.get()) p->set_enabled(false);
  if (engine::Object* h = hide.get()) h->set_active(false);
  start_fade(animator);
  co_await until_black(black);
  world().request_scene(row_.scene);
  // The map reads the key when it initialises, after this frame: the new point shows open.
  if (row_.group == DoorGroup::MapReturn) engine::progress_store().set(levelTag, row_.unlock_value);
}

void ExitDoor::describe(engine::ClassBuilder<ExitDoor>& c) {
  c.state("gm", &ExitDoor::gm)
      .field("black", &ExitDoor::black)
      .field("hide", &ExitDoor::hide)
      .field("animator", &ExitDoor::animator)
      .field("customimage", &ExitDoor::customimage)
      .state("player", &ExitDoor::player)
      .field("levelTag", &ExitDoor::levelTag)
      .method("Fading", &ExitDoor::Fading);
}

// Each door keeps a reference to its row, so the table has to outlive the doors, as the constant
// kDoorRows does. A new exit door class needs only a new row there.
void register_exit_doors(engine::Registry& registry) {
  registry.add_family<ExitDoor>(kDoorRows);
}
