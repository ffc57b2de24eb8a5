#pragma once
// The windowed main loop on SDL2 (engine-internal; run_windowed calls it): poll events, feed
// the input sources, step the world with the real frame time, draw, present with vsync.

namespace engine {

class World;
struct RunOptions;

// Whether a window could be shown: on Linux, DISPLAY or WAYLAND_DISPLAY is set (or a video
// driver was chosen by hand with SDL_VIDEODRIVER).
bool display_present();

// Runs until the window closes or the world asks to quit; returns the exit code. With no
// display it prints one line pointing to --headless and returns 2.
int run_window_loop(World& world, const RunOptions& options);

}  // namespace engine
