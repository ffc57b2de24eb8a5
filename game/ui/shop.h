#pragma once
// The level shop: a panel that pauses the game like the pause panel does and sells ten apples
// for 20 or a life for 100. The money starts from the stored score, grows by one for each coin
// picked up (game/pickups/collectibles.h) and drops by what is spent; the score drops by the
// same amount. The purchases do not test the price: only the buttons' enabled state guards
// them, checked every frame.
//
// Shop ("shop" in the scene data) looks up lifesystem and scoreTake by type; openshop looks up
// player and Song (the scene's PauseMenu, whose newSong is the level music) by type.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/coin_purse.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class LifeManager;
class PauseMenu;
class Score;
class PlayerController;

class Shop : public CoinPurse {
 public:
  static constexpr int32_t kApplePrice = 20;
  static constexpr int32_t kApples = 10;
  static constexpr int32_t kLifePrice = 100;

  void buyApple();
  void buyLife();
  void add_coin() override;

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<Shop>& c);

  int32_t moneyAmount = 0;
  engine::Ref<engine::Label> moneyAmountText;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> buyLifeButton;
  int32_t MinusPoint = 0;
  int32_t MinusLifePoint = 0;
  engine::Ref<LifeManager> lifesystem;
  engine::Ref<Score> scoreTake;
};

class openshop : public engine::Script {
 public:
  // Opens the shop panel (game time stopped, controller off, music paused) or closes it; plays
  // "shop" either way.
  void showdomino();

  void on_init() override;
  static void describe(engine::ClassBuilder<openshop>& c);

  engine::ObjectRef open;
  bool m_Activate = false;
  engine::Ref<PlayerController> player;
  engine::Ref<PauseMenu> Song;
};
