// Where the program finds its data: an explicit choice, else the install beside the program,
// else the source tree it was built from.

#include "engine/app/data_dir.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(DataDir, InstalledDataBesideTheProgramComesBeforeTheSourceTree) {
  test::TempDir prefix;
  prefix.write("share/orbit-hop/scenes/scene_list.json", "{}");
  EXPECT_EQ(engine::find_data_dir("", "", prefix / "bin/orbit-hop"), prefix / "share/orbit-hop");
}

TEST(DataDir, WithoutAnInstallTheSourceTreeServes) {
  test::TempDir prefix;
  EXPECT_EQ(engine::find_data_dir("", "", prefix / "bin/orbit-hop"), fs::path(ORBIT_ASSETS_DIR));
}

TEST(DataDir, AChosenFolderWithoutDataIsAnError) {
  test::TempDir prefix;
  prefix.write("share/orbit-hop/scenes/scene_list.json", "{}");
  EXPECT_THROW(engine::find_data_dir(prefix / "nothing", "", prefix / "bin/orbit-hop"),
               engine::DataError);
  EXPECT_THROW(engine::find_data_dir("", prefix / "nothing", prefix / "bin/orbit-hop"),
               engine::DataError);
}

}  // namespace
