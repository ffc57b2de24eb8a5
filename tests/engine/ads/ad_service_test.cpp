// The advertising service: its settings file (errors name the file and the key), the gates
// before an advert shows (supported, initialised once, ready), the house advert's run on real
// time with game time held, its two outcomes, and a scene change that cuts it off silently.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/ads/ad_service.h"
#include "engine/ads/ad_settings.h"
#include "engine/app/modules.h"
#include "engine/base/error.h"
#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

// Gives the DataError's message, or empty text when the settings parse, so it serves for good and
// bad input. An exception of another type is not caught and fails the test.
std::string parse_error(const std::string& text) {
  try {
    engine::parse_ad_settings(text, "ads.json");
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

TEST(AdSettings, BadValuesNameTheFileAndTheKey) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each row breaks one rule: an identifier of six digits, one given as a number, one with a
  // letter in it, and so on. The last row is JSON cut off in the middle, for which only the file
  // name is expected.
  const Case cases[] = {
      {R"({"gameId": "123456"})", "ads.json: gameId: expected a string of 7 decimal digits"},
      {R"({"gameId": 1234567})", "ads.json: gameId: expected a string of 7 decimal digits"},
      {R"({"gameId": "12345x7"})", "ads.json: gameId: expected a string of 7 decimal digits"},
      {R"({})", "ads.json: gameId: missing: a supported service needs it"},
      {R"({"gameId": "1234567", "seconds": 0})", "ads.json: seconds: expected seconds from 0.5"},
      {R"({"gameId": "1234567", "ready": "yes"})", "ads.json: ready: expected true or false"},
      {R"({"gameId": "1234567", "advert": ""})", "ads.json: advert: expected a template name"},
      {R"({"gameId": "1234567", "video": true})", "ads.json: unknown key \"video\""},
      {R"([1, 2])", "ads.json: expected an object"},
      {R"({"gameId": "12)", "ads.json"},
  };
  for (const Case& c : cases) {
    const std::string e = parse_error(c.text);
    // Looks for the expected text anywhere in the message, so wording around it may change. An
    // empty message, meaning that the row parsed, fails here too.
    EXPECT_NE(e.find(c.message), std::string::npos) << c.text << " -> " << e;
  }
  // Together with the {} row, which fails for want of an identifier, this shows that a service
  // counts as supported unless the file says otherwise.
  EXPECT_EQ(parse_error(R"({"supported": false})"), "") << "no identifier needed then";
  const engine::AdSettings s = engine::parse_ad_settings(
      R"({"gameId": "0012345", "ready": false, "seconds": 2.5, "advert": "X"})", "ads.json");
  // The leading zeros show that the identifier stays text; as a number it would come back as
  // 12345.
  EXPECT_EQ(s.game_id, "0012345");
  EXPECT_TRUE(s.supported);
  EXPECT_FALSE(s.ready);
  // 2.5 has an exact binary form, so plain equality is enough.
  EXPECT_EQ(s.seconds, 2.5f);
  EXPECT_EQ(s.advert, "X");
}

TEST(AdSettings, WithoutTheFileTheServiceIsNotSupported) {
  test::TempDir dir;
  // Nothing was written to the directory, so this also shows that an absent file is not an error.
  EXPECT_FALSE(engine::load_ad_settings(dir / "ads.json").supported);
}

TEST(AdService, ASupportedServiceWhoseAdvertTemplateIsBrokenStopsTheStart) {
  test::TempDir dir;
  // The identifier is valid, so the advert template is the one thing left to fail.
  dir.write("settings/ads.json", R"({"gameId": "1234567", "advert": "Missing"})");
  // Process state outlives a World, so it is reset before this test builds its own.
  engine::process().reset();
  engine::World world(dir.path());
  // The World is built outside the macro: the exception has to come from install_systems, not from
  // the constructor.
  EXPECT_THROW(engine::install_systems(world, engine::WorldSetup{}), engine::DataError);
}

class AdServiceTest : public testing::Test {
 protected:
  AdServiceTest() : t(probe::register_classes) { t.load(R"({"objects": [{"name": "keep"}]})"); }
  // Dereferenced without a test, so these tests need a world in which the service is installed.
  engine::AdService& ads() { return *engine::ad_service(t.world()); }
  // Goes by the name of the advert's instance; if the template is renamed this returns false even
  // while an advert is up.
  bool advert_up() { return t.find("HouseAdvert(Clone)") != nullptr; }
  test::TestWorld t;
};

TEST_F(AdServiceTest, ItIsReadyOnlyOnceInitialisedAndTheFirstInitialisationTakes) {
  ASSERT_TRUE(ads().supported());
  EXPECT_FALSE(ads().ready());
  EXPECT_FALSE(ads().show("video"));
  ads().initialise("7654321", true);
  // Differs from the first call in both arguments, so the checks below show that neither the
  // identifier nor the mode was replaced.
  ads().initialise("1111111", false);
  EXPECT_EQ(ads().game_id(), "7654321");
  EXPECT_TRUE(ads().test_mode());
  EXPECT_TRUE(ads().ready());

  // The service is already initialised here, so the refusal below can only come from the ready
  // setting.
  engine::AdSettings never = ads().settings();
  never.ready = false;
  ads().set_settings(never);
  EXPECT_FALSE(ads().ready());
  EXPECT_FALSE(ads().show("video"));
  EXPECT_FALSE(advert_up());
}

TEST_F(AdServiceTest, AnAdvertRunsItsSecondsOfRealTimeWithGameTimeHeld) {
  ads().initialise("7654321", false);
  // A scale other than 1 lets the last check tell a restored scale from one simply set to 1.
  t->clock().set_time_scale(0.5f);
  // Empty until the callback runs, which keeps "not told yet" apart from both outcomes.
  std::optional<engine::AdOutcome> outcome;
  ASSERT_TRUE(ads().show("video", [&](engine::AdOutcome o) { outcome = o; }));
  EXPECT_FALSE(ads().ready()) << "one at a time";
  EXPECT_EQ(t->clock().time_scale(), 0);
  const double game_time = t.time();
  // The checks fall 0.1 s either side of the end: an advert of 5 s is looked at after 4.9 s and
  // again after 5.1 s. The exact frame on which it closes does not matter.
  t.step_seconds(ads().settings().seconds - 0.1f);
  EXPECT_TRUE(advert_up());
  EXPECT_FALSE(outcome);
  EXPECT_EQ(t.time(), game_time);
  t.step_seconds(0.2f);
  EXPECT_FALSE(advert_up());
  EXPECT_EQ(outcome, engine::AdOutcome::Completed);
  EXPECT_EQ(t->clock().time_scale(), 0.5f) << "the scale it had before";
  EXPECT_TRUE(ads().ready());
}

TEST_F(AdServiceTest, ClosingItEarlySkipsItAndATestAdvertSaysSo) {
  ads().initialise("7654321", true);
  std::optional<engine::AdOutcome> outcome;
  ads().show("rewardedVideo", [&](engine::AdOutcome o) { outcome = o; });
  t.step();
  EXPECT_TRUE(t.find("testBadge")) << "test mode shows the badge";
  // Pressed after a single step, long before the advert's time is up, so the closing is due to the
  // key.
  t.press("Cancel");
  t.step(2);
  EXPECT_FALSE(advert_up());
  EXPECT_EQ(outcome, engine::AdOutcome::Skipped);
  EXPECT_EQ(ads().shown().back().outcome, "skipped");
  // The world's dump has to report the same advert, with its placement and the test mode.
  const nlohmann::json dump = t.dump();
  EXPECT_EQ(dump["ads"]["shown"][0]["placement"], "rewardedVideo");
  EXPECT_EQ(dump["ads"]["testMode"], true);
}

TEST_F(AdServiceTest, ASceneChangeCutsTheAdvertOffAndNobodyIsTold) {
  ads().initialise("7654321", false);
  bool told = false;
  ads().show("video", [&](engine::AdOutcome) { told = true; });
  t.step();
  t.load(R"({"objects": [{"name": "next"}]})");
  // Runs past the advert's full length, so a callback that was only late would have come by now.
  t.step_seconds(ads().settings().seconds + 1);
  EXPECT_FALSE(told);
  EXPECT_FALSE(ads().showing());
  EXPECT_EQ(ads().shown().back().outcome, "cut");
  // The advert held game time at 0; being cut off must not leave the next scene frozen.
  EXPECT_EQ(t->clock().time_scale(), 1);
}

}  // namespace
