// The log: each line is one line whatever it holds, and the record a dump lists keeps the
// latest lines only, so that hours of play cannot grow it without end.
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Log, KeepsOneLineEachAndTheLatestLinesOnly) {
  const bool echo = engine::set_log_to_stderr(false);
  engine::clear_log_lines();
  engine::log_line("layer \"gro\nund\"\tand\x01");
  ASSERT_EQ(engine::log_lines().size(), 1u);
  EXPECT_EQ(engine::log_lines()[0], "layer \"gro\\nund\"\\tand\\x01");

  for (size_t i = 1; i <= engine::kMaxLogLines + 5; ++i) engine::log_line(std::to_string(i));
  engine::set_log_to_stderr(echo);
  ASSERT_EQ(engine::log_lines().size(), engine::kMaxLogLines);
  EXPECT_EQ(engine::log_lines().front(), "6");
  EXPECT_EQ(engine::log_lines().back(), std::to_string(engine::kMaxLogLines + 5));
  engine::clear_log_lines();
}

}  // namespace
