// A data file of any kind that is not a regular file (a named pipe, a folder, a device) stops
// the game at once with one line naming it; a named pipe never holds the game. Each case puts
// one such thing in place of one file of a copy of the game's data and runs the first level
// headless, with a time limit.

#include <sys/stat.h>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

enum class Put { kPipe, kFolder, kDevice };

struct SpecialFile {
  const char* kind;
  const char* file;  // under the data folder, or "@name" for a file given on the command line
  Put put;
  const char* says;
};

class SpecialFiles : public ::testing::TestWithParam<SpecialFile> {
 protected:
  static void SetUpTestSuite() {
    data_ = new test::TempDir;
    fs::copy(ORBIT_ASSETS_DIR, data_->path(), fs::copy_options::recursive);
    // A label in a font of the data folder's own (the game's labels use the system font).
    data_->write("scenes/label.json", R"({"objects": [{"name": "l", "components": [
        {"class": "Label", "text": "hi", "font": "mine"}]}]})");
    fs::create_directories(data_->path() / "fonts");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                  data_->path() / "fonts/mine.ttf");
    std::string list = test::TempDir::read(data_->path() / "scenes/scene_list.json");
    list.insert(list.rfind(']'), ", \"label\"");
    data_->write("scenes/scene_list.json", list);
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }

  static test::TempDir* data_;
};

test::TempDir* SpecialFiles::data_ = nullptr;

std::string quote(const std::string& s) {
  return "'" + s + "'";
}

TEST_P(SpecialFiles, StopTheGameWithOneLine) {
  const SpecialFile& c = GetParam();
  const std::string name = c.file;
  const bool given = name[0] == '@';
  const fs::path target = given ? data_->path() / name.substr(1) : data_->path() / name;
  const fs::path aside = target.string() + ".aside";
  if (!given) fs::rename(target, aside);
  switch (c.put) {
    case Put::kPipe:
      ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
      break;
    case Put::kFolder:
      fs::create_directory(target);
      break;
    case Put::kDevice:
      fs::create_symlink("/dev/zero", target);
      break;
  }

  std::string args = "--datadir " + quote(data_->path().string()) + " --headless --frames 2";
  args +=
      name == "scenes/label.json" || name == "fonts/mine.ttf" ? " --scene label" : " --scene main";
  if (name == "@run.timeline") args += " --input " + quote(target.string());
  if (name == "@progress.store") args += " --store " + quote(target.string());
  const fs::path err = data_->path() / "err.txt";
  // A game held by a pipe is ended by the time limit, and fails.
  const std::string command =
      "timeout 20 " + quote(ORBIT_BINARY) + " " + args + " >/dev/null 2>" + quote(err.string());
  const int status = std::system(command.c_str());

  fs::remove(target);
  if (!given) fs::rename(aside, target);
  const std::string said = test::TempDir::read(err);
  ASSERT_TRUE(WIFEXITED(status)) << c.kind;
  EXPECT_EQ(WEXITSTATUS(status), 1) << c.kind << ": " << said;
  EXPECT_THAT(said, StartsWith("orbit-hop: ")) << c.kind;
  EXPECT_THAT(said, HasSubstr(target.filename().string())) << c.kind;
  EXPECT_THAT(said, HasSubstr(c.says)) << c.kind;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.kind << ": " << said;
}

constexpr const char* kPipe = "a named pipe, not a regular file";

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFiles,
    ::testing::Values(SpecialFile{"scene list", "scenes/scene_list.json", Put::kPipe, kPipe},
                      SpecialFile{"scene", "scenes/main.json", Put::kPipe, kPipe},
                      SpecialFile{"template", "templates/Level.json", Put::kPipe, kPipe},
                      SpecialFile{"map", "maps/main.tmj", Put::kPipe, kPipe},
                      SpecialFile{"tileset", "tiles/forest.tsj", Put::kPipe, kPipe},
                      SpecialFile{"tileset's sheet", "sprites/tiles/forest.png", Put::kPipe, kPipe},
                      SpecialFile{"sprite text", "sprites/coin.txt", Put::kPipe, kPipe},
                      SpecialFile{"animator controller", "anim/player.json", Put::kPipe, kPipe},
                      SpecialFile{"clip", "anim/clips/flashenemy.json", Put::kPipe, kPipe},
                      SpecialFile{"sound", "sounds/HitEnemy.wav", Put::kPipe, kPipe},
                      SpecialFile{"font", "fonts/mine.ttf", Put::kPipe, kPipe},
                      SpecialFile{"input settings", "settings/input.json", Put::kPipe, kPipe},
                      SpecialFile{"physics settings", "settings/physics.json", Put::kPipe, kPipe},
                      SpecialFile{"ads settings", "settings/ads.json", Put::kPipe, kPipe},
                      SpecialFile{"input timeline", "@run.timeline", Put::kPipe, kPipe},
                      SpecialFile{"progress store", "@progress.store", Put::kPipe,
                                  "not a regular file"},
                      SpecialFile{"a folder for a scene", "scenes/label.json", Put::kFolder,
                                  "a folder, not a regular file"},
                      SpecialFile{"a device for a template", "templates/Level.json", Put::kDevice,
                                  "a device, not a regular file"},
                      SpecialFile{"a device for a timeline", "@run.timeline", Put::kDevice,
                                  "a device, not a regular file"}));

}  // namespace
