#pragma once
// Pausing in a level. "Cancel" pauses and resumes: pausing shows the pause panel, stops game
// time, pauses the level music and switches the character's controller off; resuming undoes
// all four. From the pause panel the player can go back to the title scene "Menu".
//
// PauseMenu looks up player and lifesystem by type and newSong (the level music) on its own
// object. The class-wide GameIsPaused outlives scenes. paused is a second way back to the
// title. The settings page is SettingMenu's (setting_menu.h).

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class SoundSource;
}  // namespace engine
class PlayerController;
class LifeManager;

// Continues paused music, or starts it again when it was stopped.
void start_song(engine::SoundSource* song);

class PauseMenu : public engine::Script {
 public:
  // Whether the game is paused; one for the whole game, kept across scenes.
  static bool& GameIsPaused();

  void Pause();
  void Resume();
  // Back to the title, leaving the game running: time, music, contacts with enemies.
  void LoadMenu();
  void OnHover();  // "select"
  void OnClick();  // "presstart"

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<PauseMenu>& c);

  engine::ObjectRef pauseMenuUI;
  engine::Ref<PlayerController> player;
  engine::Ref<LifeManager> lifesystem;
  engine::Ref<engine::SoundSource> newSong;
  int32_t playerLives = 0;
  int32_t playerHealth = 0;
};

class paused : public engine::Script {
 public:
  // Requests "Menu", hides the pause panel, sets the time scale to 1; GameIsPaused stays.
  void Quit();
  static void describe(engine::ClassBuilder<paused>& c);

  engine::ObjectRef Pause;
};
