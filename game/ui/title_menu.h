#pragma once
// The title screens.
//
// StartMenu: on the first panel. "Start" going down shows the main menu (openmenu), hides the
// first panel (startmenu) and plays "presstart" (OpenMenu, which the panel's full-screen button
// calls too: the focus hands the Start press to that button); "Cancel" quits at once.
// LoadLevel(sceneIndex) starts a background load of that build index (as loadlevel does);
// LoadLevelAsync loads "Game-Menu" in the background (nothing starts it but the scene data).
// GaMEsTART: new game and quit. PlayGame (or "Start" going down while it runs) plays
// "presstart", shows loadingScreen and starts Fading: the fade starts, click is hidden, and
// 0.2 s later "Level-Select" is requested and the new game's values written (cursor 0,
// apples 0, level1Tag 1, lives, score 0, health and maximum health). Quit fades and quits once
// the black image is fully opaque. "VerticalP" going down plays "select".
// Menu: Exit() returns to the title: time scale 1, "Menu" requested, level2Tag and level3Tag
// locked (0), "paused" played.
// ContinueButton: on a Continue button (bound to saveManagers.ContinueGame). When the menu opens
// the button is greyed while there is nothing to continue: no saved scene, or a run that ended
// in a game over (lives below 0: the saved level would open on the game-over panel at once).
// Otherwise it takes the focus when takeFocus says so, so that Start continues.

#include <cstdint>
#include <string>

#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class StartMenu : public engine::Script {
 public:
  // What "Start" does on the first panel: the main menu replaces it, with the press sound.
  void OpenMenu();
  // sceneIndex: a build index (a float only because buttons pass numbers that way).
  void LoadLevel(float sceneIndex);
  engine::Sequence LoadAsynchronosly(int sceneIndex);
  engine::Sequence LoadLevelAsync();

  void on_frame() override;
  static void describe(engine::ClassBuilder<StartMenu>& c);

  engine::Ref<engine::Image> black;
  engine::Ref<engine::Animator> animator;
  engine::ObjectRef openmenu;
  engine::ObjectRef startmenu;
};

class GaMEsTART : public engine::Script {
 public:
  static constexpr float kNewGameFade = 0.2f;  // seconds of game time before the map loads

  void PlayGame();
  void Quit();
  void OnClick();
  void OnHover();
  engine::Sequence Fading();
  engine::Sequence Quitgame();

  void on_frame() override;
  static void describe(engine::ClassBuilder<GaMEsTART>& c);

  engine::Ref<engine::Image> black;
  engine::Ref<engine::Animator> animator;
  int32_t playerLives = 0;
  int32_t playerHealth = 0;
  std::string level1Tag;
  engine::ObjectRef loadingScreen;
  engine::ObjectRef click;
};

class ContinueButton : public engine::Script {
 public:
  // Whether the store holds a run to continue.
  static bool can_continue();

  void on_init() override;
  static void describe(engine::ClassBuilder<ContinueButton>& c);

  bool takeFocus = true;
};

class Menu : public engine::Script {
 public:
  void Exit();
  static void describe(engine::ClassBuilder<Menu>& c);

  engine::ObjectRef DeadUI;
  std::string level2Tag, level3Tag;
};
