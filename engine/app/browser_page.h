#pragma once
// What the page around the browser build hears from the game: each frame shown, how long it
// took and, when it changed, the scene on screen; the page keeps them for its own checks and
// figures (see web/index.html). Anywhere but in a browser this does nothing.

#include <string>

namespace engine {

void tell_page_frame(double seconds, const std::string& scene);
// The window loop ended (the player quit): nothing more will be drawn.
void tell_page_stopped();

}  // namespace engine
