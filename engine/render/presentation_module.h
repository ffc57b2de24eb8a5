#pragma once
// The drawing room's classes and system: camera, sprites, particles, and screenshots of a
// world's frame.

#include <filesystem>

namespace engine {

class Registry;
class World;

// Registers Camera, SpriteRenderer, ParticleEffect and TileLayer (a second call does nothing).
void register_presentation_classes(Registry& registry);
// Installs the presentation system (a second call does nothing).
void install_presentation(World& world);
// Draws the current frame of a world into a PNG (headless too). Returns false on failure
// (logged).
bool save_screenshot(World& world, const std::filesystem::path& file);
// The same at a given size in pixels.
bool save_screenshot(World& world, const std::filesystem::path& file, int width, int height);
// Draws the whole level into a PNG, pixels_per_unit pixels a world unit: the main camera is
// moved and sized for the frame to cover every tile layer, and put back after; the interface
// and what rides on the camera (the parallax backgrounds) are left out. Returns false on failure
// (logged), also when the world has no tile layer.
bool save_level_picture(World& world, const std::filesystem::path& file, int pixels_per_unit);

}  // namespace engine
