// The advert buttons: a rewarded advert gives one life once it has been watched to the end,
// and nothing when it is skipped or the service is not ready; the plain advert gives nothing;
// no advert ever shows unless a button asks.

#include <gtest/gtest.h>

#include "engine/ads/ad_service.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_focus.h"
#include "game/core/store_keys.h"
#include "game/hud/life_manager.h"
#include "game/ui/adverts.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiWorld;

// Each test builds its own level, asks for an advert by calling adsmirulo or adsExit directly,
// runs frames and then compares what is left behind. The evidence is the advert object found by
// this name, the service's shown() list with placement and outcome, and the life counter. The
// settings' length in seconds decides how long a test must run before an advert counts as watched.
constexpr const char* kAdvert = "HouseAdvert(Clone)";

engine::AdService& ads(UiWorld& t) {
  return *engine::ad_service(t.world());
}

int lives(UiWorld& t) {
  return t.component<LifeManager>("lives").lifeCounter;
}

TEST(Adverts, ARewardedAdvertWatchedToTheEndGivesOneLife) {
  UiWorld t(0, 2);
  ASSERT_TRUE(ads(t).initialised());
  EXPECT_EQ(ads(t).game_id(), ads(t).settings().game_id);
  EXPECT_FALSE(ads(t).test_mode());
  t.component<adsmirulo>("Shop").BuyLife();
  t.step();
  ASSERT_NE(t.find(kAdvert), nullptr);
  EXPECT_EQ(engine::top_panel(t.world())->object().name(), kAdvert);
  EXPECT_EQ(t.time_scale(), 0) << "the game waits behind the advert";
  EXPECT_EQ(lives(t), 2) << "no life before the end";
  // Game time is at 0 here, so the advert can only reach its end if its countdown does not depend
  // on scaled time.
  t.step_seconds(ads(t).settings().seconds);
  EXPECT_EQ(t.find(kAdvert), nullptr);
  EXPECT_EQ(lives(t), 3);
  EXPECT_EQ(t.store().get(store_keys::kPlayerCurrentLives), 3);
  EXPECT_EQ(t.time_scale(), 1);
  EXPECT_EQ(ads(t).shown().at(0).placement, "rewardedVideo");
  EXPECT_EQ(ads(t).shown().at(0).outcome, "completed");
}

TEST(Adverts, ASkippedRewardedAdvertGivesNothing) {
  for (const char* how : {"Cancel", "Jump"}) {  // Cancel and the focused Skip button
    SCOPED_TRACE(how);
    UiWorld t(0, 2);
    t.component<adsmirulo>("Shop").BuyLife();
    // 30 frames are half a second, so the advert must last longer than that for the press to count
    // as a skip.
    t.step(30);
    t.press(how);
    t.step(2);
    EXPECT_EQ(t.find(kAdvert), nullptr);
    // Running the full length after the skip shows that the life does not arrive late either.
    t.step_seconds(ads(t).settings().seconds);
    EXPECT_EQ(lives(t), 2);
    EXPECT_EQ(ads(t).shown().at(0).outcome, "skipped");
  }
}

TEST(Adverts, NothingIsShownOrGivenWhileTheServiceIsNotReadyOrNotSupported) {
  struct Case {
    bool supported, ready;
  };
  // Each case turns off just one of the two flags, so either must be enough to block both adverts.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.supported);
    // UiWorld loads its scene in the constructor, which is too early here: the changed settings
    // and the stored lives have to be in place before the components start.
    test::GameWorld g;
    engine::AdSettings s = engine::ad_service(g.world())->settings();
    s.supported = c.supported;
    s.ready = c.ready;
    engine::ad_service(g.world())->set_settings(s);
    g.store().set(store_keys::kPlayerCurrentLives, 2);
    g.load(ui_test::scene(R"({"name": "exit", "components": [{"class": "adsExit"}]})"));
    g.step();
    engine::AdService& a = *engine::ad_service(g.world());
    // adsmirulo asks whether it is supported; adsExit initialises regardless, which an
    // unsupported service ignores.
    EXPECT_EQ(a.initialised(), c.supported);
    g.component<adsmirulo>("Shop").BuyLife();
    g.component<adsExit>("exit").Exit();
    g.step_seconds(a.settings().seconds + 1);
    EXPECT_TRUE(a.shown().empty());
    EXPECT_EQ(g.component<LifeManager>("lives").lifeCounter, 2);
  }
}

TEST(Adverts, ThePlainAdvertGivesNothingAndNoAdvertShowsByItself) {
  UiWorld t(0, 2, R"({"name": "exit", "components": [{"class": "adsExit"}]})");
  t.step_seconds(20);
  EXPECT_TRUE(ads(t).shown().empty());
  EXPECT_EQ(t.find(kAdvert), nullptr);
  t.component<adsExit>("exit").Exit();
  t.step();
  EXPECT_NE(t.find(kAdvert), nullptr);
  t.component<adsExit>("exit").Exit();  // one at a time: not ready while one shows
  t.step_seconds(ads(t).settings().seconds);
  ASSERT_EQ(ads(t).shown().size(), 1u);
  EXPECT_EQ(ads(t).shown()[0].placement, "video");
  EXPECT_EQ(ads(t).shown()[0].outcome, "completed");
  EXPECT_EQ(lives(t), 2);
}

TEST(Adverts, AnAdvertFromTheShopLeavesTheShopPausedWhenItCloses) {
  UiWorld t(0, 2);
  t.opener().showdomino();
  t.component<adsmirulo>("Shop").BuyLife();
  // The shop has already set the time scale to 0, so closing the advert must bring back the
  // earlier value. A fixed 1 would pass the first test but restart the game behind the open shop
  // here.
  t.step_seconds(ads(t).settings().seconds + 0.1f);
  EXPECT_EQ(lives(t), 3);
  EXPECT_TRUE(t.shown("ShopPanel"));
  EXPECT_EQ(t.time_scale(), 0) << "the shop's stopped time, as it was";
  EXPECT_EQ(engine::top_panel(t.world())->object().name(), "ShopPanel");
}

}  // namespace
