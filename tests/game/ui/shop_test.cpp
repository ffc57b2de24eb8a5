// The shop: its buttons accept presses from exactly their price up, a purchase takes the same
// amount off the money and the score and gives ten apples or a life, and opening and closing
// stop and restart game time, the controller and the music.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"
#include "game/hud/life_manager.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiWorld;

TEST(Shop, EachButtonAcceptsPressesFromExactlyItsPriceUp) {
  struct Case {
    int money;
    bool apples, life;
  };
  for (const Case c : {Case{19, false, false}, Case{20, true, false}, Case{99, true, false},
                       Case{100, true, true}, Case{-5, false, false}}) {
    SCOPED_TRACE(c.money);
    UiWorld t(c.money);
    EXPECT_EQ(t.the_shop().moneyAmount, c.money) << "the money starts from the stored score";
    t.opener().showdomino();
    t.step();
    const int before = shared_counters().ammo;
    EXPECT_EQ(t.component<engine::Button>("BuyApples").enabled(), c.apples);
    EXPECT_EQ(t.component<engine::Button>("BuyLife").enabled(), c.life);
    EXPECT_EQ(t.component<engine::Button>("BuyApples").click(), c.apples);
    EXPECT_EQ(shared_counters().ammo, before + (c.apples ? Shop::kApples : 0));
  }
}

TEST(Shop, APurchaseTakesTheSameAmountOffMoneyAndScoreAndGivesTheGoods) {
  UiWorld t(150, 2);
  Shop& s = t.the_shop();
  s.buyApple();
  EXPECT_EQ(s.moneyAmount, 130);
  EXPECT_EQ(shared_counters().score, 130);
  EXPECT_EQ(t.store().get(store_keys::kCurrentPlayerScore), 130);
  EXPECT_EQ(shared_counters().ammo, 10);
  s.buyLife();
  EXPECT_EQ(s.moneyAmount, 30);
  EXPECT_EQ(shared_counters().score, 30);
  EXPECT_EQ(t.store().get(store_keys::kCurrentPlayerScore), 30);
  EXPECT_EQ(t.component<LifeManager>("lives").lifeCounter, 3);
  EXPECT_EQ(t.store().get(store_keys::kPlayerCurrentLives), 3);
  t.step();
  EXPECT_EQ(t.component<engine::Label>("score").text(), "30");
  // The purchases do not test the price themselves: only the buttons guard them.
  s.buyLife();
  EXPECT_EQ(s.moneyAmount, -70);
}

TEST(Shop, OpeningStopsTheGameAndClosingSetsTheTimeScaleBackToOne) {
  UiWorld t;
  EXPECT_FALSE(t.shown("ShopPanel")) << "hidden when the level starts";
  t->clock().set_time_scale(0.5f);  // whatever it was
  t.opener().showdomino();
  EXPECT_TRUE(t.opener().m_Activate);
  EXPECT_TRUE(t.shown("ShopPanel"));
  EXPECT_EQ(t.time_scale(), 0);
  EXPECT_TRUE(t.music().is_paused());
  EXPECT_FALSE(t.controller().enabled());
  t.step();
  // Cancel presses the panel's Close button.
  t.press("Cancel");
  t.step(2);
  EXPECT_FALSE(t.opener().m_Activate);
  EXPECT_FALSE(t.shown("ShopPanel"));
  EXPECT_EQ(t.time_scale(), 1);
  EXPECT_TRUE(t.music().is_playing());
  EXPECT_TRUE(t.controller().enabled());
  EXPECT_EQ(t.plays_of("shop"), 2);
  EXPECT_FALSE(PauseMenu::GameIsPaused()) << "the shop's Cancel never reached the pause";
}

TEST(Shop, ItsShortcutOpensItButNotFromBehindThePausePanel) {
  UiWorld t;
  t.pause().Pause();
  t.press("Fire1");
  t.step(2);
  EXPECT_FALSE(t.opener().m_Activate);
  t.pause().Resume();
  t.press("Fire1");
  t.step(2);
  EXPECT_TRUE(t.opener().m_Activate);
}

}  // namespace
