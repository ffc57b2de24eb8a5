// The level HUD template: its references point inside it and its counters show the store.

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"
#include "game/hud/life_manager.h"
#include "support/game_world.h"

TEST(HudTemplate, ShowsTheCountersAndHoldsTheGameOverPanel) {
  test::GameWorld t;
  t.store().set(store_keys::kPlayerCurrentLives, 2);
  t.store().set(store_keys::kPlayerCurrentHealth, 2);
  t.store().set(store_keys::kCurrentPlayerScore, 140);
  t.load(R"({"objects": [{"template": "HUD"}]})");
  shared_counters().ammo = 4;
  t.step(1);
  EXPECT_EQ(t.component<engine::Label>("Lives").text(), "x 2");
  EXPECT_EQ(t.component<engine::Label>("Score").text(), "140");
  EXPECT_EQ(t.component<engine::Label>("Apples").text(), "4");
  EXPECT_FLOAT_EQ(t.component<engine::Slider>("HealthBar").value(), 2);
  engine::Object* panel = t.find_any("GameOver");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->active());
  EXPECT_EQ(t.component<LifeManager>("Lives").DeadUI.get(), panel);
  // Health 2 of 3: two full hearts, the third empty, the spare slots hidden.
  EXPECT_EQ(t.component<engine::Image>("Heart1").sprite(), "heart_full");
  EXPECT_EQ(t.component<engine::Image>("Heart2").sprite(), "heart_empty");
  EXPECT_FALSE(t.component<engine::Image>("Heart3").enabled());
}
