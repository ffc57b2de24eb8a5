#include "engine/app/render_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/base/log.h"

namespace engine {

namespace {

int driver_index(const std::string& name, std::string& known) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
    if (name == info.name) return i;
    known += (known.empty() ? "" : ", ") + std::string(info.name);
  }
  return -1;
}

// The GL implementation behind an OpenGL renderer, lower case ("llvmpipe (llvm 15.0.6, ...)").
std::string gl_implementation() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* s = get ? get(kGlRenderer) : nullptr;
  std::string out = s ? reinterpret_cast<const char*>(s) : "";
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

bool software_gl(SDL_Renderer* renderer) {
  if (renderer_name(renderer).rfind("opengl", 0) != 0) return false;
  const std::string gl = gl_implementation();
  for (const char* word : {"llvmpipe", "softpipe", "software", "swrast", "swiftshader"})
    if (gl.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string renderer_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

SDL_Renderer* make_renderer(SDL_Window* window, const std::string& choice, std::string& error) {
  // Measured idle in a window on Mesa's llvmpipe (no GPU): GL drawn by one rasteriser thread
  // costs a third less processor time than by one thread a core, which spend it keeping each
  // other in step, and less than SDL's software renderer on every scene but the sandbox, where
  // the two are even. The variable means nothing to other GL drivers; one set by the player
  // stands.
  setenv("LP_NUM_THREADS", "1", 0);
  const Uint32 vsync = SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = nullptr;
  if (choice == "auto") {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
    if (!r) error = SDL_GetError();
  } else {
    std::string known;
    const int index = driver_index(choice, known);
    if (index < 0) {
      error = "no render driver \"" + choice + "\" (there are: " + known + ", auto)";
      return nullptr;
    }
    r = SDL_CreateRenderer(window, index, vsync);
    if (!r) error = "the " + choice + " renderer did not start: " + SDL_GetError();
  }
  if (r && software_gl(r)) log_line("the GL here is a software rasteriser");
  return r;
}

}  // namespace engine
