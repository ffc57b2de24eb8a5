/*
 * Drives the title screens from key presses and button calls. Work that lasts longer than a frame,
 * such as a fade or a background load, is written as a sequence and handed to start. The progress
 * store links the classes: Fading writes the values of a new run, Menu::Exit resets two level
 * entries, and can_continue reads the lives to decide whether the Continue button is enabled.
 */
#include "game/ui/title_menu.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_focus.h"
#include "game/core/counters.h"
#include "game/core/sound_service.h"
#include "game/core/store_keys.h"
#include "game/level/fade.h"
#include "game/level/scene_loading.h"

// --- StartMenu ---

void StartMenu::on_frame() {
  engine::Input& in = world().input();
  if (in.pressed("Start")) OpenMenu();
  if (in.pressed("Cancel")) world().request_quit();
}

void StartMenu::OpenMenu() {
  if (engine::Object* o = openmenu.get()) o->set_active(true);
  if (engine::Object* o = startmenu.get()) o->set_active(false);
  SoundService::PlaySound("presstart");
}

void StartMenu::LoadLevel(float sceneIndex) {
  // The cast drops any fraction, so 3.0 gives build index 3 and 2.9 would give 2.
  start(LoadAsynchronosly(static_cast<int>(sceneIndex)));
}

engine::Sequence StartMenu::LoadAsynchronosly(int sceneIndex) {
  return load_in_background(world(), sceneIndex);
}

engine::Sequence StartMenu::LoadLevelAsync() {
  // The sequence holds its own shared_ptr, so the operation stays alive across the frames it
  // waits. A null operation ends the sequence at once.
  const std::shared_ptr<const engine::LoadOperation> op = world().request_scene_async("Game-Menu");
  while (op && !op->done()) co_await engine::next_frame();
}

void StartMenu::describe(engine::ClassBuilder<StartMenu>& c) {
  c.field("black", &StartMenu::black)
      .field("animator", &StartMenu::animator)
      .field("openmenu", &StartMenu::openmenu)
      .field("startmenu", &StartMenu::startmenu)
      .method("OpenMenu", &StartMenu::OpenMenu)
      .method("LoadLevel", &StartMenu::LoadLevel)
      .method("LoadLevelAsync", &StartMenu::LoadLevelAsync);
}

// --- GaMEsTART ---

void GaMEsTART::on_frame() {
  engine::Input& in = world().input();
  if (in.pressed("VerticalP")) SoundService::PlaySound("select");
  if (in.pressed("Start")) {
    // The button's order differs: here the loading screen shows before the fade hides click.
    SoundService::PlaySound("presstart");
    if (engine::Object* o = loadingScreen.get()) o->set_active(true);
    start(Fading());
  }
}

void GaMEsTART::PlayGame() {
  SoundService::PlaySound("presstart");
  start(Fading());
  if (engine::Object* o = loadingScreen.get()) o->set_active(true);
}

void GaMEsTART::Quit() {
  SoundService::PlaySound("presstart");
  start(Quitgame());
}

void GaMEsTART::OnClick() {
  SoundService::PlaySound("presstart");
}

void GaMEsTART::OnHover() {
  SoundService::PlaySound("select");
}

engine::Sequence GaMEsTART::Fading() {
  start_fade(animator);
  if (engine::Object* o = click.get()) o->set_active(false);
  // This wait counts game time, so it would not end while the time scale is 0. It is a fixed delay
  // and does not look at the black image, unlike Quitgame.
  co_await engine::wait_game(kNewGameFade);
  world().request_scene("Level-Select");
  // The map and every scene after it read these: the change comes after this frame.
  engine::Store& store = engine::progress_store();
  store.set(store_keys::kPlayerLevelSelectPosition, 0);
  shared_counters().ammo = 0;
  // level1Tag is itself the store key, given by the scene data; 1 opens the level where Menu::Exit
  // writes 0 to lock the others.
  store.set(level1Tag, 1);
  store.set(store_keys::kPlayerCurrentLives, playerLives);
  store.set(store_keys::kCurrentPlayerScore, 0);
  // The same number goes into current and maximum health, so a new run starts at full health.
  store.set(store_keys::kPlayerCurrentHealth, playerHealth);
  store.set(store_keys::kPlayerMaxHealth, playerHealth);
}

engine::Sequence GaMEsTART::Quitgame() {
  start_fade(animator);
  // Quitting depends on the image and not on a time: the animator's fade must bring this same
  // black image to full opacity before the next line runs.
  co_await until_black(black);
  world().request_quit();
}

void GaMEsTART::describe(engine::ClassBuilder<GaMEsTART>& c) {
  c.field("black", &GaMEsTART::black)
      .field("animator", &GaMEsTART::animator)
      .field("playerLives", &GaMEsTART::playerLives)
      .field("playerHealth", &GaMEsTART::playerHealth)
      .field("level1Tag", &GaMEsTART::level1Tag)
      .field("loadingScreen", &GaMEsTART::loadingScreen)
      .field("click", &GaMEsTART::click)
      .method("PlayGame", &GaMEsTART::PlayGame)
      .method("Quit", &GaMEsTART::Quit)
      .method("OnClick", &GaMEsTART::OnClick)
      .method("OnHover", &GaMEsTART::OnHover)
      .method("Fading", &GaMEsTART::Fading)
      .method("Quitgame", &GaMEsTART::Quitgame);
}

// --- ContinueButton ---

bool ContinueButton::can_continue() {
  const engine::Store& store = engine::progress_store();
  // A saved scene of 0 counts as none. Lives of 0 still allow continuing: scene 4 with 0 lives
  // gives true, scene 4 with -1 gives false.
  return store.get(store_keys::kSavedScene) != 0 && store.get(store_keys::kPlayerCurrentLives) >= 0;
}

void ContinueButton::on_init() {
  engine::Button* button = object().get<engine::Button>();
  if (!button) return;
  // Decided once, at initialisation; a later change in the store does not alter the button.
  const bool can = can_continue();
  button->set_enabled(can);
  // The focus is moved only to a button that was just enabled, so a greyed one does not receive it
  // from here.
  if (can && takeFocus) engine::focus_on(world(), *button);
}

void ContinueButton::describe(engine::ClassBuilder<ContinueButton>& c) {
  c.field("takeFocus", &ContinueButton::takeFocus);
}

// --- Menu ---

void Menu::Exit() {
  // The time scale is global to the world's clock, and a new game's Fading waits in game time,
  // which stands still at 0.
  world().clock().set_time_scale(1);
  world().request_scene("Menu");
  engine::Store& store = engine::progress_store();
  store.set(level2Tag, 0);
  store.set(level3Tag, 0);
  SoundService::PlaySound("paused");
}

void Menu::describe(engine::ClassBuilder<Menu>& c) {
  c.field("DeadUI", &Menu::DeadUI)
      .field("level2Tag", &Menu::level2Tag)
      .field("level3Tag", &Menu::level3Tag)
      .method("Exit", &Menu::Exit);
}
