// The text cache keeps few fonts open: label sizes follow the screen's, so a window resized
// through many sizes must not open a font at each and keep it. Text still draws at every size,
// a font missing at run time stands in with the system's (closed once), and nothing leaks.
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "support/temp_dir.h"

namespace {

TEST(TextCache, KeepsFewFontsOpenAsSizesChange) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  test::TempDir fonts;
  {
    engine::TextCache cache(renderer, fonts.path());
    const bool echo = engine::set_log_to_stderr(false);
    engine::clear_log_lines();
    // A window dragged from small to large: a label at every size from 8 to 80 pixels, one size
    // a frame, and now and then a label whose font file is gone.
    for (int size = 8; size <= 80; ++size) {
      EXPECT_NE(cache.get(engine::Handle{1, 1}, "Score 120", "", engine::TextAlign::Left, size, 0),
                nullptr)
          << size;
      if (size % 10 == 0) {
        EXPECT_NE(cache.get(engine::Handle{2, 1}, "Gone", "gone", engine::TextAlign::Left, size, 0),
                  nullptr);
      }
      cache.end_frame();
      EXPECT_LE(cache.open_fonts(), engine::TextCache::kMaxOpenFonts) << size;
    }
    // A size met before opens its font again.
    EXPECT_NE(cache.get(engine::Handle{1, 1}, "Score 130", "", engine::TextAlign::Left, 8, 0),
              nullptr);
    engine::set_log_to_stderr(echo);
    int missing = 0;
    for (const std::string& line : engine::log_lines())
      missing += line.find("font \"gone\"") != std::string::npos;
    EXPECT_EQ(missing, 1);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
