#pragma once
// The windowed main loop on SDL2: poll events, feed the input sources (keyboard and gamepad by
// the input settings, fingers and the mouse to the interface and the on-screen controls), step
// the world with the real frame time, draw, present.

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
