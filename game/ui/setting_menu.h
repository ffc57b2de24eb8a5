#pragma once
// The settings page (a pause menu's and the main menu's): the three volumes as sliders, then
// reduced flashing, the on-screen controls and full screen as buttons that show their choice.
// Every change is in force at once and kept in the store (game/core/player_settings.h).
//
// SetVolume is the one the Parts give (the mixer's "volume", passed on unchanged). The rest is
// ours: musicSlider, effectsSlider and volumeSlider show the mixer's levels whenever the page
// opens; flashingLabel, touchLabel and fullScreenLabel say each choice ("Reduce flashing: off").
// Any of them may be none.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class AudioMixer;
class Label;
class Slider;
}  // namespace engine

class SettingMenu : public engine::Script {
 public:
  // Sets the mixer's "volume" to volume unchanged, and keeps it for the next run.
  void SetVolume(float volume);
  // The same for the music's and the effects' volumes (decibels, -80 to 0).
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  // Turns reduced flashing on or off; full screen on or off.
  void ToggleFlashing();
  void ToggleFullScreen();
  // The on-screen controls: auto, then always, then never, then auto again.
  void NextTouchControls();

  void on_activate() override;
  static void describe(engine::ClassBuilder<SettingMenu>& c);

  engine::Ref<engine::AudioMixer> audioMixer;
  engine::Ref<engine::Slider> volumeSlider;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> effectsSlider;
  engine::Ref<engine::Label> flashingLabel;
  engine::Ref<engine::Label> touchLabel;
  engine::Ref<engine::Label> fullScreenLabel;

 private:
  void show_choices();
};
