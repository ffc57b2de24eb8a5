// Every field a script class declares loads from scene data and shows in the dump: one small
// scene per class (or family of classes that share their fields) gives each setting a value,
// and the dump reads it back in the same form; the fields the scripts keep for themselves
// (their state, the collaborators they look up) show beside them. A scene written for the
// game loads only if every field it names is declared with its kind.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/dump.h"
#include "support/game_world.h"

namespace {

using json = nlohmann::json;

// Checks through one parameterized test that script classes accept their settings from a scene and
// show them in the dump. A FieldsCase pairs class names with a JSON object of settings and a list
// of further field names; the instantiations at the end group the cases by area of the game. For
// each class the test adds the class name to the settings, appends the result as an object called
// probe after the objects of kParts, loads that scene into a new world and reads the fields of
// probe back. Settings refer to the objects of kParts by name, so renaming a part means changing
// the cases too.
struct FieldsCase {
  // Must hold at least one name, because the first one is read with front() to label the test and
  // to print the case.
  std::vector<std::string> classes;  // members of a family share their fields
  // Has to be an object even when there is nothing to set, written as {}, because the test adds a
  // class key to it. The keys are the field names exactly as a scene spells them.
  std::string set;                   // a value for every setting (a JSON object)
  // Names only: the test asks whether the dump has these fields and does not look at their values.
  std::vector<std::string> kept;     // the fields the script keeps, shown too
};

// What the settings refer to: a plain object, and one object per kind of component.
constexpr const char* kParts = R"(
    {"name": "mark"},
    {"name": "label", "components": [{"class": "Label"}]},
    {"name": "image", "components": [{"class": "Image"}]},
    {"name": "animator", "components": [{"class": "Animator", "controller": "apple_item"}]},
    {"name": "button", "components": [{"class": "Button"}]},
    {"name": "slider", "components": [{"class": "Slider"}]},
    {"name": "mixer", "components": [{"class": "AudioMixer"}]},
    {"name": "polygon", "components": [{"class": "PolygonCollider", "points": [[0, 0], [1, 0], [0, 1]]}]},
    {"name": "source", "components": [{"class": "SoundSource"}]},
    {"name": "sprite", "components": [{"class": "SpriteRenderer"}]},
    {"name": "particles", "components": [{"class": "ParticleEffect"}]},)";

// gtest finds this function by argument-dependent lookup when it prints a parameter; without it
// the struct would be printed as raw bytes. It has to stay in the namespace of FieldsCase to be
// found.
void PrintTo(const FieldsCase& c, std::ostream* os) {
  *os << c.classes.front();
}

class DeclaredFields : public ::testing::TestWithParam<FieldsCase> {};

// The dump is taken straight after loading, with no step in between, so no frame has run that
// could change a setting before it is compared.
TEST_P(DeclaredFields, SettingsLoadAndEveryFieldShowsInTheDump) {
  const FieldsCase& c = GetParam();
  json set = json::parse(c.set);
  // Each class gets its own world, so nothing carries over from one member of a family to the
  // next. A failed ASSERT leaves the whole test body, so the classes after the failing one are not
  // tried; the trace tells which class it was.
  for (const std::string& cls : c.classes) {
    SCOPED_TRACE(cls);
    test::GameWorld t;
    // Works on a copy, because set is compared with the dump later and a class key in it would be
    // looked up as if it were a field.
    json probe = set;
    probe["class"] = cls;
    // kParts ends with a comma, so the probe has to come last to complete the array. For playsound
    // the component text becomes {"class":"playsound","impact":"Jump"}. An exception from the load
    // fails the test here, before there is a dump to search.
    ASSERT_NO_THROW(t.load(std::string(R"({"objects": [)") + kParts +
                           R"({"name": "probe", "components": [)" + probe.dump() + "]}]}"));
    // Stays null if the dump has no object called probe. contains() is false on null, so the
    // checks below then fail instead of passing unnoticed.
    json fields;
    const json dump = t.dump();
    // The probe has a single component, so its script is the first entry. If the dump lists no
    // script for it, at(0) throws and the test fails, where operator[] on a const array would be
    // undefined.
    for (const json& o : dump["objects"])
      if (o["name"] == "probe") fields = o["scripts"].at(0)["fields"];
    // The expected values go through the dump header's own rounding before the comparison. This is
    // done on a copy, so set stays as parsed for the next class.
    json want = set;
    engine::round_floats(want);
    // The loop walks the expected settings, not the dump, so a field is compared only once its
    // case lists it. With {} the loop does nothing and the kept names alone decide the result.
    for (const auto& [name, value] : want.items()) {
      // Must stop the test rather than carry on: operator[] on a non-const object inserts a null
      // for a missing key, which would change the fields being checked.
      ASSERT_TRUE(fields.contains(name)) << name;
      // JSON numbers compare by value, so an integer 7 equals 7.0 and the -2 of a vector equals
      // -2.0. References come back as the name that was given, such as "mark", and lists have to
      // match in length and order.
      EXPECT_EQ(fields[name], value) << name;
    }
    // The same names are required of each class in the family, so a class that lacks one of them,
    // or takes it as a setting, needs a case of its own.
    for (const std::string& name : c.kept) EXPECT_TRUE(fields.contains(name)) << name;
  }
}

// Gives names such as Services/DeclaredFields.SettingsLoadAndEveryFieldShowsInTheDump/Score. gtest
// wants them unique within an instantiation and made of letters, digits and underscores, which
// class names satisfy. A family appears under its first member alone: the test called door covers
// sixteen classes.
std::string case_name(const ::testing::TestParamInfo<FieldsCase>& info) {
  return info.param.classes.front();
}

INSTANTIATE_TEST_SUITE_P(
    Services, DeclaredFields,
    ::testing::Values(
        FieldsCase{{"Score"}, R"({})", {"score", "text"}},
        FieldsCase{{"Save"}, R"({"lifeCounter": 7})", {"curentSceneIndex"}},
        FieldsCase{{"saveManagers"}, R"({})", {"sceneToContinue", "lifeCounter"}},
        FieldsCase{{"SoundManagers"},
                   R"({})",
                   {"playerhit", "FireHit",  "jumphit", "slamss",    "slam",   "shop", "enemyDeath",
                    "coinspick", "lifepick", "pause",   "presstart", "select", "dead", "Respawn",
                    "arrow",     "eagle",    "apple",   "spider",    "scull",  "rock", "audioSrc"}},
        FieldsCase{{"playsound"}, R"({"impact": "Jump"})", {"audioSource"}},
        FieldsCase{{"SoundPlay"}, R"({})", {"newSong"}},
        FieldsCase{{"LifeManager"},
                   R"({"DeadUI": "mark", "sound": "mark"})",
                   {"lifeCounter", "theText", "player", "level"}},
        FieldsCase{
            {"HealtSystems"},
            R"({"health": 7, "numberOfLives": 7, "lives": ["image", "image"], "fullLive": "text", "emptyLive": "text"})",
            {}},
        FieldsCase{{"AmmoText"}, R"({})", {"ammoAmout", "text"}}),
    case_name);

// The colours use four different numbers, 0.5, 0.25, 1 and 0.75, so channels that swap places on
// the way would show. The camera family is a full example of the count: nine settings are compared
// and two kept names looked up, once for Camera_mowe and again for Camera_mowe_level_1. Palarax
// and Paralaxefect stay apart because cam is kept by the first and set from the scene in the
// second.
INSTANTIATE_TEST_SUITE_P(
    Player, DeclaredFields,
    ::testing::Values(
        FieldsCase{
            {"player_move"},
            R"({"jumpHeight": 2.5, "moveSpeed": 2.5, "Frozen": true, "groundChek": "mark", "groundChekRadius": 2.5, "whatisGround": 2304, "firePoint": "mark", "knockback": 2.5, "knockbackLenght": 2.5, "cellPoint": "mark", "bullets": "coin", "dust": "particles", "flashDuration": 2.5, "numberOfFlashes": 7, "collideColor": [0.5, 0.25, 1, 0.75], "normalColor": [0.5, 0.25, 1, 0.75]})",
            {"velX", "audioSRC", "facingRight", "isRunning", "rb", "grounded", "doubleJump", "anim",
             "moveVelocity", "knockbackCount", "knockFromRight", "celled", "crouch", "onLader",
             "crouching", "bulletSpeed", "fireRate", "nextFire", "rend"}},
        FieldsCase{{"colidercontrol"}, R"({"stand": "polygon", "crouch": "polygon"})", {"player"}},
        FieldsCase{{"Leader", "touchControl"}, R"({})", {"player"}},
        FieldsCase{{"HealthPlayer"},
                   R"({"maxPlayerHealth": 7})",
                   {"playerHealth", "LevelManager", "healtBar", "isDead", "lifesystem", "player",
                    "playerLayer", "enemyLayer"}},
        FieldsCase{{"ContactHit"}, R"({"sawSpeed": 2.5, "damageToGive": 7})", {}},
        FieldsCase{{"EnemyHURT"}, R"({"damageToGive": 7})", {}},
        FieldsCase{{"KillPlayer"}, R"({})", {"levelManager"}},
        FieldsCase{
            {"knifeControler"},
            R"({"speed": 2.5, "impactEfect": "coin", "rotationSpeed": 2.5, "damageToGive": 7})",
            {"rb", "player"}},
        FieldsCase{{"AmmoItem"}, R"({"coinspick": "coin"})", {}},
        FieldsCase{
            {"Camera_mowe", "Camera_mowe_level_1"},
            R"({"smoothTime": 2.5, "YMaxEnabled": true, "YMaxValue": 2.5, "YMinEnabled": true, "YMinValue": 2.5, "XMaxEnabled": true, "XMaxValue": 2.5, "XMinEnabled": true, "XMinValue": 2.5})",
            {"target", "velocity"}},
        FieldsCase{
            {"CameraControl"}, R"({"xOffset": 2.5, "yOffset": 2.5})", {"player", "isFoloming"}},
        FieldsCase{{"Palarax"},
                   R"({"background": ["mark", "mark"], "smoothing": 2.5})",
                   {"parallaxScales", "cam", "previusCamPos"}},
        FieldsCase{
            {"Paralaxefect"}, R"({"cam": "mark", "paralaxEffect": 2.5})", {"length", "startpos"}},
        FieldsCase{{"scrollbg"}, R"({"stop": true})", {"rg", "speed"}},
        FieldsCase{{"menusky"}, R"({"speed": 2.5})", {}}),
    case_name);

// LevelManager and LevelManagers2 need separate cases: only the first takes normalColor, and their
// kept lists differ. In LevelSelectManagers the lists run side by side, and levelUnlocked holds
// true and then false so that a change of order shows. The playthrough tests read levelTags and
// locks from the dump by the same index, so these two must go on appearing there under these
// names.
INSTANTIATE_TEST_SUITE_P(
    LevelFlow, DeclaredFields,
    ::testing::Values(
        FieldsCase{
            {"LevelManager"},
            R"({"chekpoint": "mark", "deathParticale": "coin", "respawnParticale": "coin", "respawnDelay": 2.5, "pointPenalty": 7, "normalColor": [0.5, 0.25, 1, 0.75]})",
            {"player",         "enemy",          "enemyy",
             "enemyyy",        "enemsix",        "enemynine",
             "enemyseven",     "iceice",         "Rat",
             "Rattwo",         "Ratthre",        "Ratfr",
             "Ratfive",        "Ratsix",         "Ratseven",
             "eagle",          "eaglethree",     "eaglenext",
             "enemyfrog",      "frog",           "eneman",
             "Minotavr",       "Minotavrtwo",    "Minotavrtthree",
             "Minotavrsfours", "Minotavrsfives", "Minotavrsix",
             "Minotavrseven",  "LavaFrogs",      "LavaFrogone",
             "Scorpion",       "Scorpiontwo",    "Scorpionthree",
             "Scorpionfour",   "Scorpionfive",   "Scorpionsix",
             "Scorpionseven",  "healmanager"}},
        FieldsCase{
            {"LevelManagers2"},
            R"({"chekpoint": "mark", "deathParticale": "coin", "respawnParticale": "coin", "respawnDelay": 2.5, "pointPenalty": 7})",
            {"player", "enemy", "enemyy", "enemyyy", "enemsix", "enemynine", "enemyseven",
             "sheerysecond", "gem", "coinspawn", "eneman", "healmanager"}},
        FieldsCase{
            {"PlayersSpawns"}, R"({"spawnPoins": ["mark", "mark"], "playerspawn": "coin"})", {}},
        FieldsCase{{"ChekPoint"}, R"({"Green": "mark"})", {"levelManager", "active", "sound"}},
        FieldsCase{{"chekPoint2"}, R"({"Green": "mark"})", {"levelManager2"}},
        FieldsCase{{"gamemaster"}, R"({"InputText": "label"})", {}},
        FieldsCase{
            {"door", "Door2", "door3", "BossDoor", "door4", "door5", "door6boss", "boosDoor2",
             "door7", "Doorlevel32", "BossDoor3", "door8", "door42", "door43", "bossepic",
             "lastportal"},
            R"({"black": "image", "hide": "mark", "animator": "animator", "customimage": "image", "levelTag": "text"})",
            {"gm", "player"}},
        FieldsCase{
            {"startlevelScreen", "Screen2", "Screen3", "ScreenBoss", "startlevel2", "ScreenLevel2",
             "ScreenLevel3", "boss_screen2", "levelscreen3", "level3screen2", "Level3Screen3",
             "boss_screen_3", "screen4", "screen42", "screen43", "lastboss", "design"},
            R"({"respawnDelay": 2.5})",
            {"myString"}},
        FieldsCase{{"LevelLoad"}, R"({"levelToLoad": "text"})", {"playerinZone"}},
        FieldsCase{{"delayStart"}, R"({"countDown": "mark"})", {"audioSrc"}},
        FieldsCase{
            {"LevelSelectManagers"},
            R"({"levelTags": ["text", "text"], "locks": ["mark", "mark"], "levelUnlocked": [true, false], "levelName": ["text", "text"], "moveSpeed": 2.5, "distanceBelowLock": 2.5})",
            {"positionSelector", "isPressed"}},
        FieldsCase{
            {"ENDGAME"},
            R"({"respawnDelay": 2.5, "black": "image", "animator": "animator", "levelTag1": "text", "levelTag2": "text", "levelTag3": "text", "levelTag4": "text"})",
            {"myString"}}),
    case_name);

// Settings that want a component are given the part that carries it: moneyAmountText gets label,
// the two buy buttons share button, and wallElements gets sprite twice. The dump has to answer
// with the name of that object. adsmirulo and Sign take no settings, so their tests rest on one
// kept name each.
INSTANTIATE_TEST_SUITE_P(
    Menus, DeclaredFields,
    ::testing::Values(
        FieldsCase{
            {"GaMEsTART"},
            R"({"black": "image", "animator": "animator", "playerLives": 7, "playerHealth": 7, "level1Tag": "text", "loadingScreen": "mark", "click": "mark"})",
            {}},
        FieldsCase{
            {"StartMenu"},
            R"({"black": "image", "animator": "animator", "openmenu": "mark", "startmenu": "mark"})",
            {}},
        FieldsCase{{"Menu"}, R"({"DeadUI": "mark", "level2Tag": "text", "level3Tag": "text"})", {}},
        FieldsCase{{"PauseMenu"},
                   R"({"pauseMenuUI": "mark", "playerLives": 7, "playerHealth": 7})",
                   {"GameIsPaused", "player", "lifesystem", "newSong"}},
        FieldsCase{{"paused"}, R"({"Pause": "mark"})", {}},
        FieldsCase{{"SettingMenu"}, R"({"audioMixer": "mixer"})", {}},
        FieldsCase{
            {"shop"},
            R"({"moneyAmountText": "label", "buyButton": "button", "buyLifeButton": "button", "MinusPoint": 7, "MinusLifePoint": 7})",
            {"moneyAmount", "lifesystem", "scoreTake"}},
        FieldsCase{{"openshop"}, R"({"open": "mark"})", {"m_Activate", "player", "Song"}},
        FieldsCase{{"adsmirulo"}, R"({})", {"lifesystem"}}, FieldsCase{{"Sign"}, R"({})", {"gm"}},
        FieldsCase{
            {"SecterArea"},
            R"({"wallElements": ["sprite", "sprite"], "disappearRate": 2.5, "toggleWall": true})",
            {"alphaValue", "playerEntered"}}),
    case_name);

// Classes share a case only when both their settings and their kept fields agree. That is why
// enemyarrow and enemyArrowright1 are split: shoot is kept by the first and loaded in the second.
// The three eagle spawners are split from the 34 other spawners because their field is called
// eagle instead of enemy. Classes with equal fields may still have separate cases, as shoot,
// boolet, rockpoint and rockpoint2 do, which gives each its own test name. The vector [1.5, -2]
// has unequal parts, so swapped axes would show.
INSTANTIATE_TEST_SUITE_P(
    Enemies, DeclaredFields,
    ::testing::Values(
        FieldsCase{
            {"EnemyHealth"},
            R"({"enemyHealth": 7, "coins": "coin", "apple": "coin", "death": "coin", "deathEfect": "coin", "stomp": "mark", "jumpHeight": 2.5})",
            {"anim", "player"}},
        FieldsCase{{"EnemyContakt"}, R"({"damageToGive": 7, "bounceOnEnemy": 2.5})", {"rb"}},
        FieldsCase{{"PlatformKill"}, R"({"damageToGive": 7})", {}},
        FieldsCase{
            {"EnemyPatrol", "rockwalk", "rockwalk2"},
            R"({"movespeed": 2.5, "moveRight": true, "wallChek": "mark", "wallChekRadius": 2.5, "wallisGround": 2304, "edgeChek": "mark"})",
            {"hittingWall", "atEdgel", "rb"}},
        FieldsCase{{"frogmove"}, R"({"forceY": 2.5})", {"myanim", "myRigibody"}},
        FieldsCase{{"EnemyScool"},
                   R"({"moveSpeed": 2.5, "wayPoints": ["mark", "mark"]})",
                   {"nextWaypoint", "distToPoint"}},
        FieldsCase{{"batpatrol", "batscript", "battwo", "batthree", "batfour", "batfive", "batsix",
                    "batseven", "bateight", "batnine", "batten", "bateleven", "battwelw",
                    "LavalBird", "LavalBird2", "LavaBird3", "LavalBird4", "LavaBird5", "desertfly"},
                   R"({"moveSpeed": 2.5, "frequency": 2.5, "magnitude": 2.5})",
                   {"facingRight", "pos", "localScale"}},
        FieldsCase{{"EnemyFLy"},
                   R"({"playerRange": 2.5, "Speed": 2.5, "playerLayer": 2304})",
                   {"player", "playerinRange", "rb"}},
        FieldsCase{{"EagleFly"},
                   R"({"horizonalSpeed": 2.5, "verticalSpeed": 2.5, "aplitude": 2.5})",
                   {"startPosition", "tempPosition"}},
        FieldsCase{{"MinotavrFirst", "MinotavrsTwo",  "Minotvrsthree",  "Minotavrsfour",
                    "Minotavrsfive", "Minotavrssix",  "Minotavrsseven", "ScorpionFist",
                    "scorpiontwo",   "scorpionthree", "scorpionfour",   "scorpionfive",
                    "scorpionsix",   "scorpionseven", "EnemyRat",       "Ratenemy",
                    "Ratthree",      "Ratfour",       "ratfive",        "ratsix",
                    "ratseven",      "rateight",      "EnemyFrog",      "EnemyManagersFrog",
                    "LavaFrog",      "Lavafogone",    "IceIcing",       "EnemyManagers",
                    "EnemyMan",      "enemyMana",     "enemyyy",        "enemysix",
                    "EnemySeven",    "enemynine"},
                   R"({"enemy": "coin", "spawnPoins": ["mark", "mark"]})",
                   {}},
        FieldsCase{{"EnemyEagl", "EnemyEagleNext", "Eaglethree"},
                   R"({"eagle": "coin", "spawnPoins": ["mark", "mark"]})",
                   {}},
        FieldsCase{
            {"enemyarrow"},
            R"({"arrowPrefab": "coin", "arrowspeed": 2.5, "arrowDealy": 2.5, "fromLeft": true})",
            {"time", "shoot", "dir2", "dead"}},
        FieldsCase{
            {"enemyArrowright1"},
            R"({"arrowPrefab": "coin", "arrowspeed": 2.5, "arrowDealy": 2.5, "fromLeft": true, "shoot": true})",
            {"time", "dir2"}},
        FieldsCase{{"ArrowRange"}, R"({"dir": [1.5, -2]})", {"rb"}},
        FieldsCase{{"EnemyArowDestroj"}, R"({"damageToGive": 7, "playerEfect": "coin"})", {}},
        FieldsCase{
            {"enemyArrowRight"}, R"({"speed": 2.5, "impactEfect": "coin"})", {"rb", "player"}},
        FieldsCase{{"PointAIM", "PointFiz"}, R"({"buletsBig": "coin", "spawnTime": 2.5})", {}},
        FieldsCase{
            {"NexFire"},
            R"({"damageToGive": 7, "player": "mark", "impactEfect": "coin", "sawrotation": "mark"})",
            {"speed", "_direction", "isReady"}},
        FieldsCase{
            {"iceice"}, R"({"damageToGive": 7, "impactEfect": "coin", "ice": "mark"})", {"rb"}},
        FieldsCase{{"shoot"},
                   R"({"pooledBullet": "coin", "notEnoughtBulletsInPool": true})",
                   {"bulletPoolInstanse", "bullets"}},
        FieldsCase{{"boolet"},
                   R"({"pooledBullet": "coin", "notEnoughtBulletsInPool": true})",
                   {"bulletPoolInstanse", "bullets"}},
        FieldsCase{{"rockpoint"},
                   R"({"pooledBullet": "coin", "notEnoughtBulletsInPool": true})",
                   {"bulletPoolInstanse", "bullets"}},
        FieldsCase{{"rockpoint2"},
                   R"({"pooledBullet": "coin", "notEnoughtBulletsInPool": true})",
                   {"bulletPoolInstanse", "bullets"}},
        FieldsCase{
            {"fireboolets", "FireSplash", "firerock", "firerock2"},
            R"({"bulletsAmount": 7, "startAngels": 2.5, "endAngle": 2.5, "bulletMoveDirection": [1.5, -2], "min": 2.5, "max": 2.5})",
            {}},
        FieldsCase{{"splashshoot", "rocksplash"},
                   R"({"damageToGive": 7, "impactEfect": "coin", "player": "mark"})",
                   {"moveDirection", "moveSpeed"}},
        FieldsCase{{"rockenemy"}, R"({})", {"rock", "patrol", "anim"}},
        FieldsCase{{"rockenemy2"}, R"({})", {"rock2", "patrol2", "anim"}},
        FieldsCase{{"rockTriger"}, R"({"shoot": "mark", "sh": "mark"})", {}},
        FieldsCase{{"rockhurt"}, R"({"damageToGive": 7})", {}}),
    case_name);

// BossScul and BossSoiderHealth load the same settings, but only the second has to show fireRate,
// so they cannot be one family. moveSpeed differs in the same way: BuletsBoss keeps it, while
// BuletsLatBoss loads it from the scene. The classes of the LastIdle and bosswall families take no
// settings, so only their kept names are checked.
INSTANTIATE_TEST_SUITE_P(
    Bosses, DeclaredFields,
    ::testing::Values(
        FieldsCase{
            {"Boss_life"},
            R"({"enemyHealth": 7, "deathEfect": "coin", "death": "coin", "bossPrefab": "coin", "minSize": 2.5})",
            {}},
        FieldsCase{
            {"BossScul"},
            R"({"enemyHealth": 7, "death": "coin", "deathEfect": "coin", "one": "mark", "two": "mark"})",
            {}},
        FieldsCase{
            {"BossSoiderHealth"},
            R"({"enemyHealth": 7, "death": "coin", "deathEfect": "coin", "one": "mark", "two": "mark"})",
            {"fireRate"}},
        FieldsCase{
            {"LastBoosLife"}, R"({"enemyHealth": 7, "death": "coin", "deathEfect": "coin"})", {}},
        FieldsCase{
            {"Boss_potrol"},
            R"({"movespeed": 2.5, "moveRight": true, "wallChek": "mark", "wallChekRadius": 2.5, "wallisGround": 2304, "edgeChek": "mark", "forceY": 2.5})",
            {"hittingWall", "atEdgel", "ySize", "rb"}},
        FieldsCase{{"ScullBossPatrol"},
                   R"({"moveSpeed": 2.5, "frequency": 2.5, "magnitude": 2.5})",
                   {"facingRight", "pos", "localScale"}},
        FieldsCase{
            {"BossEnd"},
            R"({"idelMovementSpeed": 2.5, "idelMovementDirection": [1.5, -2], "attackMovementSpeed": 2.5, "attackMovementDirection": [1.5, -2], "attackPlayerSpeed": 2.5, "goundCheckUp": "mark", "goundCheckDown": "mark", "goundCheckWall": "mark", "groundCheckRadius": 2.5, "groundLayer": 2304, "impactEfect": "coin"})",
            {"player", "isTouchingUp", "isTouchingDown", "isTouchingWall", "hasPlayerPositon",
             "playerPosition", "facingLeft", "goingUp", "enemyRB", "enemyAnim"}},
        FieldsCase{{"LastIdle", "Lastatack", "AttackPlayer"}, R"({})", {"bossending"}},
        FieldsCase{
            {"bosssPAWN"},
            R"({"enemy": "coin", "wall": "coin", "spawnPoins": ["mark", "mark"], "spawn": ["mark", "mark"]})",
            {}},
        FieldsCase{{"bosswall", "bosswal3", "LastBossSpawn"}, R"({})", {"audioSrc", "spawnapple"}},
        FieldsCase{{"SpawnAppleBoss"},
                   R"({"bullets": "coin", "spawnTime": 2.5, "spawnPoins": ["mark", "mark"]})",
                   {}},
        FieldsCase{{"BuletsBoss"},
                   R"({"damageToGive": 7, "impactEfect": "coin", "player": "mark"})",
                   {"moveDirection", "moveSpeed"}},
        FieldsCase{
            {"BuletsLatBoss"},
            R"({"damageToGive": 7, "moveSpeed": 2.5, "impact": "coin", "impactEfect": "coin"})",
            {"player", "target"}},
        FieldsCase{
            {"SculFiz"},
            R"({"damageToGive": 7, "player": "mark", "impactEfect": "coin", "sawrotation": "mark"})",
            {"speed", "_direction", "isReady"}},
        FieldsCase{{"SpiderBulets"}, R"({"movespeed": 2.5, "moveDirection": [1.5, -2]})", {}}),
    case_name);

// The three slam classes load only units and keep speed, direction, min and max. In the Enemies
// group min and max are settings of the fireboolets family, so a field's role has to be looked up
// per class and not by its name.
INSTANTIATE_TEST_SUITE_P(
    Hazards, DeclaredFields,
    ::testing::Values(
        FieldsCase{{"slamp", "slam3", "slamp2"},
                   R"({"units": 2.5})",
                   {"speed", "direction", "min", "max"}},
        FieldsCase{{"Brick"}, R"({"fallDelay": 2.5, "respawnDelay": 2.5})", {"rb2d", "start"}},
        FieldsCase{{"PlatformMove"},
                   R"({"speed": 2.5, "child": "mark", "TransformB": "mark"})",
                   {"posA", "posB", "nexPos3", "dead"}},
        FieldsCase{{"platformCircle"},
                   R"({"center": "mark", "radius": 2.5, "angularSpeed": 2.5, "angle": 2.5})",
                   {"positionX", "positionY"}},
        FieldsCase{{"saw"}, R"({"sawrotation": "mark"})", {}},
        FieldsCase{{"Axescript"},
                   R"({"leftPushRange": 2.5, "rightPushRange": 2.5, "velocityThreshold": 2.5})",
                   {"body2d"}},
        FieldsCase{{"breakobject"},
                   R"({"brokenbit": "coin", "colliderWithBits": true, "coins": "coin"})",
                   {}}),
    case_name);

// coinsEf is the one setting here that needs the source part, so removing that object from kParts
// would break the coins case. The spawners list the same object twice because a list field has to
// return both entries, duplicates included.
INSTANTIATE_TEST_SUITE_P(
    Pickups, DeclaredFields,
    ::testing::Values(
        FieldsCase{
            {"CoinsPick", "PickSGerry"}, R"({"coinspick": "coin", "pointsToAdd": 7})", {"shopUP"}},
        FieldsCase{
            {"coins"},
            R"({"pointsToAdd": 7, "coinsEf": "source", "liferotation": "mark", "plusone": "coin"})",
            {}},
        FieldsCase{
            {"HealthPick"}, R"({"healthGive": 7, "liferotation": "mark", "hpup": "coin"})", {}},
        FieldsCase{{"PickLife"}, R"({"liferotation": "mark", "oneup": "coin"})", {"lifesystem"}},
        FieldsCase{{"DestrojObject"}, R"({"lifetime": 2.5})", {}},
        FieldsCase{{"DestroyPartical"}, R"({})", {"thisParticaleSystems"}},
        FieldsCase{
            {"SpawningCoins"},
            R"({"spawnLocation": ["mark", "mark"], "spawnPref": ["coin", "coin"], "spawnclone": ["mark", "mark"]})",
            {}},
        FieldsCase{{"GemPick"}, R"({"gem": "coin", "spawnPoins": ["mark", "mark"]})", {}},
        FieldsCase{
            {"randomItemsSpawn"}, R"({"shery": "coin", "spawnPoins": ["mark", "mark"]})", {}},
        FieldsCase{{"SheerySpawn"}, R"({"sherry": "coin", "spawnPoins": ["mark", "mark"]})", {}}),
    case_name);

}  // namespace
