// Exit doors: the shared prompt, the action button, the fade's wait for full opacity, the
// scene each group loads, the unlock value of map-return doors and the contacts each group
// switches back on.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/game_layers.h"
#include "game/level/doors.h"
#include "game/player/player_controller.h"
#include "support/game_world.h"

namespace {

// A floating character at x = 0, a door of the given class whose zone is at x = 5, the
// shared label, the prompt icon and a black image with no animation: the tests set its
// opacity by hand. `fade` gives the black image a real fade animation instead.
std::string door_scene(const std::string& cls, bool fade = false) {
  return R"({"objects": [
    {"name": "player", "tag": "Player", "layer": 11, "components": [
      {"class": "Body", "gravityScale": 0}, {"class": "BoxCollider", "size": [0.6, 1.4]},
      {"class": "player_move"}]},
    {"name": "apple", "tag": "Bulets", "position": [-5, 0], "components": [
      {"class": "Body", "gravityScale": 0}, {"class": "CircleCollider", "radius": 0.2}]},
    {"name": "master", "tag": "GameMaster", "components": [
      {"class": "Label"}, {"class": "gamemaster", "InputText": "master"}]},
    {"name": "icon", "components": [{"class": "Image", "enabled": false}]},
    {"name": "black", "components": [{"class": "Image", "color": [0, 0, 0, 0]})" +
         std::string(fade ? R"(, {"class": "Animator", "controller": "fade"})" : "") + R"(]},
    {"name": "lamp"},
    {"name": "door", "position": [5, 0], "components": [
      {"class": "BoxCollider", "size": [1.2, 2], "isTrigger": true},
      {"class": ")" +
         cls + R"(", "black": "black", "customimage": "icon", "hide": "lamp",
       "animator": )" +
         (fade ? R"("black")" : "null") + R"(, "levelTag": "Level2Unlocked"}]}
  ]})";
}

std::string label(test::GameWorld& t) {
  return t.component<engine::Label>("master").text();
}
bool icon_shown(test::GameWorld& t) {
  return t.component<engine::Image>("icon").enabled();
}
void move_to(test::GameWorld& t, const char* name, float x) {
  t.find_any(name)->set_position({x, 0, 0});
  t.step(2);
}
// One frame that surely holds a physics step, with "Fire2" going down in it.
void press_fire2(test::GameWorld& t) {
  t.hold("Fire2");
  t->step(0.021f);
  t.release("Fire2");
  t.step();
}
void set_black(test::GameWorld& t, float opacity) {
  t.component<engine::Image>("black").set_opacity(opacity);
}
bool controls_taken(test::GameWorld& t) {
  return !t.component<PlayerController>("player").enabled();
}

// Played by touch, the prompt is the class's own text, whose blank the action button's icon fills.
TEST(ExitDoor, EveryClassWritesItsOwnPromptOnEntryAndLeavingClearsTheLabel) {
  for (const DoorRow& row : kDoorRows) {
    SCOPED_TRACE(std::string(row.class_name));
    test::GameWorld t;
    t.load(door_scene(std::string(row.class_name)));
    t->input().set_last_device(engine::InputSource::Touch);
    t.step();
    move_to(t, "player", 5);
    EXPECT_EQ(label(t), row.prompt);
    EXPECT_TRUE(icon_shown(t));
    move_to(t, "player", 0);
    EXPECT_EQ(label(t), "");
    EXPECT_FALSE(icon_shown(t));
  }
}

// With keys or a gamepad the blank names the key or the button instead, and no icon shows; the
// prompt follows the device while the character stands at the door.
TEST(ExitDoor, ThePromptNamesTheActionForTheDeviceInUse) {
  struct Case {
    const char* door;
    engine::InputSource device;
    const char* prompt;
    bool icon;
  };
  using engine::InputSource;
  const Case cases[] = {
      {"door", InputSource::Keyboard, "Press X to Exit", false},
      {"door", InputSource::Gamepad, "Press B to Exit", false},
      {"door", InputSource::Touch, "Press     to Exit", true},
      {"BossDoor", InputSource::Keyboard, "Press X to Exit", false},
      {"door8", InputSource::Gamepad, "Press B to Exit", false},
      {"door7", InputSource::Keyboard, "[Press X] to Exit", false},
      {"lastportal", InputSource::Gamepad, "[Press B] to Exit", false},
      {"lastportal", InputSource::Touch, "[Press   ] to Exit", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.door) + " " + c.prompt);
    test::GameWorld t;
    t.load(door_scene(c.door));
    t->input().set_last_device(c.device);
    t.step();
    move_to(t, "player", 5);
    EXPECT_EQ(label(t), c.prompt);
    EXPECT_EQ(icon_shown(t), c.icon);
  }

  test::GameWorld t;
  t.load(door_scene("door"));
  t.step();
  move_to(t, "player", 5);
  EXPECT_EQ(label(t), "Press X to Exit");
  t->input().set_last_device(engine::InputSource::Touch);  // a finger on the screen
  t.step();
  EXPECT_EQ(label(t), "Press     to Exit");
  EXPECT_TRUE(icon_shown(t));
  t->input().set_button(engine::InputSource::Gamepad, "Jump", true);
  t.step();
  EXPECT_EQ(label(t), "Press B to Exit");
  EXPECT_FALSE(icon_shown(t));
  move_to(t, "player", 0);
  t->input().set_last_device(engine::InputSource::Touch);
  t.step();
  EXPECT_EQ(label(t), "") << "away from the door nothing is written";
  EXPECT_FALSE(icon_shown(t));
}

TEST(ExitDoor, LeavingClearsWhateverAnotherWriterPutThereAndOtherObjectsChangeNothing) {
  test::GameWorld t;
  t.load(door_scene("door7"));
  t.step();
  move_to(t, "apple", 5);
  EXPECT_EQ(label(t), "");
  EXPECT_FALSE(icon_shown(t));

  move_to(t, "player", 5);
  t.component<engine::Label>("master").set_text("?");  // a sign wrote last
  move_to(t, "apple", -5);
  EXPECT_EQ(label(t), "?");
  move_to(t, "player", 0);
  EXPECT_EQ(label(t), "");
}

TEST(ExitDoor, Fire2OutsideTheZoneOrFromAnotherObjectStartsNoFade) {
  test::GameWorld t;
  t.load(door_scene("door"));
  t.step();
  press_fire2(t);
  EXPECT_FALSE(controls_taken(t));
  move_to(t, "apple", 5);
  press_fire2(t);
  EXPECT_FALSE(controls_taken(t));
  EXPECT_TRUE(t.find("lamp"));
}

TEST(ExitDoor, Fire2InTheZoneFadesAndLoadsOnlyOnceTheBlackImageIsFullyOpaque) {
  test::GameWorld t;
  t.load(door_scene("door"));
  t.step();
  move_to(t, "player", 5);
  press_fire2(t);
  EXPECT_TRUE(controls_taken(t));
  EXPECT_EQ(t.find("lamp"), nullptr);  // hidden

  set_black(t, 0.999f);  // a fade that stops short: dark, no controls, no scene change
  t.step(120);
  EXPECT_EQ(t->scene().name, "fixture");
  set_black(t, 1.0f);
  t.step(2);
  EXPECT_EQ(t->scene().name, "Level_Screen_1-2");
}

// At 60 frames a second one frame in six has no physics step: a press of one frame in any of
// them reaches the door, at the latest in the next frame's step.
TEST(ExitDoor, AOneFramePressAtAnyMomentStartsTheFade) {
  for (int wait = 0; wait < 6; ++wait) {
    SCOPED_TRACE(std::to_string(wait) + " frames on");
    test::GameWorld t;
    t.load(door_scene("door"));
    t.step();
    move_to(t, "player", 5);
    t.step(wait);
    t.press("Fire2");
    t.step(2);
    EXPECT_TRUE(controls_taken(t));
  }
}

TEST(ExitDoor, PressingInTheStepOfEntryShowsThePromptAndStartsTheFadeAtOnce) {
  test::GameWorld t;
  t.load(door_scene("door", true));
  t->input().set_last_device(engine::InputSource::Touch);  // the prompt with its icon
  t.step();
  t.find_any("player")->set_position({5, 0, 0});
  press_fire2(t);
  EXPECT_EQ(label(t), kDoorRows[0].prompt);
  EXPECT_TRUE(icon_shown(t));
  EXPECT_TRUE(controls_taken(t));
  // The fade animation lands on full opacity after a second of real time.
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "Level_Screen_1-2"; }, 90));
}

TEST(ExitDoor, APauseDuringTheFadeHoldsItSoTheNextSceneIsNotEnteredFrozen) {
  test::GameWorld t;
  t.load(door_scene("door", true));
  t.step();
  move_to(t, "player", 5);
  press_fire2(t);
  t.step(20);
  t->clock().set_time_scale(0);  // the pause menu or the shop opened during the fade
  t.step(180);
  EXPECT_EQ(t->scene().name, "fixture");
  t->clock().set_time_scale(1);
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "Level_Screen_1-2"; }, 90));
}

TEST(ExitDoor, MapReturnDoorsWriteTheirUnlockValueInTheFrameTheyRequestTheMap) {
  for (auto [cls, value] :
       {std::pair{"BossDoor", 2}, std::pair{"boosDoor2", 3}, std::pair{"door8", 4}}) {
    SCOPED_TRACE(cls);
    test::GameWorld t;
    t.load(door_scene(cls));
    t.step();
    move_to(t, "player", 5);
    press_fire2(t);
    t.step(5);
    EXPECT_EQ(t.store().get("Level2Unlocked"), 0);  // not before the screen is black
    set_black(t, 1.0f);
    t.step();  // the wait ends, the map is requested and the key written in this frame
    EXPECT_EQ(t.store().get("Level2Unlocked"), value);
  }
}

TEST(ExitDoor, TheMapShowsThePointAMapReturnDoorOpenedOnArrival) {
  test::GameWorld t;
  std::string scene = door_scene("BossDoor");
  scene.replace(scene.find("Level2Unlocked"), 14, "Level2");
  t.load(scene);
  t.step();
  move_to(t, "player", 5);
  press_fire2(t);
  set_black(t, 1.0f);
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "Level-Select"; }, 5));
  t.step();
  EXPECT_EQ(t.find("lock2"), nullptr);
  EXPECT_TRUE(t.find("lock3"));
}

TEST(ExitDoor, EachGroupSwitchesOnOnlyItsOwnContacts) {
  struct Case {
    const char* cls;
    bool layer8, layer15;
  };
  for (const Case& c : {Case{"door", true, true}, Case{"bossepic", true, true},
                        Case{"lastportal", false, true}, Case{"BossDoor", false, false}}) {
    SCOPED_TRACE(c.cls);
    test::GameWorld t;
    t.load(door_scene(c.cls));
    t.step();
    set_player_enemy_contacts(false);  // as a flash cut short by the door leaves them
    move_to(t, "player", 5);
    press_fire2(t);
    engine::PhysicsLayers& layers = engine::physics_layers();
    EXPECT_EQ(layers.contacts(kPlayerLayer, kEnemyLayer), c.layer8);
    EXPECT_EQ(layers.contacts(kPlayerLayer, kEnemyLayer2), c.layer15);
  }
}

}  // namespace
