// The character as the levels have it (the player template) throws an apple along flat ground
// at an enemy standing still ahead: it meets the small ones (slimes, beetles, frogs, hedgehogs,
// boars, the slime king's halves) as surely as the tall ones, near and far.

#include <gtest/gtest.h>

#include <string>

#include "game/core/counters.h"
#include "support/game_world.h"

namespace {

struct Target {
  const char* what;
  const char* tmpl;
  const char* mover;  // its movement script, switched off
  float scale;
};

class AppleReach : public testing::TestWithParam<Target> {};

TEST_P(AppleReach, AnAppleAlongFlatGroundMeetsIt) {
  const Target& e = GetParam();
  for (float ahead : {2.0f, 5.0f, 8.0f, 11.0f}) {
    SCOPED_TRACE(std::to_string(ahead) + " units ahead");
    test::GameWorld t;
    t.load(R"({"objects": [
      {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
      {"name": "ground", "tag": "Ground", "layer": 9, "position": [0, -0.5],
       "components": [{"class": "BoxCollider", "size": [60, 1]}]},
      {"template": "player", "position": [0, 0.76]},
      {"template": ")" +
           std::string(e.tmpl) + R"(", "name": "target", "position": [)" + std::to_string(ahead) +
           R"(, 1.5], "scale": [)" + std::to_string(e.scale) + ", " + std::to_string(e.scale) +
           R"(], "override": [{"class": ")" + e.mover + R"(", "enabled": false}]}]})");
    t.step(60);  // both stand on the ground
    shared_counters().ammo = 1;
    t.press("Fire3");
    ASSERT_TRUE(t.step_until([&] { return !t.all_named("AppleImpact(Clone)").empty(); }, 150));
    EXPECT_GE(t.plays_of("HitEnemy"), 1)
        << "the apple ended at x " << t.all_named("AppleImpact(Clone)")[0]->position().x;
  }
}

INSTANTIATE_TEST_SUITE_P(Forest, AppleReach,
                         testing::Values(Target{"slime", "slimeenemy", "EnemyPatrol", 1},
                                         Target{"beetle", "Enemyy", "EnemyPatrol", 1},
                                         Target{"frog", "frog", "frogmove", 1},
                                         Target{"hedgehog", "Enemy (1)", "EnemyPatrol", 1},
                                         Target{"boar", "enemynine", "EnemyPatrol", 1},
                                         Target{"king_s_half", "boss", "Boss_potrol", 0.5f},
                                         Target{"bunny", "Enemyseven", "frogmove", 1},
                                         Target{"mushroom", "Enemy", "EnemyPatrol", 1},
                                         Target{"goblin", "Enemyman", "EnemyPatrol", 1},
                                         Target{"slime_king", "boss", "Boss_potrol", 1}),
                         [](const testing::TestParamInfo<Target>& i) {
                           return std::string(i.param.what);
                         });

}  // namespace
