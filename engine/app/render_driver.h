#pragma once
// Choosing the SDL renderer a window draws with.

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Makes the window's renderer: choice "auto" takes the accelerated driver (SDL's software one
// when there is none); any other choice names an SDL render driver. Where the GL is a software
// rasteriser (Mesa's llvmpipe on a machine without a GPU) it draws with one thread, which costs
// the least. Returns nullptr with the reason in error (an unknown name lists the drivers).
SDL_Renderer* make_renderer(SDL_Window* window, const std::string& choice, std::string& error);
// The renderer's driver name, for the log.
std::string renderer_name(SDL_Renderer* renderer);

}  // namespace engine
