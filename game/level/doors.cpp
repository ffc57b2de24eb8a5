#include "game/level/doors.h"

#include "engine/anim/animator.h"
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

void ExitDoor::on_init() {
  player = world().find<PlayerController>();
  engine::Object* master = world().find_tagged("GameMaster");
  gm = master ? master->get<SharedPrompt>() : nullptr;
}

bool ExitDoor::fire_pressed() const {
  return world().input().pressed("Fire2");
}

void ExitDoor::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  if (SharedPrompt* g = gm.get())
    if (engine::Label* label = g->InputText.get()) label->set_text(row_.prompt);
  if (engine::Image* icon = customimage.get()) icon->set_enabled(true);
  if (fire_pressed()) start(Fading());
}

void ExitDoor::on_trigger_stay(const engine::Contact& contact) {
  if (touched_by_player_tag(contact) && fire_pressed()) start(Fading());
}

void ExitDoor::on_trigger_exit(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  if (engine::Image* icon = customimage.get()) icon->set_enabled(false);
  if (SharedPrompt* g = gm.get())
    if (engine::Label* label = g->InputText.get()) label->set_text("");
}

engine::Sequence ExitDoor::Fading() {
  // Contacts an interrupted flash left off are on again in the next scene.
  if (row_.group == DoorGroup::NextLevel) set_player_enemy_contacts(true);
  if (row_.group == DoorGroup::Completion) set_character_contacts(kEnemyLayer2, true);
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

void register_exit_doors(engine::Registry& registry) {
  registry.add_family<ExitDoor>(kDoorRows);
}
