/*
 * Turns the program's arguments into a CommandLine, or throws UsageError with a message that names
 * the flag and what was found. A first scan answers help and version before anything else is
 * judged. The main loop then stores each flag's value, checking its form and range on the spot.
 * Rules between flags wait until all are read, so the order of the arguments does not matter to
 * them.
 */
#include "engine/app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/base/number_text.h"
#include "engine/input/timeline.h"

namespace engine {
namespace {

// Written by hand, not built from the parser: a new flag, range or default has to be entered here
// as well as in the code.
const char kUsage[] =
    R"(Usage: orbit-hop [OPTION]...
A 2D platformer: play in a window, or run a scene headless for tests and replays.

  --help                    show this text and exit
  --version                 show the version and exit
  --list-classes            print every script class with its fields as JSON and exit
  --write-tiled-project DIR write the Tiled project (orbit-hop.tiled-project and its object
                            types) for the data folder's templates into DIR and exit
  --datadir DIR             the game's assets folder (default: $ORBIT_HOP_DATA_DIR, then
                            ../share/orbit-hop beside the program, then the source tree's
                            assets/)
  --userdir DIR             keep progress in DIR/progress.store
  --store FILE              keep progress in FILE (default: $XDG_DATA_HOME/orbit-hop/
                            progress.store, or ~/.local/share/orbit-hop/progress.store)
  --reset-store             move the progress store and its backup aside, then start afresh
  --log FILE                also write the log to FILE
  --seed N                  seed the random numbers (default 0)
  --set KEY=VALUE           write a 32-bit integer into the store before the scene loads
                            (repeatable)
  --scene NAME              start in this scene of the scene list (default: the first)
  --touchscreen             the screen takes touches: the on-screen controls show from the
                            start unless the player chose otherwise (a window also asks the
                            system; a browser page can pass this when it sees a touch screen)

Window:
  --fullscreen, --window    start full screen, or in a window (default)
  --geometry WxH            window size in pixels (default 1280x720)
  --renderer NAME           draw with this SDL render driver (software, opengl, opengles2, ...)
                            or auto (default: the "renderer" of settings/display.json)
  --disable-sound           no sound effects
  --disable-music           no music
  --record FILE             save the session's input as a timeline for --input

Headless (no window, silent audio, fixed frame rate; same arguments, same result):
  --headless                run without a window; needs --scene
  --frames N                run N frames (default 600)
  --fps F                   frames per second; real time advances 1/F a frame (default 60)
  --input FILE              input timeline, one event a line: FRAME NAME VALUE, where VALUE
                            is a number from -1 to 1 for an axis or down / up for a button;
                            frames count from 1; # starts a comment; a down and an
                            up of one button on one frame still press it (the up
                            comes a frame later)
  --dump FILE               write the final state as JSON: frame, scene, counters, store,
                            log, sounds, objects
  --audio-out FILE          write what the mixer plays (music and effects at their volumes)
                            as a 16-bit stereo WAV file at 44100 Hz
  --screenshot FILE --at FRAME
                            draw frame FRAME into a PNG file
  --whole-level             the screenshot shows the whole level, 8 pixels a unit,
                            without the interface

A headless run keeps its progress store in memory unless --store or --userdir is given, so it
never touches the player's own progress.

Exit status: 0 after a completed run, 1 on a data, store or file error, 2 on a bad command line.
)";

// Accepts a number only if the whole text is used and it lies from lo to hi, both included: "12"
// passes, "12x" and "" do not. from_chars refuses a leading plus, so that is removed first. A
// number too large for 64 bits comes back as an error in ec. Use out only after true, as an
// out-of-range number is stored there too.
bool parse_int(std::string_view s, int64_t lo, int64_t hi, int64_t& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= lo && out <= hi;
}

// parse_int for flags that keep an int. lo and hi must themselves fit an int, or the cast at the
// end would change the value.
int to_int(std::string_view flag, std::string_view s, int64_t lo, int64_t hi) {
  int64_t v = 0;
  if (!parse_int(s, lo, hi, v))
    throw UsageError(std::string(flag) + ": expected a whole number from " + std::to_string(lo) +
                     " to " + std::to_string(hi) + ", found \"" + std::string(s) + "\"");
  return static_cast<int>(v);
}

// Splits at the last equals sign, so a key may contain one: "a=b=3" gives the key "a=b" and the
// value 3. An empty key is refused here, an empty value by parse_int.
std::pair<std::string, int32_t> parse_set(std::string_view s) {
  size_t eq = s.rfind('=');
  if (eq == std::string_view::npos || eq == 0)
    throw UsageError("--set: expected KEY=VALUE, found \"" + std::string(s) + "\"");
  std::string_view value = s.substr(eq + 1);
  int64_t v = 0;
  if (!parse_int(value, INT32_MIN, INT32_MAX, v))
    throw UsageError("--set " + std::string(s.substr(0, eq)) +
                     ": the value must be a 32-bit integer (-2147483648 to 2147483647), found \"" +
                     std::string(value) + "\"");
  return {std::string(s.substr(0, eq)), static_cast<int32_t>(v)};
}

// Reads unsigned 64-bit numbers directly, because parse_int stops at the signed limit, about half
// this range. A sign is not accepted, so "-1" is an error and does not wrap round to a huge seed.
uint64_t parse_seed(std::string_view s) {
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    throw UsageError("--seed: expected a whole number from 0 to 18446744073709551615, found \"" +
                     std::string(s) + "\"");
  return v;
}

// The finite test is needed for NaN, which would pass both comparisons. The limits 1 and 1000 are
// themselves allowed, and so are fractions such as 59.94.
double parse_fps(std::string_view s) {
  double v = 0;
  if (!parse_number(s, v) || !std::isfinite(v) || v < 1 || v > 1000)
    throw UsageError("--fps: expected a number from 1 to 1000, found \"" + std::string(s) + "\"");
  return v;
}

// Splits at the first small x and needs a whole number on each side, so "1280x720x2" fails on
// "720x2". Both sides are parsed before o is touched.
void parse_geometry(std::string_view s, RunOptions& o) {
  size_t x = s.find('x');
  int64_t w = 0, h = 0;
  if (x == std::string_view::npos || !parse_int(s.substr(0, x), 1, 16384, w) ||
      !parse_int(s.substr(x + 1), 1, 16384, h))
    throw UsageError("--geometry: expected WIDTHxHEIGHT in pixels, e.g. 1280x720, found \"" +
                     std::string(s) + "\"");
  o.width = static_cast<int>(w);
  o.height = static_cast<int>(h);
}

// Flags that only a headless run uses, with whether each was given.
struct HeadlessOnly {
  // Kept apart from the values, because "--frames 600" stores the same number as the default and
  // could not be told from no flag at all.
  bool frames = false, fps = false, input = false, dump = false, screenshot = false, at = false,
       whole_level = false, audio_out = false;
};

// Refuses flags that contradict each other or would have no effect. It must run after the whole
// command line is read, since a flag may come before the one it depends on.
void check_combination(const RunOptions& o, const HeadlessOnly& given) {
  if (o.headless) {
    if (o.scene.empty()) throw UsageError("--headless needs --scene NAME");
    if (!o.record.empty()) throw UsageError("--record works only in a window, not with --headless");
    // Without a named file a headless run keeps its store in memory, so there would be nothing to
    // move aside.
    if (o.reset_store && o.store_file.empty() && o.user_dir.empty())
      throw UsageError("--reset-store in a headless run needs --store FILE or --userdir DIR");
    // True when exactly one of the two was given.
    if (given.screenshot != given.at)
      throw UsageError("--screenshot FILE and --at FRAME go together");
    if (given.whole_level && !given.screenshot)
      throw UsageError("--whole-level needs --screenshot FILE --at FRAME");
    // Compares with the frame count in force, given or default: with 600 frames, --at 600 passes
    // and --at 601 is refused.
    if (given.at && o.screenshot_frame > o.frames)
      throw UsageError("--at " + std::to_string(o.screenshot_frame) + " is after the last frame (" +
                       std::to_string(o.frames) + ")");
    return;
  }
  const std::pair<bool, const char*> headless_only[] = {{given.frames, "--frames"},
                                                        {given.fps, "--fps"},
                                                        {given.input, "--input"},
                                                        {given.dump, "--dump"},
                                                        {given.audio_out, "--audio-out"},
                                                        {given.screenshot, "--screenshot"},
                                                        {given.at, "--at"},
                                                        {given.whole_level, "--whole-level"}};
  // Stops at the first flag in the table's order, whatever order they were typed in.
  for (const auto& [on, flag] : headless_only)
    if (on) throw UsageError(std::string(flag) + " works only with --headless");
}

}  // namespace

const char* usage_text() {
  return kUsage;
}

// Later flags overwrite earlier ones, so of --fullscreen and --window the last counts; --set is
// the exception and collects its values in the order given.
CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine cl;
  // Looks at every argument, values included, so --help wins even beside an unknown option or a
  // missing value. --version has to wait for the end of the scan, because a later --help overrides
  // it.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      cl.action = CommandLine::Action::Help;
      return cl;
    }
    if (a == "--version") cl.action = CommandLine::Action::Version;
  }
  if (cl.action == CommandLine::Action::Version) return cl;

  RunOptions& o = cl.options;
  HeadlessOnly given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::string inline_value;
    bool has_inline = false;
    if (flag.rfind("--", 0) == 0) {
      // Splits at the first equals sign, so "--set=lives=3" becomes the flag "--set" with the
      // value "lives=3", which parse_set splits again.
      if (size_t eq = flag.find('='); eq != std::string::npos) {
        inline_value = flag.substr(eq + 1);
        flag = flag.substr(0, eq);
        has_inline = true;
      }
    } else {
      // Options here need two dashes; the short -h is known only to the scan above.
      throw UsageError("unexpected argument \"" + flag + "\"");
    }
    // Gives the flag's value, from after the equals sign if there was one, else from the next
    // argument. Clearing has_inline marks the inline value as used, and ++i keeps the outer loop
    // from reading the next argument as a flag. Call it once per flag, as a second call would take
    // another argument.
    auto value = [&]() -> std::string {
      if (has_inline) {
        has_inline = false;
        return inline_value;
      }
      if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
      return args[++i];
    };
    auto path = [&]() -> std::filesystem::path {
      std::string v = value();
      // Catches forms such as "--dump=", which would otherwise look like a flag that was never
      // given.
      if (v.empty()) throw UsageError(flag + " needs a non-empty path");
      return v;
    };

    if (flag == "--list-classes") {
      cl.action = CommandLine::Action::ListClasses;
    } else if (flag == "--write-tiled-project") {
      cl.action = CommandLine::Action::WriteTiledProject;
      cl.tiled_dir = path();
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--scene") {
      o.scene = value();
      if (o.scene.empty()) throw UsageError("--scene needs a scene name");
    } else if (flag == "--frames") {
      // A run of 0 frames is allowed, while --at starts from 1 because frames are counted from 1.
      o.frames = to_int(flag, value(), 0, kMaxTimelineFrame);
      given.frames = true;
    } else if (flag == "--fps") {
      o.fps = parse_fps(value());
      given.fps = true;
    } else if (flag == "--input") {
      o.input = path();
      given.input = true;
    } else if (flag == "--dump") {
      o.dump = path();
      given.dump = true;
    } else if (flag == "--audio-out") {
      o.audio_out = path();
      given.audio_out = true;
    } else if (flag == "--screenshot") {
      o.screenshot = path();
      given.screenshot = true;
    } else if (flag == "--whole-level") {
      o.whole_level = true;
      given.whole_level = true;
    } else if (flag == "--at") {
      o.screenshot_frame = to_int(flag, value(), 1, kMaxTimelineFrame);
      given.at = true;
    } else if (flag == "--record") {
      o.record = path();
    } else if (flag == "--log") {
      o.log_file = path();
    } else if (flag == "--datadir") {
      o.data_dir = path();
    } else if (flag == "--userdir") {
      o.user_dir = path();
    } else if (flag == "--store") {
      o.store_file = path();
    } else if (flag == "--reset-store") {
      o.reset_store = true;
    } else if (flag == "--set") {
      o.store_sets.push_back(parse_set(value()));
    } else if (flag == "--seed") {
      o.seed = parse_seed(value());
    } else if (flag == "--fullscreen") {
      o.fullscreen = true;
    } else if (flag == "--window") {
      o.fullscreen = false;
    } else if (flag == "--geometry") {
      parse_geometry(value(), o);
    } else if (flag == "--renderer") {
      o.renderer = value();
      if (o.renderer.empty()) throw UsageError("--renderer needs a driver name or auto");
    } else if (flag == "--disable-sound") {
      o.sound = false;
    } else if (flag == "--disable-music") {
      o.music = false;
    } else if (flag == "--touchscreen") {
      o.touchscreen = true;
    } else {
      throw UsageError("unknown option " + flag);
    }
    // Still set when no branch asked for the value, so "--headless=1" is refused.
    if (has_inline) throw UsageError(flag + " takes no value");
  }
  // The other actions do not use the run's options, so "--list-classes --frames 5" is accepted and
  // the frames have no effect.
  if (cl.action == CommandLine::Action::Run) check_combination(o, given);
  return cl;
}

}  // namespace engine
