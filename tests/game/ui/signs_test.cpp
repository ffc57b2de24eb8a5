// Signs say their message while the character stands at them: a sign without a bubble writes it
// ("?" unless given one) into the shared prompt label and clears it when the character leaves;
// the levels' sign shows it in its bubble over the sign, with the controls of the device last
// used. A secret area's false wall fades out while the character is inside and back in after it
// leaves, if the area closes again.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/error.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/signs.h"
#include "support/game_world.h"

namespace {

engine::Contact by(test::GameWorld& t, const char* name) {
  engine::Contact c;
  c.other_object = &t.object(name);
  return c;
}

// A sign without a bubble, as the shared prompt label has it.
struct SignWorld : test::GameWorld {
  SignWorld() {
    load(R"({"objects": [{"template": "GameMaster"},
      {"name": "player", "tag": "Player"}, {"name": "enemy", "tag": "Enemy"},
      {"name": "sign", "layer": "PlayerZone", "components": [
        {"class": "BoxCollider", "size": [1.6, 1.6], "isTrigger": true}, {"class": "Sign"}]}]})");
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

// The levels' sign, given a message, under a camera that sees 12 units of height.
struct BubbleWorld : test::GameWorld {
  explicit BubbleWorld(float sign_x = 2, const std::string& message = "Press {Jump} to jump") {
    load(R"({"objects": [{"template": "GameMaster"},
      {"name": "camera", "position": [0, 0, -10], "components": [{"class": "Camera", "size": 6}]},
      {"name": "player", "tag": "Player"},
      {"template": "Sign", "name": "sign", "position": [)" +
         std::to_string(sign_x) + R"(, 0], "override": [{"class": "Sign", "message": ")" + message +
         R"("}]}]})");
    step();
  }
  Sign& sign() { return component<Sign>("sign"); }
  engine::Object& bubble() { return *find_any("bubble"); }
  std::string bubble_text() { return bubble().get<engine::Label>()->text(); }
  engine::ScreenRect bubble_rect() { return bubble().get<engine::Image>()->screen_rect(1280, 720); }
  std::string label() { return component<engine::Label>("GameMaster").text(); }
};

TEST(Sign, ShowsItsMessageInItsBubbleWithTheControlsOfTheLastDevice) {
  BubbleWorld t;
  EXPECT_FALSE(t.bubble().active());
  t.sign().on_trigger_enter(by(t, "player"));
  t.step();
  ASSERT_TRUE(t.bubble().active());
  EXPECT_EQ(t.bubble_text(), "Press Space to jump");
  EXPECT_EQ(t.label(), "") << "the shared prompt is left to the doors";
  t->input().set_button(engine::InputSource::Gamepad, "Fire3", true);
  t.step();
  EXPECT_EQ(t.bubble_text(), "Press A to jump");
  // Above the sign (2 units right of the view's middle: 120 reference pixels), centred on it.
  const engine::ScreenRect r = t.bubble_rect();
  EXPECT_NEAR(r.x + r.w / 2, 640 + 2 * 60, 1);
  EXPECT_NEAR(r.y + r.h, 360 - Sign::kBubbleAbove * 60, 1);
  t.component<engine::Label>("GameMaster").set_text("Press X to Exit");
  t.sign().on_trigger_exit(by(t, "player"));
  t.step();
  EXPECT_FALSE(t.bubble().active());
  EXPECT_EQ(t.label(), "Press X to Exit") << "a door's prompt stays";
}

TEST(Sign, TheBubbleStaysWhollyOnScreenBesideTheViewsEdge) {
  for (float x : {-10.5f, 10.5f}) {
    BubbleWorld t(x);
    t.sign().on_trigger_enter(by(t, "player"));
    t.step();
    const engine::ScreenRect r = t.bubble_rect();
    EXPECT_GE(r.x, 0) << x;
    EXPECT_LE(r.x + r.w, 1280) << x;
  }
}

TEST(Sign, AMessageNamingNoInputStopsTheLoadNamingTheField) {
  try {
    BubbleWorld t(2, "Press {Jupm}");
    FAIL() << "loaded";
  } catch (const engine::DataError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("message"), std::string::npos) << what;
    EXPECT_NE(what.find("{Jupm}"), std::string::npos) << what;
  }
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
