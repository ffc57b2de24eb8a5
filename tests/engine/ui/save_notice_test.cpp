// The player is told once, on screen, when progress cannot be saved: a banner with the system's
// reason for a few seconds, never again in the run however often saving fails after.
#include "engine/ui/save_notice.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/store/store.h"
#include "support/test_world.h"

namespace {

// A store whose disk can be made to refuse writes.
class FlakyStore final : public engine::Store {
 public:
  int32_t get(std::string_view key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  bool set(std::string_view key, int32_t value) override {
    values_[std::string(key)] = value;
    problem_ = refusing ? "cannot create /home/ann/progress.store.tmp: Read-only file system" : "";
    return !refusing;
  }
  const std::map<std::string, int32_t, std::less<>>& values() const override { return values_; }
  const std::string& save_problem() const override { return problem_; }

  bool refusing = false;

 private:
  std::map<std::string, int32_t, std::less<>> values_;
  std::string problem_;
};

TEST(SaveNotice, ShowsOnceWithTheReasonThenGoes) {
  test::TestWorld t;
  auto owned = std::make_unique<FlakyStore>();
  FlakyStore& store = *owned;
  engine::set_progress_store(std::move(owned));
  t.load(R"({"objects": []})");
  auto* notice = t->system<engine::SaveNotice>();
  ASSERT_NE(notice, nullptr);

  store.set("a", 1);
  t.step(10);
  EXPECT_EQ(notice->showing(), "");

  store.refusing = true;
  store.set("a", 2);
  t.step();
  EXPECT_EQ(notice->showing(), "Progress cannot be saved: Read-only file system");
  store.set("a", 3);  // still failing: the same banner, not a second one
  t.step_seconds(float(engine::SaveNotice::kShownSeconds) - 0.5f);
  EXPECT_NE(notice->showing(), "");
  t.step_seconds(1);
  EXPECT_EQ(notice->showing(), "");

  store.refusing = false;
  store.set("a", 4);
  store.refusing = true;
  store.set("a", 5);  // failing again later: told once is enough
  t.step(30);
  EXPECT_EQ(notice->showing(), "");
}

}  // namespace
