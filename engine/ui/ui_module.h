#pragma once
// The interface room's classes and systems: images, labels, sliders, buttons, panels with their
// keyboard and gamepad focus, the on-screen controls, and the notice that progress cannot be
// saved, drawn over the game view.

namespace engine {

class Registry;
class World;
struct TouchSettings;

// Registers Image, Label, Slider, Button, Panel and InputButton (a second call does nothing).
void register_ui_classes(Registry& registry);
// Installs the focus, the interface layer, then the on-screen controls over it (after the
// presentation, whose art they add to) and the save notice over all. A second call does
// nothing.
void install_ui(World& world, const TouchSettings& touch);

}  // namespace engine
