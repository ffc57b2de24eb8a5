// The input timeline: parsing, when events reach the input, and every kind of bad line.

#include "engine/input/timeline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/error.h"
#include "engine/input/input.h"
#include "support/temp_dir.h"

namespace {

using ::testing::HasSubstr;

// Runs the timeline against a real Input, frame by frame, the way a headless run does.
struct Replay {
  // Has to stay the first member: the tests write Replay r{Timeline::parse(...)}, which fills the
  // members in order and leaves the others at their defaults.
  engine::Timeline timeline;
  engine::Input input;
  // Raised before use, so the first next() plays frame 1, the lowest frame a timeline may name.
  int frame = 0;
  void next() {
    // Events go in before the sample, so a press written for frame 2 shows as pressed on frame 2.
    // The other way round it would show one frame late.
    timeline.apply(++frame, input);
    input.sample();
  }
};

TEST(Timeline, ReadsAxesButtonsCommentsAndBlankLines) {
  // The text mixes a trailing comment, indentation and a tab between words, none of which may
  // change the events read.
  Replay r{engine::Timeline::parse(R"(# a comment line

1 Horizontal 1     # run right
  2	Jump down
3 Jump up
3 Horizontal -0.5
5 Vertical down
)",
                                   "t.txt")};
  r.next();
  EXPECT_FLOAT_EQ(r.input.axis("Horizontal"), 1.0f);
  EXPECT_FALSE(r.input.held("Jump"));
  r.next();
  EXPECT_TRUE(r.input.pressed("Jump"));
  EXPECT_FLOAT_EQ(r.input.axis("Horizontal"), 1.0f);  // held until changed
  r.next();
  EXPECT_TRUE(r.input.released("Jump"));
  EXPECT_FLOAT_EQ(r.input.axis("Horizontal"), -0.5f);
  // Nothing is written for frame 4, so it takes two calls to reach frame 5.
  r.next();
  r.next();
  EXPECT_TRUE(r.input.pressed("Vertical"));  // an axis takes down / up as well
  EXPECT_FLOAT_EQ(r.input.axis("Vertical"), 1.0f);
  ASSERT_EQ(r.timeline.events().size(), 5u);
  EXPECT_EQ(r.timeline.events()[1].line, 4);
}

// A name changes at most once a frame, and what is left over waits its turn in order. The changes
// written for frames 4, 4, 4 and 5 happen on 4, 5, 6 and 7.
TEST(Timeline, DownAndUpOnOneFrameStillPress) {
  Replay r{engine::Timeline::parse("4 Jump down\n4 Jump up\n4 Jump down\n5 Jump up\n", "t")};
  for (int i = 0; i < 3; ++i) r.next();
  EXPECT_FALSE(r.input.held("Jump"));
  r.next();  // frame 4: the press
  EXPECT_TRUE(r.input.pressed("Jump"));
  EXPECT_TRUE(r.input.held("Jump"));
  EXPECT_FALSE(r.input.released("Jump"));
  r.next();  // frame 5: the release moved here
  EXPECT_TRUE(r.input.released("Jump"));
  r.next();  // frame 6: the second press, after the release it follows
  EXPECT_TRUE(r.input.pressed("Jump"));
  r.next();  // frame 7: the line written for frame 5
  EXPECT_TRUE(r.input.released("Jump"));
}

// The delay is kept for each name: Fire3's release moves from frame 2 to 3, while Fire2 still goes
// down on 3 as written.
TEST(Timeline, OtherNamesOnTheFrameAreNotDelayed) {
  Replay r{engine::Timeline::parse("2 Fire3 down\n2 Fire3 up\n3 Fire2 down\n", "t")};
  r.next();
  r.next();
  EXPECT_TRUE(r.input.pressed("Fire3"));
  r.next();
  EXPECT_TRUE(r.input.released("Fire3"));
  EXPECT_TRUE(r.input.pressed("Fire2"));
}

TEST(Timeline, EventsBeyondTheRunAreNeverApplied) {
  Replay r{engine::Timeline::parse("100 Jump down\n", "t")};
  // Stops at frame 99, one short of the event.
  for (int i = 0; i < 99; ++i) r.next();
  EXPECT_FALSE(r.input.held("Jump"));
}

TEST(Timeline, TouchesReachTheirHandlerAtTheirFrameAndADownUpPairIsSpreadOverTwo) {
  engine::Timeline t =
      engine::Timeline::parse("2 Touch 0.25 0.75 down\n2 Touch 0.25 0.75 up\n2 Jump down\n", "t");
  engine::Input input;
  // Keeps a copy of each event with the frame it arrived on, since the release is handed over
  // later than the frame written for it.
  std::vector<std::pair<int, engine::TimelineEvent>> seen;
  // Runs past frame 3, where the release is due, so that a repeated touch would show as well.
  for (int frame = 1; frame <= 4; ++frame)
    t.apply(frame, input, [&](const engine::TimelineEvent& e) { seen.push_back({frame, e}); });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, 2);
  EXPECT_EQ(seen[0].second.kind, engine::TimelineEvent::Kind::TouchDown);
  EXPECT_FLOAT_EQ(seen[0].second.x, 0.25f);
  EXPECT_FLOAT_EQ(seen[0].second.y, 0.75f);
  EXPECT_EQ(seen[1].first, 3);
  EXPECT_EQ(seen[1].second.kind, engine::TimelineEvent::Kind::TouchUp);
  // One sample after the loop is enough: Jump went down on frame 2 and nothing has let it go.
  input.sample();
  EXPECT_TRUE(input.held("Jump"));  // the buttons go on as before
}

// The line counts from 1 and includes comments and blank lines. The message is only a part of the
// full text.
struct BadLine {
  const char* text;
  int line;
  const char* message;
};

class TimelineBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(TimelineBadLine, NamesFileLineAndFault) {
  const BadLine& c = GetParam();
  try {
    engine::Timeline::parse(c.text, "run.timeline");
    FAIL() << "accepted: " << c.text;
  } catch (const engine::DataError& e) {
    EXPECT_THAT(e.what(), HasSubstr("run.timeline: line " + std::to_string(c.line) + ": "));
    EXPECT_THAT(e.what(), HasSubstr(c.message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineBadLine,
    ::testing::Values(BadLine{"x Jump down\n", 1, "bad frame \"x\""},
                      BadLine{"# first\n0 Jump down\n", 2, "bad frame \"0\""},
                      BadLine{"-3 Jump down\n", 1, "bad frame"},
                      BadLine{"1.5 Jump down\n", 1, "bad frame"},
                      BadLine{"99999999999 Jump down\n", 1, "bad frame"},
                      // Past the longest run; a same-frame pair there once overflowed.
                      BadLine{"100000001 Jump down\n", 1, "from 1 to 100000000"},
                      BadLine{"2147483647 Jump down\n2147483647 Jump up\n", 1, "bad frame"},
                      BadLine{"1 Jump down\n\n5 Jump up\n3 Jump down\n", 4,
                              "frames never go backwards"},
                      BadLine{"1 Jmup down\n", 1, "unknown input name \"Jmup\""},
                      BadLine{"1 jump down\n", 1, "unknown input name"},
                      BadLine{"1 Horizontal 2\n", 1, "bad value \"2\" for axis \"Horizontal\""},
                      BadLine{"1 Horizontal -1.01\n", 1, "bad value"},
                      BadLine{"1 Horizontal nan\n", 1, "bad value"},
                      BadLine{"1 Horizontal 0.5x\n", 1, "bad value"},
                      BadLine{"1 Horizontal pressed\n", 1, "bad value"},
                      BadLine{"1 Jump 1\n", 1, "\"Jump\" is a button"},
                      BadLine{"1 Jump\n", 1, "expected FRAME NAME VALUE, found 2 words"},
                      BadLine{"1 Jump down now\n", 1, "found 4 words"},
                      BadLine{"1 Jump down\r\n2 Jump\r\n", 2, "found 2 words"},
                      BadLine{"1 Touch 0.5 down\n", 1, "expected FRAME Touch X Y down|up"},
                      BadLine{"1 Touch 1.5 0.5 down\n", 1, "bad touch position \"1.5\""},
                      BadLine{"1 Touch 0.5 -0.1 down\n", 1, "bad touch position"},
                      BadLine{"1 Touch 0.5 0.5 tap\n", 1, "expected down or up"}));

TEST(Timeline, UnreadableFileIsNamed) {
  // A new directory of its own, so the file is sure to be missing.
  test::TempDir dir;
  try {
    engine::Timeline::load(dir / "missing.timeline");
    FAIL();
  } catch (const engine::DataError& e) {
    EXPECT_THAT(e.what(), HasSubstr("missing.timeline"));
  }
}

// Sends events through the writer and back through the parser, so the two have to agree on the
// format. The writer ends its own lines: nothing is put between the three calls.
TEST(Timeline, WrittenEventsReadBackTheSame) {
  std::ostringstream out;
  // -0.3 has no exact binary form, so the text must carry enough digits to give back the same
  // float.
  engine::write_timeline_event(out, 3, "Horizontal", engine::TimelineEvent::Kind::Axis, -0.3f);
  engine::write_timeline_event(out, 7, "Jump", engine::TimelineEvent::Kind::Down);
  engine::write_timeline_event(out, 9, "Jump", engine::TimelineEvent::Kind::Up);
  engine::Timeline t = engine::Timeline::parse(out.str(), "recorded");
  ASSERT_EQ(t.events().size(), 3u);
  EXPECT_EQ(t.events()[0].value, -0.3f);  // exactly: recordings replay bit for bit
  EXPECT_EQ(t.events()[1].kind, engine::TimelineEvent::Kind::Down);
  EXPECT_EQ(t.events()[2].frame, 9);
}

}  // namespace
