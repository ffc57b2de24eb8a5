// The final boss: its animator's states drive its behaviours, one state at a time; the charge
// aims once and ends on a slam; the bounces and turns.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "game/bosses/final_boss.h"
#include "support/game_world.h"

namespace {

float length(engine::Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// A box of an arena: floor top at y = 0, walls at x = -8 and 8, the ceiling `height` up; the
// character standing at `player_x`; the final boss at (x, y).
std::string arena(float x, float y, float player_x, float height = 6,
                  const std::string& boss_extra = "") {
  const std::string h = std::to_string(height);
  return R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "floor", "tag": "Ground", "layer": 9, "position": [0, -0.5],
     "components": [{"class": "BoxCollider", "size": [17, 1]}]},
    {"name": "ceiling", "tag": "Ground", "layer": 9, "position": [0, )" +
         std::to_string(height + 0.5f) + R"(], "components": [{"class": "BoxCollider",
         "size": [17, 1]}]},
    {"name": "wallL", "tag": "Ground", "layer": 9, "position": [-8.5, 3],
     "components": [{"class": "BoxCollider", "size": [1, 20]}]},
    {"name": "wallR", "tag": "Ground", "layer": 9, "position": [8.5, 3],
     "components": [{"class": "BoxCollider", "size": [1, 20]}]},
    {"name": "player", "tag": "Player", "position": [)" +
         std::to_string(player_x) + R"(, 0.75]},
    {"template": "boss_0 1", "position": [)" +
         std::to_string(x) + ", " + std::to_string(y) + "]" + boss_extra + "}]}";
}

// Each state's script sets its own speed every frame of that state and never another's: over a
// long fight the speed always matches the state, and every state is visited.
TEST(FinalBoss, EachStateRunsOnlyItsOwnBehaviour) {
  test::GameWorld t;
  t.load(arena(3, 3, -4));
  auto& anim = t.component<engine::Animator>("boss_0 1");
  auto& body = t.component<engine::Body>("boss_0 1");
  const BossEnd& boss = t.component<BossEnd>("boss_0 1");
  std::set<std::string> seen;
  int slams = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    t.step();
    const std::string& state = anim.state();
    seen.insert(state);
    const float speed = length(body.velocity());
    if (state == "idle")
      EXPECT_NEAR(speed, boss.idelMovementSpeed, 1e-3) << "frame " << i;
    else if (state == "attack")
      EXPECT_NEAR(speed, boss.attackMovementSpeed, 1e-3) << "frame " << i;
    else if (state == "charge") {
      EXPECT_TRUE(std::fabs(speed - boss.attackPlayerSpeed) < 1e-3 || speed == 0) << "frame " << i;
      slams += speed == 0;
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"idle", "attack", "charge"}));
  EXPECT_GT(slams, 0);
}

// The same boss without its animator: the behaviours called by hand.
struct StillBoss : test::GameWorld {
  explicit StillBoss(float x, float y, float player_x, float height = 6) {
    load(arena(x, y, player_x, height,
               R"(, "override": [{"class": "Animator", "enabled": false}])"));
    step();  // initialised, probes read
  }
  BossEnd& boss() { return component<BossEnd>("boss_0 1"); }
  engine::Animator& anim() { return component<engine::Animator>("boss_0 1"); }
  engine::Vec2 velocity() { return component<engine::Body>("boss_0 1").velocity(); }
  size_t impacts() const { return all_named("BossImpact(Clone)").size(); }
};

// The charge aims once, at where the character is, and holds that course; touching the floor
// ends it: "Slamed", standing still, ready to aim afresh.
TEST(FinalBoss, TheChargeAimsOnceAndEndsOnASlam) {
  StillBoss t(3, 4, -3);
  BossEnd& b = t.boss();
  b.AttackPlayerState();
  const engine::Vec2 aim = b.playerPosition;
  EXPECT_NEAR(length(aim), 1, 1e-5);
  EXPECT_LT(aim.x, 0);
  EXPECT_LT(aim.y, 0);
  EXPECT_TRUE(b.facingLeft) << "the character is on the side it faces";
  t.object("player").set_position({5, 0.75, 0});  // it moves: the charge does not follow
  int frames = 0;
  while (!t.anim().get_trigger("Slamed") && frames < 300) {
    t.step();
    b.AttackPlayerState();
    ++frames;
    if (!t.anim().get_trigger("Slamed")) {
      EXPECT_FLOAT_EQ(b.playerPosition.x, aim.x);
      EXPECT_FLOAT_EQ(b.playerPosition.y, aim.y);
    }
  }
  EXPECT_TRUE(t.anim().get_trigger("Slamed"));
  EXPECT_TRUE(b.isTouchingDown || b.isTouchingWall);
  EXPECT_EQ(t.velocity(), (engine::Vec2{0, 0}));
  EXPECT_FALSE(b.hasPlayerPositon);
  EXPECT_EQ(t.plays_of("slamss"), frames + 1) << "every frame of the charge";
}

TEST(FinalBoss, AChargeStartingOnTheFloorSlamsAtOnce) {
  StillBoss t(3, 1.05f, -3);
  ASSERT_TRUE(t.boss().isTouchingDown);
  t.boss().AttackPlayerState();
  EXPECT_TRUE(t.anim().get_trigger("Slamed"));
  EXPECT_EQ(t.velocity(), (engine::Vec2{0, 0}));
}

// With the character right below, the charge turns nothing; on its other side, it turns round.
TEST(FinalBoss, TheChargeTurnsOnlyTowardsACharacterBehindIt) {
  for (const float player_x : {3.0f, 6.0f}) {
    SCOPED_TRACE(player_x);
    StillBoss t(3, 3, player_x);
    const engine::Quat before = t.object("boss_0 1").rotation();
    t.boss().AttackPlayerState();
    const bool turned = player_x > 3;
    EXPECT_EQ(t.boss().facingLeft, !turned);
    EXPECT_EQ(t.object("boss_0 1").rotation() == before, !turned);
  }
}

// 2.1 units between floor and ceiling: the boss touches both, and one frame reverses it once.
TEST(FinalBoss, TouchingFloorAndCeilingReversesOnceAFrame) {
  StillBoss t(0, 1.05f, -3, 2.1f);
  BossEnd& b = t.boss();
  ASSERT_TRUE(b.isTouchingUp && b.isTouchingDown);
  const float y = b.idelMovementDirection.y;
  ASSERT_TRUE(b.goingUp);
  b.IdelState();
  EXPECT_FALSE(b.goingUp);
  EXPECT_FLOAT_EQ(b.idelMovementDirection.y, -y);
  b.IdelState();  // going down now, and the floor is there
  EXPECT_TRUE(b.goingUp);
  EXPECT_FLOAT_EQ(b.idelMovementDirection.y, y);
}

// The bouncing attack shows an impact at every bounce and every turn at a wall; idling shows
// none.
TEST(FinalBoss, TheBouncingAttackShowsAnImpactAtEachBounceAndTurn) {
  StillBoss t(0, 4.95f, -3);  // its top probe at the ceiling, going up
  BossEnd& b = t.boss();
  ASSERT_TRUE(b.isTouchingUp);
  b.AttackUpNDownState();
  EXPECT_EQ(t.impacts(), 1u);
  b.AttackUpNDownState();  // going down now: nothing to bounce off
  EXPECT_EQ(t.impacts(), 1u);

  StillBoss w(-6.85f, 3, 3);  // its wall probe at the left wall
  ASSERT_TRUE(w.boss().isTouchingWall);
  w.boss().IdelState();
  EXPECT_EQ(w.impacts(), 0u);
  EXPECT_FALSE(w.boss().facingLeft) << "idling turns without an impact";
  w.object("boss_0 1").set_rotation({});
  w.boss().facingLeft = true;
  w.step();
  w.boss().AttackUpNDownState();
  EXPECT_EQ(w.impacts(), 1u);
  EXPECT_FALSE(w.boss().facingLeft);
}

}  // namespace
