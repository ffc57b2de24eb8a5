// What a death does to a boss fight, in each boss level of the game (a level not yet in the
// scene list is passed over): a death with lives left brings the character back inside the
// closed arena, to the fight; a game over clears the boss away (every copy: the slime king's
// halves too), and the next try at the level starts the fight afresh, no boss until the arena
// is entered, then one at full strength.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/shapes.h"
#include "game/bosses/boss_arena.h"
#include "game/bosses/boss_health.h"
#include "game/core/store_keys.h"
#include "game/enemies/shooter_switch.h"
#include "game/level/checkpoints.h"
#include "game/level/respawn_lists.h"
#include "game/player/player_health.h"
#include "support/game_world.h"

namespace {

namespace keys = store_keys;

constexpr float kFeet = 0.75f;        // the character's feet below its centre
constexpr float kAirJumpWall = 4.0f;  // the highest wall the air jump takes, as levels are drawn

struct BossLevel {
  const char* scene;
  const char* copy;  // what the boss's copies are called
  bool split;        // killed once first, so that its halves fight on
};

constexpr BossLevel kBossLevels[] = {
    {"boss_level_1", "boss(Clone)", true},
    {"Boss_level_2", "BossSpider(Clone)", false},
    {"Boss_level_3", "bossScull(Clone)", false},
    {"Boss_level_4", "boss_0 1(Clone)", false},
};

std::vector<BossHealth*> bosses(test::GameWorld& t) {
  std::vector<BossHealth*> out;
  for (engine::Object* o : t.world().objects())
    if (o->active() && !o->removing())
      if (auto* b = o->get<BossHealth>()) out.push_back(b);
  return out;
}

// The level from its start with `lives` left, past the level-start freeze.
void enter(test::GameWorld& t, const char* scene, int lives) {
  t.store().set(keys::kPlayerCurrentLives, lives);
  t.store().set(keys::kPlayerCurrentHealth, 3);
  t.store().set(keys::kPlayerMaxHealth, 3);
  t.load_scene(scene);
  t.step_seconds(3.2f);
}

// Into the arena's zone (the switch of the boss's spawner): the fight begins, and its boss comes.
bool start_fight(test::GameWorld& t, const BossLevel& row) {
  const engine::Object* zone = nullptr;
  for (engine::Object* o : t.world().objects())
    if (auto* s = o->get<rockTriger>(); s && s->shoot && s->shoot->get<bosssPAWN>()) zone = o;
  if (!zone) return false;
  // By every checkpoint on the way, as a walk there would come by them.
  std::vector<engine::Object*> on_the_way;
  for (engine::Object* o : t.world().objects())
    if (o->active() && o->get<ChekPoint>() && o->position().x < zone->position().x)
      on_the_way.push_back(o);
  std::sort(on_the_way.begin(), on_the_way.end(),
            [](auto* a, auto* b) { return a->position().x < b->position().x; });
  for (engine::Object* checkpoint : on_the_way) {
    t.object("player").set_position(checkpoint->position());
    t.step(3);
  }
  t.object("player").set_position(zone->position());
  return t.step_until([&] { return t.find(row.copy) != nullptr; }, 600);
}

TEST(GameOver, InEveryBossFightItLeavesNoBossBehindAndTheNextTryStartsAfresh) {
  for (const BossLevel& row : kBossLevels) {
    test::GameWorld t;
    ASSERT_TRUE(t->scene_list().index_of(row.scene)) << row.scene << " is not in the list";
    SCOPED_TRACE(row.scene);
    enter(t, row.scene, 0);
    ASSERT_TRUE(start_fight(t, row)) << "the boss never came";
    t.step();
    ASSERT_EQ(bosses(t).size(), 1u);
    const int32_t full = bosses(t).front()->enemyHealth;
    const float size = bosses(t).front()->object().local_scale().x;
    if (row.split) {
      bosses(t).front()->giveDamage(10000);
      t.step(2);
      ASSERT_GE(t.all_named(row.copy).size(), 2u) << "the halves";
    }
    PlayerHealth::HurtPlayer(100);  // the last life
    ASSERT_TRUE(t.step_until([&] { return t.find("GameOver") != nullptr; }, 30));
    t.step_seconds(0.2f);
    for (std::string_view name : kGameOverBossCopies)
      EXPECT_TRUE(t.all_named(name).empty()) << name << " left behind";
    EXPECT_TRUE(bosses(t).empty());

    // An advert's life, and the level again (as Continue opens it).
    enter(t, row.scene, 1);
    EXPECT_TRUE(bosses(t).empty()) << "no boss before the arena";
    ASSERT_TRUE(start_fight(t, row));
    t.step();
    const std::vector<BossHealth*> fresh = bosses(t);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh.front()->enemyHealth, full) << "at full strength";
    EXPECT_EQ(fresh.front()->object().local_scale().x, size) << "whole";
  }
}

TEST(BossFight, ADeathInTheFightBringsTheCharacterBackWithinReachOfIt) {
  for (const BossLevel& row : kBossLevels) {
    test::GameWorld t;
    ASSERT_TRUE(t->scene_list().index_of(row.scene)) << row.scene << " is not in the list";
    SCOPED_TRACE(row.scene);
    enter(t, row.scene, 2);
    ASSERT_TRUE(start_fight(t, row));
    t.step();
    const engine::Object* left = t.find("gateLeft");
    const engine::Object* right = t.find("gateRight");
    ASSERT_TRUE(left && right) << "the gates are up";
    PlayerHealth::HurtPlayer(100);
    ASSERT_TRUE(t.step_until([&] { return t.store().get(keys::kPlayerCurrentLives) == 1; }, 30));
    ASSERT_TRUE(t.step_until([&] { return t.find("player") != nullptr; }, 600)) << "respawned";
    t.step(10);
    // Back inside the gates, or beside the closed gate on ground from which the air jump
    // clears it (a wall of at most 4 units, as levels are drawn to a unit of margin).
    const engine::Vec3 at = t.object("player").position();
    const auto* post = left->get<engine::BoxCollider>();
    ASSERT_NE(post, nullptr);
    const float gate_top = left->position().y + post->size().y * left->world_scale().y / 2;
    const bool inside = at.x > left->position().x && at.x < right->position().x;
    EXPECT_TRUE(inside || gate_top - (at.y - kFeet) <= kAirJumpWall + 0.01f)
        << "back at " << at.x << ", " << at.y << " beside a gate standing to " << gate_top
        << ": the fight is out of reach";
    EXPECT_TRUE(t.find(row.copy)) << "the fight goes on";
  }
}

}  // namespace
