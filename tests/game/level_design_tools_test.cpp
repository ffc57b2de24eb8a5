// What the game binary writes for tools and level designers: --list-classes prints the
// registry, and the Tiled project under assets/maps/ is the one the game writes now and knows
// every class the maps place.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/app/class_list.h"
#include "engine/map/tiled_project.h"
#include "support/game_world.h"
#include "support/temp_dir.h"

namespace {

using json = nlohmann::json;

// Reads in binary mode, so two files compare byte for byte. A file that cannot be opened gives an
// empty string.
std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The command goes through the shell, so args may hold a redirection such as "> file". Returns the
// exit code, or -1 if the shell did not exit normally.
int run(const std::string& args) {
  const int status = std::system((std::string(ORBIT_BINARY) + " " + args).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelDesignTools, ListClassesPrintsEveryRegisteredClassWithItsFields) {
  test::TempDir dir;
  ASSERT_EQ(run("--list-classes > " + (dir / "classes.json").string()), 0);
  const json printed = json::parse(read_file(dir / "classes.json"));
  test::GameWorld t;  // the same registry, in this process
  EXPECT_EQ(printed, engine::class_list(engine::registry()));

  // A field that takes a component names the registered classes it takes.
  const json* mover = nullptr;
  // mover points into printed, which must stay alive and unchanged while it is used.
  for (const json& c : printed["classes"])
    if (c["name"] == "player_move") mover = &c;
  ASSERT_NE(mover, nullptr);
  for (const json& f : (*mover)["fields"]) {
    if (f["name"] == "dust") {
      EXPECT_EQ(f["accepts"], json::array({"ParticleEffect"}));
    }
  }
}

TEST(LevelDesignTools, TheCommittedTiledProjectIsTheOneTheGameWrites) {
  test::TempDir dir;
  // The tool writes into the temporary directory, so the committed files are only read.
  ASSERT_EQ(run("--datadir " ORBIT_ASSETS_DIR " --write-tiled-project " + dir.path().string()), 0);
  const std::filesystem::path maps = std::filesystem::path(ORBIT_ASSETS_DIR) / "maps";
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full.
  for (const char* file : {engine::kTiledProjectFile, engine::kTiledObjectTypesFile})
    EXPECT_TRUE(read_file(dir / file) == read_file(maps / file))
        << "assets/maps/" << file << " is stale: run bash tools/generate.sh";
}

TEST(LevelDesignTools, EveryClassAMapPlacesIsAnObjectTypeOfTheProject) {
  const std::filesystem::path maps = std::filesystem::path(ORBIT_ASSETS_DIR) / "maps";
  const std::string types = read_file(maps / engine::kTiledObjectTypesFile);
  size_t placed = 0;
  for (const auto& f : std::filesystem::directory_iterator(maps)) {
    if (f.path().extension() != ".tmj") continue;
    SCOPED_TRACE(f.path().filename().string());
    const json map = json::parse(read_file(f.path()));
    // A work list that flattens nested groups: with layers A and G, where G holds B, it grows from
    // A, G to A, G, B, and B is visited last. The pointers stay valid because map is const.
    std::vector<const json*> layers;
    for (const json& l : map["layers"]) layers.push_back(&l);
    // Goes by index and rereads the size, since push_back below may move the vector's storage and
    // would invalidate iterators.
    for (size_t i = 0; i < layers.size(); ++i) {
      if (layers[i]->contains("layers"))
        for (const json& l : (*layers[i])["layers"]) layers.push_back(&l);
      if (!layers[i]->contains("objects")) continue;
      for (const json& o : (*layers[i])["objects"]) {
        const std::string cls = o.value("type", "");
        if (cls.empty()) continue;
        ++placed;
        // The closing quote is part of the search, so a class "Door" is not satisfied by an entry
        // "DoorBig".
        EXPECT_NE(types.find("<objecttype name=\"" + cls + "\""), std::string::npos)
            << "object " << o["id"] << " \"" << o.value("name", "") << "\": " << cls;
      }
    }
  }
  // Without this, maps that place no typed object would pass unchecked.
  EXPECT_GT(placed, 0u);
}

}  // namespace
