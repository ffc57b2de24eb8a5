/*
 * Switches a level between running and paused. on_frame turns "Cancel" into Pause or Resume by the
 * GameIsPaused flag, which belongs to the process, while the panel, music and controller are
 * reached through references that may be empty. Pause and Resume mirror each other, so a thing
 * stopped in one must be restarted in the other. LoadMenu leaves from the paused state and undoes
 * what would otherwise carry on past the level.
 */
#include "game/ui/pause_menu.h"

#include "engine/audio/sound_source.h"
#include "engine/base/process.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/core/game_layers.h"
#include "game/core/sound_service.h"
#include "game/hud/life_manager.h"
#include "game/player/player_controller.h"

namespace {

// Held by engine::process() under its type, which is what lets the flag outlast a PauseMenu.
struct PauseState {
  bool GameIsPaused = false;
};

constexpr const char* kTitleScene = "Menu";

void set_controller(const engine::Ref<PlayerController>& player, bool on) {
  if (PlayerController* p = player.get()) p->set_enabled(on);
}

}  // namespace

void start_song(engine::SoundSource* song) {
  if (!song) return;
  // Paused is tested first so that the music goes on from where it stopped; play is for a source
  // that is neither paused nor playing. One already playing is left alone.
  if (song->is_paused())
    song->unpause();
  else if (!song->is_playing())
    song->play();
}

bool& PauseMenu::GameIsPaused() {
  // Returns a reference, so callers both read the flag and assign to it.
  return engine::process().get<PauseState>().GameIsPaused;
}

void PauseMenu::on_init() {
  player = world().find<PlayerController>();
  lifesystem = world().find<LifeManager>();
  newSong = object().get<engine::SoundSource>();
}

void PauseMenu::on_frame() {
  const engine::Input& in = world().input();
  if (in.pressed("Vertical")) SoundService::PlaySound("select");
  // Frame steps must go on at a time scale of 0, or "Cancel" could not end the pause.
  if (in.pressed("Cancel")) {
    if (GameIsPaused())
      Resume();
    else
      Pause();
  }
}

void PauseMenu::Pause() {
  if (engine::Object* ui = pauseMenuUI.get()) ui->set_active(true);
  world().clock().set_time_scale(0);
  GameIsPaused() = true;
  if (engine::SoundSource* song = newSong.get()) song->pause();
  // Stopping time does not stop frame steps, as this script's own shows, so the controller is
  // switched off separately.
  set_controller(player, false);
  SoundService::PlaySound("paused");
}

void PauseMenu::Resume() {
  if (engine::Object* ui = pauseMenuUI.get()) ui->set_active(false);
  world().clock().set_time_scale(1);
  GameIsPaused() = false;
  start_song(newSong.get());
  set_controller(player, true);
  SoundService::PlaySound("paused");
}

void PauseMenu::LoadMenu() {
  world().clock().set_time_scale(1);
  start_song(newSong.get());
  // Ends a pass-through period after a hit that the pause froze.
  set_player_enemy_contacts(true);
  // The flag outlives the scene: left true, the first "Cancel" in the next level would resume
  // instead of pausing.
  GameIsPaused() = false;
  world().request_scene(kTitleScene);
  SoundService::PlaySound("paused");
}

void PauseMenu::OnHover() {
  SoundService::PlaySound("select");
}

void PauseMenu::OnClick() {
  SoundService::PlaySound("presstart");
}

void PauseMenu::describe(engine::ClassBuilder<PauseMenu>& c) {
  c.class_wide("GameIsPaused", &PauseMenu::GameIsPaused)
      .field("pauseMenuUI", &PauseMenu::pauseMenuUI)
      .state("player", &PauseMenu::player)
      .state("lifesystem", &PauseMenu::lifesystem)
      .state("newSong", &PauseMenu::newSong)
      .field("playerLives", &PauseMenu::playerLives)
      .field("playerHealth", &PauseMenu::playerHealth)
      .method("Pause", &PauseMenu::Pause)
      .method("Resume", &PauseMenu::Resume)
      .method("LoadMenu", &PauseMenu::LoadMenu)
      .method("OnHover", &PauseMenu::OnHover)
      .method("OnClick", &PauseMenu::OnClick);
}

void paused::Quit() {
  world().request_scene(kTitleScene);
  if (engine::Object* panel = Pause.get()) panel->set_active(false);
  world().clock().set_time_scale(1);
}

void paused::describe(engine::ClassBuilder<paused>& c) {
  c.field("Pause", &paused::Pause).method("Quit", &paused::Quit);
}
