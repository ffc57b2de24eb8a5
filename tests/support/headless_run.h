#pragma once
// The real program run headless, as a player's run or a script would run it, and lookups in the
// dump it writes at the end.
//
//   // the run must succeed for the rest to mean anything:
//   const test::HeadlessRun run = test::run_headless(
//       "--scene sandbox --frames 125 --input " ORBIT_TEST_DATA_DIR "/sandbox_run_jump.timeline");
//   ASSERT_TRUE(run.exited_ok) << run.report();
//   nlohmann::json dump = run.dump();
//   // or, where a failed run is one failure among the test's others:
//   const nlohmann::json dump = test::headless_dump("--scene boss_sandbox --frames 300");
//
//   const nlohmann::json* player = test::find_object(dump, "player");
//   EXPECT_EQ(test::plays(dump, "Jump"), 1);
//
// Pass a TempDir of your own to keep a --store file in it across runs. Header-only so that every
// test program can use it without build changes.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "support/temp_dir.h"

namespace test {

struct HeadlessRun {
  std::string command;  // as given to the shell
  std::string errors;   // what the program wrote to stderr
  bool exited_ok = false;
  nlohmann::json dump_json;  // discarded when the run wrote no readable dump

  // The command and what it wrote to stderr, for a failure message.
  std::string report() const { return command + "\n" + errors; }
  // The dump the run wrote at its end; throws std::runtime_error when there is none.
  nlohmann::json dump() const {
    if (dump_json.is_discarded()) throw std::runtime_error("no readable dump from: " + report());
    return dump_json;
  }
};

// Runs `ORBIT_BINARY --headless <args> --dump <dir>/out.json`, stderr into <dir>/err.txt, and
// waits for it. `args` is shell text (the scene, frames, input, store, settings).
inline HeadlessRun run_headless(const TempDir& dir, const std::string& args) {
  HeadlessRun run;
  const auto dump_file = dir / "out.json";
  const auto err_file = dir / "err.txt";
  std::filesystem::remove(dump_file);  // a run before it in the same folder wrote one too
  run.command = std::string(ORBIT_BINARY) + " --headless " + args + " --dump " +
                dump_file.string() + " 2>" + err_file.string();
  const int status = std::system(run.command.c_str());
  run.exited_ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.errors = TempDir::read(err_file);
  run.dump_json = nlohmann::json::parse(TempDir::read(dump_file), nullptr, false);
  return run;
}

// The same in a folder of its own, removed afterwards.
inline HeadlessRun run_headless(const std::string& args) {
  const TempDir dir;
  return run_headless(dir, args);
}

// The dump of a run that is expected to exit with 0 (a failure when it does not); throws
// std::runtime_error when the run wrote no dump.
inline nlohmann::json headless_dump(const TempDir& dir, const std::string& args) {
  const HeadlessRun run = run_headless(dir, args);
  EXPECT_TRUE(run.exited_ok) << run.report();
  return run.dump();
}

inline nlohmann::json headless_dump(const std::string& args) {
  const TempDir dir;
  return headless_dump(dir, args);
}

// --- lookups in a dump; each pointer lives as long as the dump ---

// The first object of that name, or nullptr.
inline const nlohmann::json* find_object(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

// The first script of class `cls` on a dumped object, or nullptr.
inline const nlohmann::json* find_script(const nlohmann::json& object, const std::string& cls) {
  for (const auto& s : object["scripts"])
    if (s["class"] == cls) return &s;
  return nullptr;
}

// The first script of class `cls` on any object named `object`, or nullptr.
inline const nlohmann::json* script(const nlohmann::json& dump, const std::string& object,
                                    const std::string& cls) {
  for (const auto& o : dump["objects"])
    if (o["name"] == object)
      if (const nlohmann::json* s = find_script(o, cls)) return s;
  return nullptr;
}

// How many objects of that name the scene holds.
inline int count_named(const nlohmann::json& dump, const std::string& name) {
  const auto& objects = dump["objects"];
  return static_cast<int>(std::count_if(
      objects.begin(), objects.end(), [&](const nlohmann::json& o) { return o["name"] == name; }));
}

// How many times the clip was played during the run.
inline int plays(const nlohmann::json& dump, const std::string& clip) {
  const auto& sounds = dump["sounds"];
  return static_cast<int>(std::count_if(
      sounds.begin(), sounds.end(), [&](const nlohmann::json& s) { return s["clip"] == clip; }));
}

// How many lines of the run's log are exactly `line`.
inline int logged(const nlohmann::json& dump, const std::string& line) {
  const auto& log = dump["log"];
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

}  // namespace test
