// The on-screen controls' pictures are drawn once by tools/touch_art into assets/; the files
// there must be what the code draws now.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/sprite_art.h"
#include "engine/ui/touch_art.h"

namespace {

TEST(TouchArt, TheCommittedPicturesAreWhatTheCodeDraws) {
  for (const auto& [name, drawn] : engine::make_touch_art()) {
    SCOPED_TRACE(name);
    const std::filesystem::path file =
        std::filesystem::path(ORBIT_ASSETS_DIR) / "sprites" / (name + ".png");
    ASSERT_TRUE(std::filesystem::exists(file))
        << file << " is missing: run make_touch_art (tools/touch_art) on assets/sprites";
    const engine::Art saved = engine::load_art_file(file);
    EXPECT_EQ(saved.width, drawn.width);
    EXPECT_EQ(saved.height, drawn.height);
    EXPECT_TRUE(saved.rgba == drawn.rgba) << file << " is out of date: run make_touch_art";
  }
}

}  // namespace
