#pragma once
// Presentation on SDL2: sprites, camera, particles, interface, animation, audio, input devices,
// the window and screenshots.

#include <filesystem>

namespace engine {

class Registry;
class World;
struct WorldSetup;
struct RunOptions;

void register_presentation_classes(Registry& registry);
void install_presentation(World& world, const WorldSetup& setup);
// Draws the current frame of a world into a PNG (headless too). Returns false on failure
// (logged).
bool save_screenshot(World& world, const std::filesystem::path& file);
// The same at a given size in pixels.
bool save_screenshot(World& world, const std::filesystem::path& file, int width, int height);
// Runs the game in a window until it quits; returns the process exit code. With no display it
// prints one line pointing to --headless and returns non-zero.
int run_windowed(World& world, const RunOptions& options);

}  // namespace engine
