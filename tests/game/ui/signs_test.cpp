// Signs write "?" into the shared prompt label while the character stands at them and clear it
// when it leaves; a secret area's false wall fades out while the character is inside and back
// in after it leaves, if the area closes again.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/ui/signs.h"
#include "support/game_world.h"

namespace {

engine::Contact by(test::GameWorld& t, const char* name) {
  engine::Contact c;
  c.other_object = &t.object(name);
  return c;
}

struct SignWorld : test::GameWorld {
  SignWorld() {
    load(R"({"objects": [{"template": "GameMaster"},
      {"name": "player", "tag": "Player"}, {"name": "enemy", "tag": "Enemy"},
      {"template": "Sign", "name": "sign"}]})");
    step();
  }
  Sign& sign() { return component<Sign>("sign"); }
  std::string label() { return component<engine::Label>("GameMaster").text(); }
};

TEST(Sign, WritesTheQuestionMarkAndClearsItWhenTheCharacterLeaves) {
  SignWorld t;
  t.sign().on_trigger_enter(by(t, "player"));
  EXPECT_EQ(t.label(), "?");
  t.sign().on_trigger_stay(by(t, "player"));
  EXPECT_EQ(t.label(), "?");
  // A door nearby writes its own prompt; leaving the sign clears the label all the same.
  t.component<engine::Label>("GameMaster").set_text("Press     to Exit");
  t.sign().on_trigger_exit(by(t, "player"));
  EXPECT_EQ(t.label(), "");
}

TEST(Sign, AnEnemyWalkingThroughChangesNothing) {
  SignWorld t;
  t.sign().on_trigger_enter(by(t, "enemy"));
  EXPECT_EQ(t.label(), "");
  t.sign().on_trigger_enter(by(t, "player"));
  t.sign().on_trigger_exit(by(t, "enemy"));
  EXPECT_EQ(t.label(), "?");
}

// Two wall sprites of different colours behind a secret area that fades at 2 a second.
struct SecretWorld : test::GameWorld {
  explicit SecretWorld(bool closes) {
    load(std::string(R"({"objects": [{"name": "player", "tag": "Player"},
      {"name": "enemy", "tag": "Enemy"},
      {"name": "a", "components": [{"class": "SpriteRenderer", "sprite": "sandbox_ground",
        "color": [0.5, 0.6, 0.7, 1]}]},
      {"name": "b", "components": [{"class": "SpriteRenderer", "sprite": "sandbox_ground"}]},
      {"name": "area", "components": [{"class": "SecterArea", "wallElements": ["a", "b"],
        "disappearRate": 2, "toggleWall": )") +
         (closes ? "true" : "false") + "}]}]}");
    step();
  }
  SecterArea& area() { return component<SecterArea>("area"); }
  engine::Color colour(const char* s) { return component<engine::SpriteRenderer>(s).color(); }
};

TEST(SecterArea, FadesOutInsideAndBackInAfterLeavingFromWhereverItGot) {
  SecretWorld t(true);
  EXPECT_FLOAT_EQ(t.area().alphaValue, 1);
  t.area().on_trigger_enter(by(t, "player"));
  t.step(15);  // a quarter of a second at 2 a second
  EXPECT_NEAR(t.area().alphaValue, 0.5, 1e-4);
  EXPECT_NEAR(t.colour("a").a, 0.5, 1e-4);
  EXPECT_NEAR(t.colour("b").a, 0.5, 1e-4);
  EXPECT_FLOAT_EQ(t.colour("a").r, 0.5f) << "only the opacity changes";
  EXPECT_FLOAT_EQ(t.colour("a").b, 0.7f);
  t.area().on_trigger_exit(by(t, "player"));
  t.step(6);
  EXPECT_NEAR(t.area().alphaValue, 0.7, 1e-4) << "turned back from one half";
  t.step(60);
  EXPECT_FLOAT_EQ(t.area().alphaValue, 1);
  t.area().on_trigger_enter(by(t, "player"));
  t.step(60);
  EXPECT_FLOAT_EQ(t.area().alphaValue, 0);
  EXPECT_FLOAT_EQ(t.colour("b").a, 0);
}

TEST(SecterArea, AnAreaThatDoesNotCloseStaysOpenForGood) {
  SecretWorld t(false);
  t.area().on_trigger_enter(by(t, "player"));
  t.step(60);
  t.area().on_trigger_exit(by(t, "player"));
  t.step(120);
  EXPECT_FLOAT_EQ(t.area().alphaValue, 0);
  EXPECT_TRUE(t.area().playerEntered);
}

TEST(SecterArea, AnEnemyInsideOpensNothing) {
  SecretWorld t(true);
  t.area().on_trigger_enter(by(t, "enemy"));
  t.step(60);
  EXPECT_FLOAT_EQ(t.area().alphaValue, 1);
}

}  // namespace
