// Boss hit points: the split of the boss that halves, the flash levels, the random attachments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/clip_animation.h"
#include "engine/render/sprite_renderer.h"
#include "game/bosses/boss_health.h"
#include "game/core/store_keys.h"
#include "support/game_world.h"

namespace {

// The boss templates stand on no ground here: static bodies keep them where they are put.
std::string arena(const std::string& boss, const std::string& extra = "") {
  return R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"template": ")" +
         boss + R"(", "position": [0, 0])" + extra + "}]}";
}

std::vector<BossHealth*> slimes(test::GameWorld& t) {
  std::vector<BossHealth*> out;
  for (engine::Object* o : t.world().objects())
    if (!o->removing())
      if (BossHealth* b = boss_health_of(o, "Boss_life")) out.push_back(b);
  return out;
}

// The template's minSize is 1.2, and the halves are copies of the template: from scale 2.8, two
// of 1.4 (10 and 7 hit points) half a unit to either side, then four of 0.7 that go without
// splitting. Seven bodies die in all.
TEST(BossHealth, TheSplittingBossHalvesUntilItsMinimumSize) {
  test::GameWorld t;
  t.load(arena("boss", R"(, "scale": [2.8, 2.8],
      "override": [{"class": "Body", "type": "static"}])"));
  t.step();
  ASSERT_EQ(slimes(t).size(), 1u);
  slimes(t)[0]->giveDamage(1000);  // far more than it has: it still splits
  t.step();
  std::vector<BossHealth*> halves = slimes(t);
  ASSERT_EQ(halves.size(), 2u);
  for (BossHealth* h : halves) {
    const engine::Object& o = h->object();
    EXPECT_EQ(o.name(), "boss(Clone)");
    EXPECT_FLOAT_EQ(o.local_scale().x, 1.4f) << "unmirrored";
    EXPECT_FLOAT_EQ(o.local_scale().y, 1.4f);
    const bool right = o.position().x > 0;
    EXPECT_FLOAT_EQ(o.position().x, right ? 0.5f : -0.5f);
    EXPECT_FLOAT_EQ(o.position().y, 0);
    EXPECT_EQ(h->enemyHealth, right ? 10 : 7);
  }
  for (BossHealth* h : halves) h->giveDamage(h->enemyHealth);
  t.step();
  std::vector<BossHealth*> quarters = slimes(t);
  ASSERT_EQ(quarters.size(), 4u);
  for (BossHealth* h : quarters) EXPECT_FLOAT_EQ(h->object().local_scale().y, 0.7f);
  for (BossHealth* h : quarters) h->giveDamage(h->enemyHealth);
  t.step(2);
  EXPECT_TRUE(slimes(t).empty());
  EXPECT_EQ(t.plays_of("Dead"), 7);
  EXPECT_EQ(t.all_named("BossDeath(Clone)").size(), 7u);
}

// The template's minSize is 1.2.
TEST(BossHealth, AtItsMinimumSizeTheBossDiesWithoutSplitting) {
  test::GameWorld t;
  t.load(arena("boss", R"(, "scale": [1.2, 1.2], "override": [
      {"class": "Body", "type": "static"}])"));
  t.step();
  slimes(t)[0]->giveDamage(100);
  t.step(2);
  EXPECT_TRUE(slimes(t).empty());
  EXPECT_EQ(t.plays_of("Dead"), 1);
}

// Every member flashes only at or below its level, and then asks for the flash in every frame:
// a flash that ends is started again by the next frame, so it is never off two frames running.
struct FlashCase {
  const char* boss;
  const char* cls;
  int level;
};

class BossFlash : public testing::TestWithParam<FlashCase> {};

TEST_P(BossFlash, FlashesEveryFrameOnlyAtOrBelowItsLevel) {
  const FlashCase& c = GetParam();
  test::GameWorld t;
  t.load(arena(c.boss, R"(, "override": [{"class": "Body", "type": "static"}, {"class": ")" +
                           std::string(c.cls) + R"(", "enemyHealth": )" +
                           std::to_string(c.level + 1) + "}]"));
  t.step();
  auto& flash = t.component<engine::ClipAnimation>(c.boss);
  for (int i = 0; i < 30; ++i) {
    t.step();
    EXPECT_FALSE(flash.is_playing()) << "frame " << i;
  }
  t.component<BossHealth>(c.boss).giveDamage(1);
  bool was_on = true;
  for (int i = 0; i < 90; ++i) {
    t.step();
    const bool on = flash.is_playing("flashenemy");
    EXPECT_TRUE(on || was_on) << "off two frames running, at frame " << i;
    was_on = on;
  }
  EXPECT_EQ(t.plays_of("Dead"), 0);
}

// With flashing reduced, the low health is a steady tint on the boss's sprite instead: no flash
// plays, and the colour stays as it is, hit or not.
TEST_P(BossFlash, WithFlashingReducedTheLowHealthIsASteadyTint) {
  const FlashCase& c = GetParam();
  test::GameWorld t;
  t.store().set(store_keys::kSettingsReduceFlashing, 1);
  t.load(arena(c.boss, R"(, "override": [{"class": "Body", "type": "static"}, {"class": ")" +
                           std::string(c.cls) + R"(", "enemyHealth": )" +
                           std::to_string(c.level + 2) + "}]"));
  t.step();
  auto& flash = t.component<engine::ClipAnimation>(c.boss);
  auto& sprite = t.component<engine::SpriteRenderer>(c.boss);
  t.component<BossHealth>(c.boss).giveDamage(1);  // above the level: a tint that eases back
  t.step();
  EXPECT_TRUE(flash.is_playing("tintenemy"));
  t.component<BossHealth>(c.boss).giveDamage(1);  // down to the level, within the first tint
  t.step();
  const engine::Color tint = sprite.color();
  EXPECT_LT(tint.g, 0.7f);
  for (int i = 0; i < 90; ++i) {
    if (i == 40) t.component<BossHealth>(c.boss).giveDamage(0);  // a hit that takes nothing
    t.step();
    EXPECT_FALSE(flash.is_playing()) << "frame " << i;
    EXPECT_EQ(sprite.color(), tint) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(BossHealth, BossFlash,
                         testing::Values(FlashCase{"boss", "Boss_life", 3},
                                         FlashCase{"BossSpider", "BossSoiderHealth", 5},
                                         FlashCase{"bossScull", "BossScul", 8},
                                         FlashCase{"boss_0 1", "LastBoosLife", 10}),
                         [](const testing::TestParamInfo<FlashCase>& i) {
                           return std::string(i.param.cls);
                         });

// The spider and the skull show exactly one of their two attachments, either one.
TEST(BossHealth, TheAttachmentIsOneOfTwoChosenAtRandom) {
  for (const char* boss : {"BossSpider", "bossScull"}) {
    SCOPED_TRACE(boss);
    int first = 0, second = 0;
    for (int run = 0; run < 40; ++run) {
      test::GameWorld t;
      t.load(arena(boss));
      if (run) t.world().random().reseed(static_cast<uint64_t>(run));
      t.step();
      const bool one = t.find("one") != nullptr, two = t.find("two") != nullptr;
      EXPECT_NE(one, two);
      first += one;
      second += two;
    }
    EXPECT_GT(first, 5);
    EXPECT_GT(second, 5);
  }
}

TEST(BossHealth, TheSpiderSetsItsFireRate) {
  test::GameWorld t;
  t.load(arena("BossSpider"));
  t.step();
  EXPECT_EQ(t.component<BossHealth>("BossSpider").fireRate, 1);
}

}  // namespace
