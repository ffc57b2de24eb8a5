// The score counter and its store key: every operation stores at once; the per-frame clamp to
// 0 is only shown.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "game/core/counters.h"
#include "game/core/score.h"
#include "game/core/store_keys.h"
#include "support/game_world.h"

namespace {

// Follows a score through three places: the shared counter, the store and the label beside the
// Score component. The table cases put a start value in the store, load the scene, step once so
// that the counter takes it over, run one operation and compare counter and store. The later tests
// look at what a frame does: it clamps a negative counter to 0 and shows that, while the store
// waits for the next operation.
constexpr const char* kScoreScene = R"({"objects": [
  {"name": "score", "components": [{"class": "Label"}, {"class": "Score"}]}
]})";

// The start value goes into the store, not the counter, and the expected value must appear in
// both. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct ScoreCase {
  const char* name;
  int32_t start;
  // Takes the component even where a case ignores it, so static and member calls fit the same
  // table.
  std::function<void(Score&)> operation;
  int32_t expected;
};

class ScoreOperations : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreOperations, ChangeTheCounterAndStoreIt) {
  const ScoreCase& c = GetParam();
  test::GameWorld t;
  t.store().set(store_keys::kCurrentPlayerScore, c.start);
  t.load(kScoreScene);
  // Initialisation reads the store into the counter during this step. Without it the operation
  // would start from whatever the counter held before.
  t.step();
  c.operation(t.component<Score>("score"));
  // Compared before another step: a frame would clamp AddPenalty's -20 to 0 in the counter, while
  // the store kept -20.
  EXPECT_EQ(shared_counters().score, c.expected);
  EXPECT_EQ(t.store().get(store_keys::kCurrentPlayerScore), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Score, ScoreOperations,
    testing::Values(
        ScoreCase{"AddPoint", 5, [](Score&) { Score::AddPoint(10); }, 15},
        ScoreCase{"AddPenalty", 30, [](Score&) { Score::AddPoint(-50); }, -20},
        ScoreCase{"MinusPoint", 100, [](Score& s) { s.MinusPoint(); }, 80},
        ScoreCase{"MinusPointBelowZero", 10, [](Score& s) { s.MinusPoint(); }, -10},
        ScoreCase{"MinusLifePoint", 150, [](Score& s) { s.MinusLifePoint(); }, 50},
        ScoreCase{"AddPointAtTheTop", INT32_MAX - 5, [](Score&) { Score::AddPoint(10); },
                  INT32_MAX},
        // The frame clamps a negative start to 0, so these go below within the operation.
        ScoreCase{"PenaltyAtTheBottom", 0,
                  [](Score&) {
                    // Brings the counter from 0 to 5 above the lowest value, so taking 10 more
                    // would pass the limit by 5 and must stop at INT32_MIN.
                    Score::AddPoint(INT32_MIN + 5);
                    Score::AddPoint(-10);
                  },
                  INT32_MIN},
        ScoreCase{"MinusLifePointAtTheBottom", 0,
                  [](Score& s) {
                    // The operation takes 100 (150 becomes 50 above), so from 50 above the lowest
                    // value it must stop at the limit and not wrap round.
                    Score::AddPoint(INT32_MIN + 50);
                    s.MinusLifePoint();
                  },
                  INT32_MIN},
        ScoreCase{"Reset", 70, [](Score&) { Score::Reset(); }, 0},
        ScoreCase{"ResetByName", 70, [](Score& s) { s.call("Reset"); }, 0}),
    [](const testing::TestParamInfo<ScoreCase>& i) { return std::string(i.param.name); });

TEST(Score, LoadsTheStoredScoreAtInitialisationAndShowsIt) {
  test::GameWorld t;
  shared_counters().score = 999;  // left over from another scene: the store wins
  t.store().set(store_keys::kCurrentPlayerScore, 42);
  t.load(kScoreScene);
  t.step();
  EXPECT_EQ(shared_counters().score, 42);
  EXPECT_EQ(t.component<engine::Label>("score").text(), "42");
}

TEST(Score, ClampShowsZeroButTheStoreKeepsTheNegativeScoreUntilTheNextOperation) {
  test::GameWorld t;
  t.load(kScoreScene);
  t.step();
  Score::AddPoint(-30);  // a respawn penalty on an empty score
  EXPECT_EQ(t.store().get(store_keys::kCurrentPlayerScore), -30);
  t.step();
  EXPECT_EQ(shared_counters().score, 0);
  EXPECT_EQ(t.component<engine::Label>("score").text(), "0");
  EXPECT_EQ(t.store().get(store_keys::kCurrentPlayerScore), -30);

  // The sum starts from the counter: 0 + 5 gives 5, where the stored -30 would have given -25.
  Score::AddPoint(5);  // a coin adds to the clamped 0
  EXPECT_EQ(t.store().get(store_keys::kCurrentPlayerScore), 5);
  t.step();
  EXPECT_EQ(t.component<engine::Label>("score").text(), "5");
}

TEST(Score, FreshStoreReadsZeroForEveryFixedKey) {
  test::GameWorld t;
  // Read before a scene is loaded, so the zeros come from the store itself and not from a
  // component that wrote them.
  for (std::string_view key : {store_keys::kCurrentPlayerScore, store_keys::kPlayerCurrentLives,
                               store_keys::kPlayerCurrentHealth, store_keys::kPlayerMaxHealth,
                               store_keys::kPlayerLevelSelectPosition, store_keys::kSavedScene})
    EXPECT_EQ(t.store().get(key), 0) << key;
  t.load(kScoreScene);
  t.step();
  EXPECT_EQ(shared_counters().score, 0);
}

}  // namespace
