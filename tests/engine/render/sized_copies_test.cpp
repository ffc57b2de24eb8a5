// On the software renderer the painter draws scaled art from copies kept at the drawn size and
// skips their see-through blocks: what lands on the screen must be what a scaled copy by SDL
// gives, wherever the art is placed, partly off the screen too, and however it is tinted.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/image_compare.h"
#include "engine/render/painter.h"
#include "engine/render/presentation_system.h"
#include "engine/render/sized_copies.h"
#include "support/test_world.h"

namespace {

constexpr int kW = 160, kH = 90;

// A 20x20 ring: opaque rim in two colours, see-through middle and corners.
engine::Art ring() {
  engine::Art a;
  a.width = a.height = 20;
  a.rgba.assign(20 * 20 * 4, 0);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const float dx = x - 9.5f, dy = y - 9.5f, d2 = dx * dx + dy * dy;
      if (d2 > 100 || d2 < 36) continue;
      uint8_t* p = a.pixel(x, y);
      p[0] = uint8_t(40 + 10 * x);
      p[1] = uint8_t(200 - 8 * y);
      p[2] = 90;
      p[3] = d2 > 81 ? 128 : 255;  // a soft outer edge
    }
  return a;
}

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Target() {
    SDL_SetRenderDrawColor(renderer, 30, 60, 120, 255);
    SDL_RenderClear(renderer);
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  engine::Art pixels() {
    SDL_RenderFlush(renderer);
    engine::Art a;
    a.width = kW;
    a.height = kH;
    a.rgba.resize(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
      std::memcpy(a.pixel(0, y), static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                  kW * 4);
    return a;
  }
};

TEST(SizedCopies, ScaledArtLandsAsSdlWouldScaleIt) {
  struct Case {
    const char* what;
    engine::ScreenRect at;
    engine::Color tint;
  };
  const Case cases[] = {
      {"inside, enlarged", {10.4f, 12.7f, 61.3f, 47.9f}, {1, 1, 1, 1}},
      {"off the left and top", {-25.5f, -18.2f, 70, 70}, {1, 1, 1, 1}},
      {"off the right and bottom", {120.6f, 60.1f, 80, 44}, {1, 1, 1, 1}},
      {"larger than the screen", {-40, -30, 240, 160}, {1, 1, 1, 1}},
      {"shrunk", {70, 40, 13, 9}, {1, 1, 1, 1}},
      {"tinted and half see-through", {30, 5, 100, 80}, {0.3f, 0.9f, 0.5f, 0.5f}},
  };
  test::TestWorld t;
  engine::Presentation* presentation = engine::presentation(t.world());
  ASSERT_NE(presentation, nullptr);
  const engine::Art art = ring();
  for (const Case& c : cases) {
    Target drawn;
    {
      engine::Painter painter(drawn.renderer, *presentation, t.world().data_dir());
      for (int frame = 0; frame < 2; ++frame)  // made, then drawn from the kept copy
        painter.draw_art(art, c.at, c.tint);
    }
    Target expected;
    SDL_Texture* tex = SDL_CreateTexture(expected.renderer, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, art.width, art.height);
    SDL_UpdateTexture(tex, nullptr, art.rgba.data(), art.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto byte = [](float v) { return Uint8(v * 255 + 0.5f); };
    SDL_SetTextureColorMod(tex, byte(c.tint.r), byte(c.tint.g), byte(c.tint.b));
    SDL_SetTextureAlphaMod(tex, byte(c.tint.a));
    const SDL_FRect dst{c.at.x, c.at.y, c.at.w, c.at.h};
    for (int frame = 0; frame < 2; ++frame) SDL_RenderCopyF(expected.renderer, tex, nullptr, &dst);
    SDL_DestroyTexture(tex);

    // SDL blends a plain copy with arithmetic of its own, a few steps of 255 off its scaled
    // copies' where art is part see-through (its own copies past the screen's edge match ours).
    const engine::ImageDifference d = engine::compare_images(drawn.pixels(), expected.pixels(), 3);
    EXPECT_EQ(d.differing_pixels, 0) << c.what << ": largest difference " << d.max_delta;
  }
}

TEST(SizedCopies, VisiblePartsCoverEveryPixelThatShowsAndNoEmptyBlock) {
  const engine::Art art = ring();
  const auto parts = engine::visible_parts(art.rgba.data(), art.width * 4, 20, 20, 2);
  auto inside = [&](int x, int y) {
    for (const SDL_Rect& r : parts)
      if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
  };
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      if (art.pixel(x, y)[3] == 0) continue;
      EXPECT_TRUE(inside(x, y)) << x << ", " << y;
    }
  EXPECT_FALSE(inside(9, 9)) << "the middle of the ring is see-through";
  EXPECT_FALSE(inside(0, 0)) << "so is its corner";

  std::vector<uint8_t> solid(16 * 12 * 4, 255);
  const auto whole = engine::visible_parts(solid.data(), 16 * 4, 16, 12, 4);
  ASSERT_EQ(whole.size(), 1u) << "runs repeated down the rows grow into one rectangle";
  EXPECT_EQ(whole[0].w, 16);
  EXPECT_EQ(whole[0].h, 12);
  std::vector<uint8_t> clear(16 * 12 * 4, 0);
  EXPECT_TRUE(engine::visible_parts(clear.data(), 16 * 4, 16, 12, 4).empty());
}

}  // namespace
