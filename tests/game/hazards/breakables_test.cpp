// Breakable crates: an apple (tagged "Bulets") through the trigger zone or the solid collider
// replaces the crate with pieces that fly apart and a coin 1.3 units above; anything else
// leaves it whole; unless it keeps them, the break switches the character's contacts with the
// pieces off for good.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/object/layer_names.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/layers.h"
#include "game/core/counters.h"
#include "game/hazards/breakables.h"
#include "game/player/player_fixture.h"
#include "support/game_world.h"

namespace {

constexpr const char* kPieces = "CratePieces(Clone)";

struct CrateWorld : test::GameWorld {
  explicit CrateWorld(const std::string& crate_fields = "") {
    load(R"({"objects": [
      {"name": "apple", "tag": "Bulets"}, {"name": "player", "tag": "Player"},
      {"name": "enemy", "tag": "Enemy"},
      {"template": "Crate", "name": "crate", "position": [3, 1], "rotation": 20,
       "override": [{"class": "breakobject")" +
         crate_fields + "}]}]}");
    step();
  }
  breakobject& crate() { return component<breakobject>("crate"); }
  engine::Contact by(const char* name) {
    engine::Contact c;
    c.other_object = &object(name);
    return c;
  }
  // On how many of its layers (its own, and the one a shuttle ride leaves it on) the character
  // meets the pieces.
  int pieces_touch_the_player() {
    const engine::LayerNames& names = engine::layer_names();
    int touching = 0;
    for (int character : {names.layer_named("Player"), names.layer_named("Enemy2")})
      touching += engine::physics_layers().contacts(character, names.layer_named("Brokenbits"));
    return touching;
  }
};

TEST(breakobject, AnAppleLeavesPiecesFlyingApartAndACoinAbove) {
  CrateWorld t;
  t.crate().on_trigger_enter(t.by("apple"));
  engine::Object* pieces = t.find(kPieces);
  ASSERT_NE(pieces, nullptr);
  EXPECT_NEAR(pieces->position().x, 3, 1e-5);
  EXPECT_NEAR(pieces->position().y, 1, 1e-5);
  EXPECT_NEAR(pieces->angle(), 0, 1e-4) << "unrotated, whatever the crate's turn";
  engine::Object* coin = t.find("coin(Clone)");
  ASSERT_NE(coin, nullptr);
  EXPECT_NEAR(coin->position().x, 3, 1e-5);
  EXPECT_NEAR(coin->position().y, 2.3, 1e-5);
  ASSERT_EQ(pieces->children().size(), 4u);
  std::set<std::pair<float, float>> draws;
  for (engine::Object* piece : pieces->children()) {
    const engine::Vec2 v = piece->get<engine::Body>()->velocity();
    EXPECT_GE(v.x, -2);
    EXPECT_LE(v.x, 2);
    EXPECT_GE(v.y, 3);
    EXPECT_LE(v.y, 6);
    draws.insert({v.x, v.y});
  }
  EXPECT_EQ(draws.size(), 4u) << "each piece draws its own";
  t.step();
  EXPECT_EQ(t.find("crate"), nullptr);
  // They fly apart: after a moment the pieces are further from each other than they began.
  t.step(20);
  const auto& kids = pieces->children();
  const engine::Vec3 a = kids[0]->position(), d = kids[3]->position();
  EXPECT_GT(std::hypot(a.x - d.x, a.y - d.y), 0.71f);
}

TEST(breakobject, OnlyAnAppleBreaksItThroughTheZoneOrTheColliderAndOnlyOnce) {
  struct Case {
    const char* by;
    bool trigger;
    bool breaks;
  };
  for (const Case c : {Case{"apple", true, true}, Case{"apple", false, true},
                       Case{"player", true, false}, Case{"enemy", false, false}}) {
    SCOPED_TRACE(std::string(c.by) + (c.trigger ? " in the zone" : " colliding"));
    CrateWorld t;
    if (c.trigger)
      t.crate().on_trigger_enter(t.by(c.by));
    else
      t.crate().on_collision_begin(t.by(c.by));
    // A second apple in the same frame finds it breaking already.
    if (c.breaks) t.crate().on_collision_begin(t.by("apple"));
    t.step();
    EXPECT_EQ(t.find("crate") == nullptr, c.breaks);
    EXPECT_EQ(t.all_named(kPieces).size(), c.breaks ? 1u : 0u);
    EXPECT_EQ(t.all_named("coin(Clone)").size(), c.breaks ? 1u : 0u);
  }
}

TEST(breakobject, ABreakThatDropsThePiecesContactsDropsThemForEveryLaterBreak) {
  {
    CrateWorld keeps(R"(, "colliderWithBits": true)");
    keeps.crate().BreakIt();
    EXPECT_EQ(keeps.pieces_touch_the_player(), 2);
  }
  CrateWorld t;
  t.crate().BreakIt();
  EXPECT_EQ(t.pieces_touch_the_player(), 0);
  t.load(R"({"objects": [{"template": "Crate", "name": "crate", "override": [
    {"class": "breakobject", "colliderWithBits": true}]}]})");
  t.step();
  t.crate().BreakIt();
  EXPECT_EQ(t.pieces_touch_the_player(), 0) << "process-wide: it stays off in the next scene";
}

TEST(breakobject, APiecesTemplateWithoutChildrenStillLeavesTheCoin) {
  CrateWorld t(R"(, "brokenbit": "CoinSparkle")");
  t.crate().BreakIt();
  t.step();
  EXPECT_EQ(t.find("crate"), nullptr);
  EXPECT_NE(t.find("coin(Clone)"), nullptr);
}

TEST(breakobject, TheCharacterThrowingAnAppleAtACrateGetsItsCoin) {
  player_test::PlayerWorld t(
      R"({"template": "Crate", "name": "crate", "position": [3, 0.5]},
         {"name": "score", "components": [{"class": "Label"}, {"class": "Score"}]})");
  ASSERT_TRUE(t.settle());
  shared_counters().ammo = 1;
  t.press("Fire3");
  ASSERT_TRUE(t.step_until([&] { return t.find("crate") == nullptr; }, 120));
  ASSERT_NE(t.find("coin(Clone)"), nullptr);
  t.set_axis("Horizontal", 1);  // walk under the coin and jump for it
  t.step(30);
  t.press("Jump");
  EXPECT_TRUE(t.step_until([&] { return t.find("coin(Clone)") == nullptr; }, 120));
  EXPECT_EQ(shared_counters().score, 1);
}

}  // namespace
