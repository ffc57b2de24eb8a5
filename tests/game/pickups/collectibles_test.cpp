// Collectibles: each pickup tests the other party in its own way, then plays its sound, leaves
// its effect (unrotated, at its own offset), changes its counter and removes itself; the two
// clean-up scripts remove effects after a lifetime or once their particles are done.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/contact.h"
#include "engine/render/particle_effect.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"
#include "game/hud/life_manager.h"
#include "game/pickups/collectibles.h"
#include "game/player/player_fixture.h"
#include "game/ui/shop.h"
#include "support/game_world.h"

namespace {

// The sound service, the score, the lives, the health bar (at most 3), a shop, the character,
// and two other parties: "hero" (tagged "Player", with a controller, not named "player") and
// "enemy" (neither).
std::string scene(const std::string& pickups, bool with_shop = true) {
  // The pieces are joined as raw JSON, so the commas matter: the optional shop brings its own
  // trailing comma, while "untagged" ends without one, and the pickups text must therefore be
  // empty or begin with a comma.
  return std::string(R"({"objects": [
    {"name": "sound", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "coinSound", "components": [{"class": "SoundSource", "clip": "CoinPick"}]},
    {"name": "score", "components": [{"class": "Label"}, {"class": "Score"}]},
    {"name": "lives", "components": [{"class": "Label"}, {"class": "LifeManager"}]},
    {"name": "healthBar", "components": [{"class": "Slider", "maxValue": 3},
      {"class": "HealthPlayer", "maxPlayerHealth": 3}]},)") +
         (with_shop ? R"({"name": "shop", "components": [{"class": "shop"}]},)" : "") + R"(
    {"name": "player", "tag": "Player", "components": [{"class": "player_move"}]},
    {"name": "hero", "tag": "Player", "components": [{"class": "player_move"}]},
    {"name": "enemy", "tag": "Enemy"},
    {"name": "untagged"})" +
         pickups + "]}";
}

// A world with one pickup scene already loaded and stepped for one frame, so the scripts have
// started before a test touches them. The stored health and lives are written before the load, so
// that they are in place when the scene's scripts start.
struct Pickups : test::GameWorld {
  explicit Pickups(const std::string& pickups, bool with_shop = true) {
    store().set(store_keys::kPlayerCurrentHealth, 1);
    store().set(store_keys::kPlayerCurrentLives, 2);
    load(scene(pickups, with_shop));
    step();
  }
  // Fills in just the other party of a contact, which lets a test call a pickup's handler
  // directly, without bodies having to meet. The contact points at a live object of this world, so
  // use it before that object is removed.
  engine::Contact by(const char* name) {
    engine::Contact c;
    c.other_object = &object(name);
    return c;
  }
  int money() { return component<Shop>("shop").moneyAmount; }
  int lives() { return component<LifeManager>("lives").lifeCounter; }
};

// One pickup placed at (2, 3), turned 30 degrees, so that effects show they are unrotated.
std::string placed(const char* tmpl, const char* extra = "") {
  // The leading comma continues the object list of scene(). The extra text lands inside the
  // pickup's own object, after its rotation, so it too must start with a comma.
  return std::string(R"(, {"template": ")") + tmpl +
         R"(", "name": "it", "position": [2, 3], "rotation": 30)" + extra + "}";
}

// Runs the same steps on three pickup classes: first the contact kind each one ignores, then the
// one it answers to. The effect, score, money and sound are checked before the next step, which
// shows that the handler itself produces them.
TEST(Coins, EachKindTakesItsOwnContactAndCountsOneCoinForTheShop) {
  struct Case {
    const char* tmpl;
    bool by_collision;
    int points, money;
    const char* effect;
    engine::Vec2 effect_at;
  };
  const Case cases[] = {
      {"coin", false, 1, 1, "CoinSparkle(Clone)", {2, 3}},    // PickSGerry
      {"bigCoin", true, 5, 1, "CoinSparkle(Clone)", {2, 3}},  // CoinsPick: 5 points, 1 coin
      {"coinPlain", false, 1, 0, "PlusOne(Clone)", {8, 2}},   // coins: no shop money
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    const bool plain = std::string(c.tmpl) == "coinPlain";
    // The plain coin gets its coinsEf pointed at the scene's "coinSound" object, whose clip is the
    // CoinPick that the play count below looks for.
    Pickups t(placed(c.tmpl,
                     plain ? R"(, "override": [{"class": "coins", "coinsEf": "coinSound"}])" : ""));
    // Keeps the first script found on the pickup, so that the handlers can be called through the
    // base class whatever the coin's own class is.
    engine::Script* pickup = nullptr;
    for (const auto& comp : t.object("it").components())
      if (auto* s = dynamic_cast<engine::Script*>(comp.get())) pickup = pickup ? pickup : s;
    ASSERT_NE(pickup, nullptr);
    // The wrong kind of contact does nothing.
    if (c.by_collision)
      pickup->on_trigger_enter(t.by("player"));
    else
      pickup->on_collision_begin(t.by("player"));
    // Removal takes effect at the end of a frame, so without this step a coin wrongly taken would
    // still be found and the check would prove nothing.
    t.step();
    ASSERT_NE(t.find("it"), nullptr);

    if (c.by_collision)
      pickup->on_collision_begin(t.by("player"));
    else
      pickup->on_trigger_enter(t.by("player"));
    engine::Object* effect = t.find(c.effect);
    ASSERT_NE(effect, nullptr);
    // The pickup lies at (2, 3): the sparkle appears right there, the plain coin's effect 6 to the
    // right and 1 down, at (8, 2).
    EXPECT_NEAR(effect->position().x, c.effect_at.x, 1e-5);
    EXPECT_NEAR(effect->position().y, c.effect_at.y, 1e-5);
    EXPECT_NEAR(effect->angle(), 0, 1e-5);
    EXPECT_EQ(shared_counters().score, c.points);
    EXPECT_EQ(t.store().get(store_keys::kCurrentPlayerScore), c.points);
    EXPECT_EQ(t.money(), c.money);
    EXPECT_EQ(t.plays_of("CoinPick"), 1);
    ASSERT_NE(t.find("it"), nullptr) << "removed at the end of the frame";
    t.step();
    EXPECT_EQ(t.find("it"), nullptr);
  }
}

TEST(Coins, WithoutAShopTheCoinStillCounts) {
  Pickups t(placed("coin"), false);
  t.component<CoinPickup>("it").on_trigger_enter(t.by("player"));
  t.step();
  EXPECT_EQ(shared_counters().score, 1);
  EXPECT_EQ(t.find("it"), nullptr);
}

// The contact goes to all components of the pickup, so the test need not know which one is the
// script. "hero" has the tag and the controller but the wrong name, which is why it takes a heart
// and yet not a life token.
TEST(Pickups, EachTellsTheCharacterInItsOwnWay) {
  struct Case {
    const char* tmpl;
    const char* other;
    bool collects;
  };
  const Case cases[] = {
      {"coin", "hero", true},        {"coin", "untagged", false},    // by the tag "Player"
      {"coinPlain", "hero", true},   {"coinPlain", "enemy", false},  // by the controller
      {"HeartPick", "hero", true},   {"HeartPick", "enemy", false},
      {"LifeToken", "player", true}, {"LifeToken", "hero", false},  // by the name "player"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tmpl) + " touched by " + c.other);
    Pickups t(placed(c.tmpl));
    for (const auto& comp : t.object("it").components()) comp->on_trigger_enter(t.by(c.other));
    t.step();
    EXPECT_EQ(t.find("it") == nullptr, c.collects);
  }
}

// Builds its own scene because the shared one gives "player" a tag and a controller; here the name
// is all it has. The lives go from 2 to 3 both in the counter and in the store.
TEST(Pickups, ANameAloneIsEnoughForALifeToken) {
  test::GameWorld t;
  t.store().set(store_keys::kPlayerCurrentLives, 2);
  t.load(R"({"objects": [
    {"name": "sound", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "lives", "components": [{"class": "Label"}, {"class": "LifeManager"}]},
    {"name": "player", "tag": "Untagged"},
    {"template": "LifeToken", "name": "it", "position": [1, 1]}]})");
  // Lets the life manager start before the token is touched.
  t.step();
  engine::Contact c;
  c.other_object = &t.object("player");
  t.component<PickLife>("it").on_trigger_enter(c);
  EXPECT_EQ(t.component<LifeManager>("lives").lifeCounter, 3);
  EXPECT_EQ(t.store().get(store_keys::kPlayerCurrentLives), 3);
  EXPECT_EQ(t.plays_of("lifePick"), 1);
  engine::Object* oneup = t.find("OneUp(Clone)");
  ASSERT_NE(oneup, nullptr);
  EXPECT_NEAR(oneup->position().x, 7.2, 1e-5);
  EXPECT_NEAR(oneup->position().y, 0.7, 1e-5);
}

TEST(HealthPick, HealsUpToTheMaximumAndStillGoesWhenHealthIsFull) {
  struct Case {
    int health, expected;
  };
  for (const Case c : {Case{1, 2}, Case{3, 3}}) {
    SCOPED_TRACE(c.health);
    Pickups t(placed("HeartPick"));
    // Set after the world has started, so the case's value replaces whatever health the start left
    // in the counter. From 1 the heart gives 2; from 3, the bar's maximum, it stays 3.
    shared_counters().health = c.health;
    t.component<HealthPick>("it").on_trigger_enter(t.by("player"));
    t.step();
    EXPECT_EQ(shared_counters().health, c.expected);
    EXPECT_EQ(t.plays_of("lifePick"), 1);
    EXPECT_EQ(t.find("it"), nullptr);
    engine::Object* burst = t.find("HeartBurst(Clone)");
    ASSERT_NE(burst, nullptr);
    // The offset is 0.2 right and 0.2 up in world axes. Had it turned with the pickup's 30
    // degrees, the burst would be near (2.07, 3.27).
    EXPECT_NEAR(burst->position().x, 2.2, 1e-5);
    EXPECT_NEAR(burst->position().y, 3.2, 1e-5);
  }
}

TEST(Pickups, HeartsAndLifeTokensTurnADegreeAFrameAboutTheirUpright) {
  Pickups t(placed("HeartPick") + R"(, {"template": "LifeToken", "name": "token"})");
  // The fixture's constructor has already run one frame, so 44 more make 45, at one degree each.
  t.step(44);  // 45 frames in all
  // The turning part is a child of the pickup, and its local rotation leaves out the 30 degrees
  // the pickup itself is placed at.
  EXPECT_NEAR(t.object("heart").local_rotation().euler().y, 45, 1e-3);
  EXPECT_NEAR(t.find_any("token")->children()[0]->local_rotation().euler().y, 45, 1e-3);
}

TEST(DestrojObject, GoesOnceItsLifetimeFallsBelowZero) {
  struct Case {
    float lifetime;
    int frames_alive;  // frames of 0.125 s after which it is still there
  };
  // A lifetime of 0.25 falls to 0.125, then to 0, which is not yet below zero, and goes on the
  // third frame; 0.3 leaves 0.05 after two frames and also goes on the third. 0 and 0.1 are below
  // zero after the first.
  for (const Case c : {Case{0, 0}, Case{0.1f, 0}, Case{0.25f, 2}, Case{0.3f, 2}}) {
    SCOPED_TRACE(c.lifetime);
    test::GameWorld t;
    t.load(R"({"objects": [{"name": "fx", "components": [{"class": "DestrojObject",
      "lifetime": )" +
           std::to_string(c.lifetime) + "}]}]}");
    for (int f = 1; f <= c.frames_alive; ++f) {
      // Steps the world directly to choose the frame length: 0.125 and 0.25 are exact in binary,
      // so the case that lands on zero has no rounding error.
      t->step(0.125f);
      ASSERT_NE(t.find("fx"), nullptr) << "after frame " << f;
    }
    t->step(0.125f);
    EXPECT_EQ(t.find("fx"), nullptr);
  }
}

TEST(DestroyPartical, GoesOnceItsParticlesAreDone) {
  test::GameWorld t;
  t.load(R"({"objects": [
    {"name": "quiet", "components": [{"class": "ParticleEffect", "playOnAwake": false},
                                     {"class": "DestroyPartical"}]},
    {"template": "CoinSparkle", "name": "burst"}]})");
  t.step();
  EXPECT_EQ(t.find("quiet"), nullptr) << "not playing when it starts: gone on its first frame";
  // The burst must outlive the frame that removes the quiet effect, and the time check at the end
  // shows that it was left to play for a while.
  ASSERT_NE(t.find("burst"), nullptr);
  EXPECT_TRUE(t.step_until([&] { return t.find("burst") == nullptr; }, 60));
  EXPECT_GT(t.time(), 0.3);
}

// Here real contacts do the work instead of direct handler calls. Two coins at 1 point and a big
// one at 5 make 7 points, while each of the three adds 1 to the shop's money.
TEST(Coins, TheCharacterRunningThroughThemPicksThemUp) {
  player_test::PlayerWorld t(
      R"({"name": "shop", "components": [{"class": "shop"}]},
         {"template": "coin", "name": "a", "position": [1.5, 0.5]},
         {"template": "coin", "name": "b", "position": [2.5, 0.5]},
         {"template": "bigCoin", "name": "big", "position": [4, 0.6]})");
  t.set_axis("Horizontal", 1);
  // Two seconds at 60 frames a second, enough to run past the last coin at x = 4.
  t.step(120);
  EXPECT_EQ(t.find("a"), nullptr);
  EXPECT_EQ(t.find("b"), nullptr);
  EXPECT_EQ(t.find("big"), nullptr);
  EXPECT_EQ(shared_counters().score, 7);
  EXPECT_EQ(t.component<Shop>("shop").moneyAmount, 3);
  EXPECT_GT(t.player().position().x, 4.5) << "the solid coin did not stop the run";
}

}  // namespace
