// The sandbox's pickups bay played headless by the real program: the character runs along the
// coin trail, opens the shop with its shortcut and buys ten apples; and a volume set in the
// settings is heard again in the next run on the same store.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.h"

namespace {

using test::plays;
using test::script;

// A run on the store file in `dir`, which the next run in the same folder reads again.
nlohmann::json run(const test::TempDir& dir, const std::string& args) {
  return test::headless_dump(
      dir, "--scene sandbox " + args + " --store " + (dir / "progress.store").string());
}

TEST(SandboxEndToEnd, CollectingCoinsThenBuyingApplesInTheShop) {
  test::TempDir dir;
  const nlohmann::json dump =
      run(dir, "--set SandboxBay=2 --frames 360 --input " ORBIT_TEST_DATA_DIR
               "/sandbox_pickups_shop.timeline");
  ASSERT_TRUE(dump.contains("counters"));
  EXPECT_EQ(plays(dump, "CoinPick"), 24) << "the whole trail";
  EXPECT_EQ(dump["counters"]["score"], 24 - 20);
  EXPECT_EQ(dump["store"]["CurrentPlayerScore"], 24 - 20);
  EXPECT_EQ(dump["counters"]["ammo"], 10);
  const nlohmann::json* shop = script(dump, "Shop", "shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ((*shop)["fields"]["moneyAmount"], 24 - 20);
  const nlohmann::json* opener = script(dump, "Shop", "openshop");
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ((*opener)["fields"]["m_Activate"], false) << "closed again";
  EXPECT_EQ(plays(dump, "shop"), 2);
}

TEST(SandboxEndToEnd, TheVolumeSetInTheSettingsIsKeptForTheNextRun) {
  test::TempDir dir;
  const nlohmann::json first =
      run(dir, "--frames 60 --input " ORBIT_TEST_DATA_DIR "/sandbox_volume.timeline");
  EXPECT_EQ(first["mixer"]["volume"], -16);
  const nlohmann::json second = run(dir, "--frames 5");
  EXPECT_EQ(second["mixer"]["volume"], -16);
  EXPECT_EQ(second["store"]["SettingsVolume"], -1600);
}

}  // namespace
