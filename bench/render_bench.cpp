// Drawing cost: N sprites drawn headless through the engine (a world of sprite objects, the
// main camera, sorting and the painter, onto the software renderer) against raw SDL calls that
// draw the same sprites with the same texture at the same places. The engine should stay
// within 1.2x of the raw calls.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/on_screen_controls.h"

namespace {

constexpr int kW = 960, kH = 540;
constexpr float kHalfHeight = 5, kHalfWidth = kHalfHeight * 16 / 9.0f;
constexpr float kSpriteSize = 0.6f;  // world units: about 32 pixels across
const char* const kArt = "demo/ground";

struct Placed {
  float x, y;
};

// The same scattered positions for both sides, from a fixed seed.
std::vector<Placed> positions(int n) {
  std::vector<Placed> out;
  uint32_t s = 12345;
  auto next = [&s] {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / float(1 << 24);
  };
  for (int i = 0; i < n; ++i)
    out.push_back(
        {(next() * 2 - 1) * (kHalfWidth - 0.5f), (next() * 2 - 1) * (kHalfHeight - 0.5f)});
  return out;
}

void engine_sprites(benchmark::State& state) {
  int n = int(state.range(0));
  engine::set_log_to_stderr(false);
  engine::process().reset();
  engine::register_engine_classes(engine::registry());
  engine::World world(ORBIT_ASSETS_DIR);
  engine::install_systems(world, engine::WorldSetup{});
  world.load_scene_text(R"({"objects": [{"name": "cam", "components": [{"class": "Camera",
                          "background": [0.1, 0.1, 0.2]}]}]})");
  engine::on_screen_controls(world)->touch().set_settings({false});  // sprites only
  for (const Placed& p : positions(n)) {
    engine::Object* o = world.create_object("sprite");
    o->set_position({p.x, p.y, 0});
    auto* s = o->add<engine::SpriteRenderer>();
    s->set_sprite(kArt);
    s->set_size({kSpriteSize, kSpriteSize});
  }
  world.step(1.0f / 60);
  engine::OffscreenCanvas canvas(world, kW, kH);
  for (auto _ : state) canvas.draw();
  state.SetItemsProcessed(state.iterations() * n);
}

void raw_sdl_sprites(benchmark::State& state) {
  int n = int(state.range(0));
  engine::Art art =
      engine::load_art_file(std::string(ORBIT_ASSETS_DIR) + "/sprites/" + kArt + ".txt");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* tex =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, art.width, art.height);
  SDL_UpdateTexture(tex, nullptr, art.rgba.data(), art.width * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  float k = kH / (2 * kHalfHeight);  // pixels per world unit
  std::vector<SDL_FRect> rects;
  for (const Placed& p : positions(n))
    rects.push_back({(p.x - kSpriteSize / 2 + kHalfWidth) * k,
                     (kHalfHeight - p.y - kSpriteSize / 2) * k, kSpriteSize * k, kSpriteSize * k});
  SDL_Rect src{0, 0, art.width, art.height};
  for (auto _ : state) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 26, 26, 51, 255);
    SDL_FRect all{0, 0, float(kW), float(kH)};
    SDL_RenderFillRectF(r, &all);
    for (const SDL_FRect& d : rects) {
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
      SDL_RenderCopyF(r, tex, &src, &d);
    }
    SDL_RenderFlush(r);
  }
  state.SetItemsProcessed(state.iterations() * n);
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(engine_sprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(raw_sdl_sprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
