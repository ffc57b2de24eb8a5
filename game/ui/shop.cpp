/*
 * Sells apples and lives for score points and opens the shop panel. Shop works on moneyAmount, its
 * own copy of the score: on_frame enables the buttons by it, and a purchase lowers it and then
 * tells Score to make its own deduction. openshop is separate and only toggles the panel, stopping
 * time, music and the controller while it is open.
 */
#include "game/ui/shop.h"

#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/counters.h"
#include "game/core/score.h"
#include "game/core/sound_service.h"
#include "game/core/store_keys.h"
#include "game/hud/life_manager.h"
#include "game/player/player_controller.h"
#include "game/ui/pause_menu.h"

void Shop::on_init() {
  // Read once. Later changes to the stored score do not reach this copy; add_coin and the
  // purchases keep it up to date.
  moneyAmount = engine::progress_store().get(store_keys::kCurrentPlayerScore);
  lifesystem = world().find<LifeManager>();
  scoreTake = world().find<Score>();
}

void Shop::on_frame() {
  // The price is tested here and not in buyApple or buyLife, which subtract at once and so need
  // the button to be off when money is short. Exactly the price is enough and leaves 0.
  if (engine::Button* b = buyButton.get()) b->set_enabled(moneyAmount >= kApplePrice);
  if (engine::Button* b = buyLifeButton.get()) b->set_enabled(moneyAmount >= kLifePrice);
}

void Shop::add_coin() {
  moneyAmount = counter_plus(moneyAmount, 1);
}

void Shop::buyApple() {
  // Lowering the copy at once lets the next frame step disable the button if the rest no longer
  // covers another purchase.
  moneyAmount = counter_plus(moneyAmount, -kApplePrice);
  shared_counters().ammo = counter_plus(shared_counters().ammo, kApples);
  if (Score* score = scoreTake.get()) score->MinusPoint();
}

void Shop::buyLife() {
  moneyAmount = counter_plus(moneyAmount, -kLifePrice);
  if (LifeManager* lives = lifesystem.get()) lives->GiveLife();
  if (Score* score = scoreTake.get()) score->MinusLifePoint();
}

void Shop::describe(engine::ClassBuilder<Shop>& c) {
  c.state("moneyAmount", &Shop::moneyAmount)
      .field("moneyAmountText", &Shop::moneyAmountText)
      .field("buyButton", &Shop::buyButton)
      .field("buyLifeButton", &Shop::buyLifeButton)
      .field("MinusPoint", &Shop::MinusPoint)
      .field("MinusLifePoint", &Shop::MinusLifePoint)
      .state("lifesystem", &Shop::lifesystem)
      .state("scoreTake", &Shop::scoreTake)
      .method("buyApple", &Shop::buyApple)
      .method("buyLife", &Shop::buyLife);
}

void openshop::on_init() {
  // The flag and the panel are set together: showdomino trusts the flag alone, so a visible panel
  // with a false flag would take a first press to open again.
  m_Activate = false;
  if (engine::Object* panel = open.get()) panel->set_active(false);
  Song = world().find<PauseMenu>();
  player = world().find<PlayerController>();
}

void openshop::showdomino() {
  engine::SoundSource* song = nullptr;
  // The level music is borrowed from PauseMenu. Its newSong is filled in that script's own
  // on_init, so reading it at the press avoids depending on which script is initialised first.
  if (PauseMenu* pause = Song.get()) song = pause->newSong.get();
  if (m_Activate) {
    world().clock().set_time_scale(1);
    if (PlayerController* p = player.get()) p->set_enabled(true);
    if (engine::Object* panel = open.get()) panel->set_active(false);
    m_Activate = false;
    // start_song accepts null, so no test is needed here, unlike the pause call in the other
    // branch.
    start_song(song);
  } else {
    world().clock().set_time_scale(0);
    if (engine::Object* panel = open.get()) panel->set_active(true);
    m_Activate = true;
    if (song) song->pause();
    if (PlayerController* p = player.get()) p->set_enabled(false);
  }
  // Outside the branches, so opening and closing sound the same.
  SoundService::PlaySound("shop");
}

void openshop::describe(engine::ClassBuilder<openshop>& c) {
  c.field("open", &openshop::open)
      .state("m_Activate", &openshop::m_Activate)
      .state("player", &openshop::player)
      .state("Song", &openshop::Song)
      .method("showdomino", &openshop::showdomino);
}
