// The program end to end in this process: exit codes, the one-line errors, the store and the
// dump, on a small data folder of its own.

#include "engine/app/app.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/store/store.h"
#include "engine/store/store_file_format.h"
#include "support/temp_dir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Calls run_app() with an argument list as main would, then judges it by its exit code, its
// standard error and the files it leaves. Each test gets a fresh fixture, and SetUp() writes the
// data folder before the test body starts. run() fills err, and read_dump() parses d.json, so it
// is only of use after a run given --dump with that path. The parameterized tests below reuse the
// same folder and run() for a table of failures.
class RunApp : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three listed scenes, each for a different outcome: "present" loads, "absent" is listed but
    // has no file, and "broken" has a file whose "colour" entry makes loading fail. A scene
    // missing from this list altogether is a separate error, tried with "nowhere".
    dir.write("data/scenes/scene_list.json", R"({"scenes": ["present", "absent", "broken"]})");
    dir.write("data/scenes/present.json",
              R"({"objects": [{"name": "a", "position": [1, 2]},
                              {"name": "b", "active": false}]})");
    dir.write("data/scenes/broken.json", R"({"objects": [{"name": "a", "colour": 1}]})");
  }

  // Runs the program with these arguments after --datadir; keeps stderr in `err`.
  int run(std::vector<std::string> args) {
    // These go in front of the caller's arguments, so a --datadir among those comes second. The
    // "@keys" and "@nothing-here" cases rely on the later one being used.
    args.insert(args.begin(), {"orbit-hop", "--datadir", (dir / "data").string()});
    std::vector<char*> argv;
    // argv points into the strings owned by args, so args must not be resized or edited until
    // run_app returns. data() gives the writable char* that a main-style argument list needs.
    for (std::string& a : args) argv.push_back(a.data());
    engine::GameHooks hooks;
    hooks.dump_counters = [](nlohmann::json& c) { c["score"] = 7; };
    ::testing::internal::CaptureStderr();
    // Standard error is captured around this call alone, and the text replaces err, so err
    // describes the latest run only.
    int code = engine::run_app(static_cast<int>(argv.size()), argv.data(), hooks);
    err = ::testing::internal::GetCapturedStderr();
    return code;
  }

  nlohmann::json read_dump() { return nlohmann::json::parse(test::TempDir::read(dir / "d.json")); }

  test::TempDir dir;
  std::string err;
};

TEST_F(RunApp, HeadlessRunWritesTheDump) {
  ASSERT_EQ(run({"--headless", "--scene", "present", "--frames", "3", "--set", "Lives=2", "--dump",
                 (dir / "d.json").string()}),
            0)
      << err;
  nlohmann::json d = read_dump();
  EXPECT_EQ(d["frame"], 3);
  EXPECT_EQ(d["scene"], "present");
  EXPECT_EQ(d["counters"]["score"], 7);
  // The whole store is compared, so a key other than Lives would fail the test as well.
  EXPECT_EQ(d["store"], nlohmann::json({{"Lives", 2}}));
  ASSERT_EQ(d["objects"].size(), 2u);
  // Inactive objects are dumped too, marked as such, which is why two objects are expected.
  EXPECT_EQ(d["objects"][1]["active"], false);
}

// Without --store or --userdir a headless run keeps its store in memory; --userdir names the
// folder of its store file as it does for play.
TEST_F(RunApp, HeadlessRunKeepsTheStoreInMemoryUnlessToldWhere) {
  ASSERT_EQ(run({"--headless", "--scene", "present", "--frames", "1", "--set", "Lives=2"}), 0)
      << err;
  ASSERT_EQ(run({"--headless", "--scene", "present", "--frames", "1", "--set", "Lives=3",
                 "--userdir", (dir / "user").string()}),
            0)
      << err;
  // The run given --userdir must leave a file named progress.store in that folder, holding its own
  // Lives=3 and no other key.
  EXPECT_EQ(engine::FileStore::open(dir / "user" / "progress.store")->values(),
            (std::map<std::string, int32_t, std::less<>>{{"Lives", 3}}));
}

TEST_F(RunApp, StoreFileKeepsValuesAndResetStartsAfresh) {
  const std::string store = (dir / "p.store").string();
  ASSERT_EQ(run({"--headless", "--scene", "present", "--frames", "1", "--store", store, "--set",
                 "Lives=4"}),
            0)
      << err;
  // The file is opened apart from the program, so this checks what reached the disk and not what
  // the run had in memory.
  EXPECT_EQ(engine::FileStore::open(store)->get("Lives"), 4);

  // No --set this time: the 4 in the dump has to come from the file the first run wrote.
  ASSERT_EQ(run({"--headless", "--scene", "present", "--frames", "1", "--store", store, "--dump",
                 (dir / "d.json").string()}),
            0)
      << err;
  EXPECT_EQ(read_dump()["store"]["Lives"], 4);

  // The same file once more. It was given Lives=4 above, so an empty store in the dump shows that
  // --reset-store dropped it.
  ASSERT_EQ(run({"--headless", "--scene", "present", "--frames", "1", "--store", store,
                 "--reset-store", "--dump", (dir / "d.json").string()}),
            0)
      << err;
  EXPECT_TRUE(read_dump()["store"].empty());
}

struct Failure {
  std::vector<std::string> args;
  // In the table below, 2 is for a command line that cannot be understood, such as --frames with
  // no value, and 1 is for a run that fails on its files or data.
  int code;
  std::string message;  // "@name": a file in the test's folder, as in the arguments
};

// RunApp already derives from testing::Test, so only the parameter interface is added; SetUp() and
// run() are inherited.
class RunAppFailure : public RunApp, public ::testing::WithParamInterface<Failure> {};

TEST_P(RunAppFailure, ExitsWithOneClearLine) {
  const Failure& c = GetParam();
  dir.write("bad.timeline", "1 Jump down\n2 Jump sideways\n");
  // Both the store and its backup are unreadable, so there is nothing to fall back on and the run
  // has to fail.
  dir.write("damaged.store", std::string(64, '\0'));
  dir.write("damaged.store.bak", "garbage\n");
  // Only its backup is left: the store logs that it loaded the backup.
  dir.write("lost.store.bak", engine::encode_store_file({{"Lives", 2}}));
  ::mkfifo((dir / "fifo.store").c_str(), 0644);
  // A second data folder that is complete apart from one misspelt key name, so the error can only
  // be about input.json.
  dir.write("keys/scenes/scene_list.json", R"({"scenes": ["present"]})");
  dir.write("keys/scenes/present.json", R"({"objects": []})");
  dir.write("keys/settings/input.json", R"({"keyboard": {"Jump": ["Spcae"]}})");
  std::vector<std::string> args = c.args;
  // Only a leading "@" counts in an argument. "@no/shot.png" becomes a path inside the test's
  // folder, and "@" alone becomes the folder itself, for the cases that pass a folder where a file
  // belongs.
  for (std::string& a : args)
    if (a.rfind("@", 0) == 0) a = (dir / a.substr(1)).string();
  std::string message = c.message;
  // In a message every "@" is replaced, wherever it stands, because one error can name two paths:
  // the "@bad.timeline/deeper" case names the store file and then the file that blocks it.
  for (size_t at = message.find('@'); at != std::string::npos; at = message.find('@', at + 1))
    message.replace(at, 1, dir.path().string() + "/");
  EXPECT_EQ(run(args), c.code);
  EXPECT_THAT(err, StartsWith("orbit-hop: "));
  EXPECT_THAT(err, HasSubstr(message));
  // Exactly one newline: a second report of the same failure, or a stray log line on standard
  // error, fails the case even when the message is right.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// Several cases lean on Linux special files. /dev/full opens normally but refuses each write with
// "No space left on device", so the error comes from writing, not opening. /proc/self/mem opens,
// but reading from its start gives an input/output error. New files cannot be created in /proc.
// The --record case is the one without --headless, so it depends on the bad path being reported
// before a window session gets going.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunAppFailure,
    ::testing::Values(
        Failure{{"--headless", "--scene", "nowhere"},
                1,
                "no scene named \"nowhere\" in the scene list"},
        Failure{{"--headless", "--scene", "absent"}, 1, "absent.json: cannot read the scene file"},
        Failure{{"--headless", "--scene", "broken"}, 1, "broken.json"},
        Failure{{"--headless", "--scene", "present", "--input", "@bad.timeline"},
                1,
                "bad.timeline: line 2: "},
        Failure{
            {"--headless", "--scene", "present", "--input", "@none.timeline"}, 1, "none.timeline"},
        Failure{
            {"--headless", "--scene", "present", "--store", "@damaged.store"}, 1, "damaged.store"},
        // A hundred million frames: the bad paths must be found before the first.
        Failure{{"--headless", "--scene", "present", "--frames", "100000000", "--dump",
                 "@no/such/folder/d.json"},
                1,
                "cannot write the dump: there is no folder"},
        Failure{{"--headless", "--scene", "present", "--frames", "100000000", "--dump", "@"},
                1,
                "cannot write the dump: it is a folder"},
        Failure{{"--headless", "--scene", "present", "--frames", "100000000", "--screenshot",
                 "@no/shot.png", "--at", "5"},
                1,
                "cannot write the screenshot: there is no folder"},
        Failure{{"--scene", "present", "--userdir", "@user", "--record", "@no/play.timeline"},
                1,
                "cannot write the recorded input: there is no folder"},
        Failure{{"--headless", "--scene", "present", "--input", "@"},
                1,
                "cannot read the input timeline: a folder, not a regular file"},
        Failure{{"--headless", "--scene", "present", "--store", "@fifo.store"},
                1,
                "fifo.store is not a regular file"},
        Failure{{"--headless", "--scene", "present", "--store", "/proc/orbit-hop-test.store",
                 "--set", "Lives=1"},
                1,
                "cannot write Lives into the progress store: "},
        Failure{{"--headless", "--scene", "present", "--log", "@no/such/folder/log"},
                1,
                "cannot open the log file: No such file or directory"},
        // A log that stops taking lines, a timeline that cannot be read to its end, a store
        // whose folder is a file: each fails the run with one line that says so.
        Failure{
            {"--headless", "--scene", "present", "--store", "@lost.store", "--log", "/dev/full"},
            1,
            "/dev/full: cannot write the log: No space left on device"},
        Failure{{"--headless", "--scene", "present", "--input", "/proc/self/mem"},
                1,
                "/proc/self/mem: cannot read the input timeline: Input/output error"},
        Failure{{"--headless", "--scene", "present", "--store", "@bad.timeline/p.store"},
                1,
                "bad.timeline is a file, not a folder"},
        Failure{{"--headless", "--scene", "present", "--userdir", "@bad.timeline/deeper"},
                1,
                "cannot open the progress store " + std::string("@bad.timeline/deeper") +
                    "/progress.store: @bad.timeline is a file, not a folder"},
        Failure{{"--headless", "--scene", "present", "--frames", "3", "--dump", "/dev/full"},
                1,
                "/dev/full: cannot write the dump: No space left on device"},
        Failure{{"--datadir", "@keys", "--headless", "--scene", "present"},
                1,
                "input.json: keyboard.Jump[0]: unknown key name \"Spcae\""},
        Failure{{"--datadir", "@nothing-here", "--headless", "--scene", "present"},
                1,
                "no game data here"},
        Failure{{"--headless", "--scene", "present", "--set", "Lives=1e3"},
                2,
                "must be a 32-bit integer"},
        Failure{{"--headless", "--scene", "present", "--frames"}, 2, "--frames needs a value"}));

TEST_F(RunApp, DamagedStoreIsLeftAsItWas) {
  // Kept in a variable so the bytes read back after the failed run can be compared with the bytes
  // written. The --set gives the run a reason to write, and neither the store nor its backup may
  // change.
  const std::string main = std::string(64, '\0');
  dir.write("damaged.store", main);
  dir.write("damaged.store.bak", "garbage\n");
  EXPECT_EQ(run({"--headless", "--scene", "present", "--store", (dir / "damaged.store").string(),
                 "--set", "Lives=1"}),
            1);
  EXPECT_EQ(test::TempDir::read(dir / "damaged.store"), main);
  EXPECT_EQ(test::TempDir::read(dir / "damaged.store.bak"), "garbage\n");
}

}  // namespace
