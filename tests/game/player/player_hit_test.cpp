// What a hit does to the controller: the knockback that hurting objects start, and the
// flashing that the controller's own contacts start by tag.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/physics/layers.h"
#include "engine/render/sprite_renderer.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerWorld;

bool enemy_contacts() {
  auto& layers = engine::physics_layers();
  return layers.contacts(11, 8) && layers.contacts(11, 15);
}

bool enemy_contacts_off() {
  auto& layers = engine::physics_layers();
  return !layers.contacts(11, 8) && !layers.contacts(11, 15);
}

class Knockback : public testing::TestWithParam<bool> {};

TEST_P(Knockback, PushesAwayDiagonallyForItsLengthIgnoringInput) {
  const bool from_right = GetParam();
  PlayerWorld t;
  ASSERT_TRUE(t.settle());
  t.set_axis("Horizontal", 1);
  t.press("Jump");  // overridden by the knockback in the same frame
  t.move().knockbackCount = t.move().knockbackLenght;
  t.move().knockFromRight = from_right;
  const float expected_x = from_right ? -player_test::kKnockback : player_test::kKnockback;
  int frames = 0;
  while (t.move().knockbackCount > 0 && frames < 100) {
    t.step();
    ++frames;
    EXPECT_FLOAT_EQ(t.body().velocity().x, expected_x) << "frame " << frames;
    EXPECT_FLOAT_EQ(t.body().velocity().y, player_test::kKnockback) << "frame " << frames;
  }
  // 0.3 s of 1/60 s frames, give or take one for the float sums.
  EXPECT_GE(frames, 18);
  EXPECT_LE(frames, 19);
  t.step();
  EXPECT_FLOAT_EQ(t.body().velocity().x, 5);  // the input is back
}

INSTANTIATE_TEST_SUITE_P(PlayerHit, Knockback, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "FromRight" : "FromLeft");
                         });

// A trigger zone with the given tag, right in front of the character.
std::string zone(const std::string& tag) {
  return R"({"name": "zone", "tag": ")" + tag + R"(", "position": [1.2, 0.76],
    "components": [{"class": "BoxCollider", "size": [0.5, 2], "isTrigger": true}]})";
}

struct TagCase {
  const char* tag;
  bool flashes;
  bool sound;
};

class HitTags : public testing::TestWithParam<TagCase> {};

TEST_P(HitTags, TheZoneTagDecidesFlashAndSound) {
  const TagCase& c = GetParam();
  PlayerWorld t(zone(c.tag));
  t.set_axis("Horizontal", 1);
  t.step_seconds(0.25f);  // 0.6 units in: well inside, the first flash still on
  ASSERT_GT(t.player().position().x, 0.8f);
  const engine::Color color = t.component<engine::SpriteRenderer>("player").material_color();
  EXPECT_EQ(color == (engine::Color{1, 0, 0, 1}), c.flashes);
  EXPECT_EQ(enemy_contacts_off(), c.flashes);
  EXPECT_EQ(t.plays_of("hIT"), c.sound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerHit, HitTags,
    testing::Values(TagCase{"Enemy", true, true}, TagCase{"RockBulets", true, true},
                    TagCase{"EnemyWrap", true, true}, TagCase{"Boss", true, true},
                    TagCase{"LastBoss", true, true}, TagCase{"EnemyTrap", false, true},
                    TagCase{"enemy", false, false}, TagCase{"Bat", false, false},
                    TagCase{"Untagged", false, false}),
    [](const testing::TestParamInfo<TagCase>& i) { return std::string(i.param.tag); });

TEST(PlayerFlash, SwitchesEnemyContactsOffForEveryFlashAndBackOn) {
  PlayerWorld t;
  auto& sprite = t.component<engine::SpriteRenderer>("player");
  const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  t.move().call("GetInvl");  // its first step runs now
  EXPECT_EQ(sprite.material_color(), red);
  EXPECT_TRUE(enemy_contacts_off());
  // Each half of a flash is 0.1 s: 6 frames, the wait ending in the sixth.
  t.step(6);
  EXPECT_EQ(sprite.material_color(), white);
  EXPECT_TRUE(enemy_contacts_off());
  t.step(6);  // second flash: on again for no time, then off
  EXPECT_EQ(sprite.material_color(), red);
  EXPECT_TRUE(enemy_contacts_off());
  t.step(12);
  EXPECT_EQ(sprite.material_color(), white);
  EXPECT_TRUE(enemy_contacts());
  t.step(30);
  EXPECT_TRUE(enemy_contacts());
}

TEST(PlayerFlash, NoFlashesDoNothing) {
  PlayerWorld t("", R"(, "numberOfFlashes": 0)");
  t.move().call("GetInvl");
  t.step();
  EXPECT_TRUE(enemy_contacts());
  EXPECT_EQ(t.component<engine::SpriteRenderer>("player").material_color(),
            (engine::Color{1, 1, 1, 1}));
}

TEST(PlayerFlash, CustomColoursFromTheSceneData) {
  PlayerWorld t("", R"(, "collideColor": [0, 0, 1, 0.5], "normalColor": [0.5, 0.5, 0.5])");
  auto& sprite = t.component<engine::SpriteRenderer>("player");
  t.move().call("GetInvl");
  EXPECT_EQ(sprite.material_color(), (engine::Color{0, 0, 1, 0.5f}));
  t.step(6);
  EXPECT_EQ(sprite.material_color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
