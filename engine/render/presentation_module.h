#pragma once
// The drawing room's classes and system: camera, sprites, particles, and screenshots of a
// world's frame.

#include <filesystem>

namespace engine {

class Registry;
class World;

// Registers Camera, SpriteRenderer and ParticleEffect (a second call does nothing).
void register_presentation_classes(Registry& registry);
// Installs the presentation system (a second call does nothing).
void install_presentation(World& world);
// Draws the current frame of a world into a PNG (headless too). Returns false on failure
// (logged).
bool save_screenshot(World& world, const std::filesystem::path& file);
// The same at a given size in pixels.
bool save_screenshot(World& world, const std::filesystem::path& file, int width, int height);

}  // namespace engine
