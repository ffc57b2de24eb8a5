/*
 * Reads input scripts into a list of events ordered by the frame they take effect, and writes
 * single events back in the same syntax. parse checks the text line by line and throws a DataError
 * at the first bad one, moving a down or up to a later frame when its name already has one there.
 * apply then walks the sorted list with a cursor that just moves forward, so a Timeline plays
 * once, with frames given in increasing order. The two write functions stand apart from the class
 * and keep no state.
 */
#include "engine/input/timeline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/number_text.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// The words are views into the line, valid while the text behind it lives. A carriage return
// counts as a blank, so files with CRLF line ends read the same.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be digits: "12a" fails because the number ends early, and a number too large
// for an int fails through the error code. The leading digit test refuses a sign.
bool parse_frame(std::string_view word, int& frame) {
  if (word.empty() || word.front() < '0' || word.front() > '9') return false;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), frame);
  return ec == std::errc() && end == word.data() + word.size() && frame >= 1 &&
         frame <= kMaxTimelineFrame;
}

// A leading plus is dropped before the number is read, so "+0.5" gives 0.5, while "+" alone is
// refused as empty.
bool parse_axis_value(std::string_view word, float& value) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  if (word.empty()) return false;
  return parse_number(word, value) && std::isfinite(value) && value >= -1.0f && value <= 1.0f;
}

bool parse_fraction(std::string_view word, float& value) {
  if (word.empty()) return false;
  return parse_number(word, value) && std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}

std::string known_names() {
  std::string s;
  for (const auto* list : {&Input::axis_names(), &Input::button_names()})
    for (const std::string& n : *list) s += (s.empty() ? "" : ", ") + n;
  return s;
}

std::string in_quotes(std::string_view s) {
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string(s).
  std::string q;
  q.reserve(s.size() + 2);
  q += '"';
  q += s;
  q += '"';
  return q;
}

void write_number(std::ostream& out, float value) {
  out << shortest_text(value);
}

}  // namespace

Timeline Timeline::parse(std::string_view text, const std::string& file) {
  Timeline t;
  int line_no = 0;
  // Frames start at 1, so the first event cannot fail the order check below.
  int last_frame = 1;
  // Frame at which the last down/up of each name reaches the input.
  std::map<std::string, int, std::less<>> last_edge;
  size_t pos = 0;
  // With <= rather than <, a last line without a newline ends cleanly: its end becomes
  // text.size(), and pos then steps one past it.
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view line = text.substr(pos, eol - pos);
    pos = eol + 1;
    ++line_no;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words = split_words(line);
    if (words.empty()) continue;

    const std::string where = "line " + std::to_string(line_no);
    auto fail = [&](const std::string& what) { throw DataError(file, where, what); };
    // Decided before the words are counted, since a touch line has five words and other lines have
    // three.
    const bool touch = words.size() >= 2 && words[1] == "Touch";
    if (touch && words.size() != 5)
      fail("expected FRAME Touch X Y down|up, found " + std::to_string(words.size()) + " words");
    if (!touch && words.size() != 3)
      fail("expected FRAME NAME VALUE, found " + std::to_string(words.size()) + " word" +
           (words.size() == 1 ? "" : "s"));

    TimelineEvent e;
    e.line = line_no;
    if (!parse_frame(words[0], e.frame))
      fail("bad frame " + in_quotes(words[0]) + " (expected a whole number from 1 to " +
           std::to_string(kMaxTimelineFrame) + ")");
    // Compares the frames as written, not the moved ones: after `5 Jump down` and `5 Jump up`,
    // which releases on 6, another line for frame 5 is still accepted.
    if (e.frame < last_frame)
      fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(last_frame) +
           " (frames never go backwards)");
    last_frame = e.frame;

    if (touch) {
      e.name = "Touch";
      if (!parse_fraction(words[2], e.x) || !parse_fraction(words[3], e.y))
        fail("bad touch position " + in_quotes(words[2]) + " " + in_quotes(words[3]) +
             " (expected two numbers from 0 to 1)");
      if (words[4] != "down" && words[4] != "up")
        fail("expected down or up after the touch position, found " + in_quotes(words[4]));
      e.kind = words[4] == "down" ? TimelineEvent::Kind::TouchDown : TimelineEvent::Kind::TouchUp;
      // Touches share the one name "Touch", so a down and an up both written on frame 5 apply on 5
      // and 6, wherever on the screen they are.
      auto it = last_edge.find(e.name);
      e.apply_frame = it == last_edge.end() ? e.frame : std::max(e.frame, it->second + 1);
      last_edge[e.name] = e.apply_frame;
      t.events_.push_back(std::move(e));
      continue;
    }

    if (!Input::known(words[1]))
      fail("unknown input name " + in_quotes(words[1]) + " (known: " + known_names() + ")");
    e.name = std::string(words[1]);

    if (words[2] == "down" || words[2] == "up") {
      e.kind = words[2] == "down" ? TimelineEvent::Kind::Down : TimelineEvent::Kind::Up;
      auto it = last_edge.find(e.name);
      // Each down or up lands at least one frame after the previous one of its name. Three Jump
      // lines on frame 5 apply on 5, 6 and 7, and a fourth written for frame 6 moves to 8.
      e.apply_frame = it == last_edge.end() ? e.frame : std::max(e.frame, it->second + 1);
      last_edge[e.name] = e.apply_frame;
    } else {
      if (!Input::is_axis(e.name))
        fail(in_quotes(e.name) + " is a button: expected down or up, found " + in_quotes(words[2]));
      if (!parse_axis_value(words[2], e.value))
        fail("bad value " + in_quotes(words[2]) + " for axis " + in_quotes(e.name) +
             " (expected a number from -1 to 1, or down or up)");
      // Numbers are neither moved nor noted in last_edge, so they do not push back a later down or
      // up of the same axis.
      e.apply_frame = e.frame;
    }
    // File order may differ from apply order here: an up moved from frame 5 to 6 can stand before
    // an axis value for frame 5. The sort below puts that right.
    t.events_.push_back(std::move(e));
  }
  // Deferred events keep their order among events of the same name.
  std::stable_sort(
      t.events_.begin(), t.events_.end(),
      [](const TimelineEvent& a, const TimelineEvent& b) { return a.apply_frame < b.apply_frame; });
  return t;
}

Timeline Timeline::load(const std::filesystem::path& file) {
  // Anything but a whole regular file is an error: a folder, a device or a file that fails
  // half way would otherwise replay as no input at all.
  return parse(read_data_file(file, "the input timeline"), file.string());
}

void Timeline::apply(int frame, Input& input,
                     const std::function<void(const TimelineEvent&)>& on_touch) {
  // Using <= also delivers events of frames that were skipped, in order, instead of leaving the
  // cursor stuck on them.
  while (next_ < events_.size() && events_[next_].apply_frame <= frame) {
    const TimelineEvent& e = events_[next_++];
    if (e.kind == TimelineEvent::Kind::TouchDown || e.kind == TimelineEvent::Kind::TouchUp) {
      // Without a callback the touch is still consumed, since the cursor has already moved on.
      if (on_touch) on_touch(e);
    } else if (e.kind == TimelineEvent::Kind::Axis)
      input.set_axis(InputSource::Timeline, e.name, e.value);
    else
      input.set_button(InputSource::Timeline, e.name, e.kind == TimelineEvent::Kind::Down);
  }
}

// The value is used for axis events and ignored for down and up. It is not clamped, and parse
// refuses an axis value outside -1 to 1, so the caller must keep to that range.
void write_timeline_event(std::ostream& out, int frame, std::string_view name,
                          TimelineEvent::Kind kind, float value) {
  out << frame << ' ' << name << ' ';
  if (kind == TimelineEvent::Kind::Down) {
    out << "down";
  } else if (kind == TimelineEvent::Kind::Up) {
    out << "up";
  } else {
    write_number(out, value);
  }
  out << '\n';
}

// Positions are written as given; the caller must keep both within 0 to 1 for parse to read the
// line back.
void write_timeline_touch(std::ostream& out, int frame, float x, float y, bool down) {
  out << frame << " Touch ";
  write_number(out, x);
  out << ' ';
  write_number(out, y);
  out << (down ? " down\n" : " up\n");
}

}  // namespace engine
