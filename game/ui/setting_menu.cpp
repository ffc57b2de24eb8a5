/*
 * Carries settings between the page, the running game and the store. Volume handlers set the mixer
 * and then keep the value; the buttons keep a new choice and call show_choices, which reads the
 * settings back instead of trusting the press. on_activate goes the other way, from the mixer to
 * the sliders, so an opened page shows the levels in force.
 */
#include "game/ui/setting_menu.h"

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/render/presentation_system.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/player_settings.h"

namespace {

const char* on_off(bool on) {
  return on ? "on" : "off";
}

const char* touch_name(TouchControlsSetting setting) {
  switch (setting) {
    case TouchControlsSetting::Always:
      return "always";
    case TouchControlsSetting::Never:
      return "never";
    // Auto, and also the answer for a value outside the named settings.
    default:
      return "auto";
  }
}

void say(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.get()) l->set_text(text);
}

}  // namespace

void SettingMenu::SetVolume(float volume) {
  engine::AudioMixer* mixer = audioMixer.get();
  // Without its own mixer reference nothing is set or kept. The music and effects handlers use the
  // shared mixer instead and have no such condition.
  if (!mixer) return;
  mixer->set_float("volume", volume);
  keep_volume(Volume::Master, volume);
}

void SettingMenu::SetMusicVolume(float volume) {
  engine::audio_mixer().set_float(mixer_parameter(Volume::Music), volume);
  keep_volume(Volume::Music, volume);
}

void SettingMenu::SetEffectsVolume(float volume) {
  engine::audio_mixer().set_float(mixer_parameter(Volume::Effects), volume);
  keep_volume(Volume::Effects, volume);
}

void SettingMenu::ToggleFlashing() {
  // The new choice is the opposite of the current one, so the button needs no state of its own.
  keep_reduce_flashing(!reduce_flashing());
  show_choices();
}

void SettingMenu::ToggleFullScreen() {
  const engine::Presentation* screen = engine::presentation(world());
  // With no presentation the current state counts as off, so the press asks for full screen.
  keep_full_screen(world(), !(screen && screen->full_screen()));
  show_choices();
}

void SettingMenu::NextTouchControls() {
  // Needs the three settings numbered 0 to 2 in cycling order: 0 goes to 1, 1 to 2, and 2 gives 3
  // % 3 = 0. A fourth setting would need a new divisor here and a case in touch_name.
  const int next = (static_cast<int>(touch_controls_setting()) + 1) % 3;
  keep_touch_controls_setting(static_cast<TouchControlsSetting>(next));
  show_choices();
}

void SettingMenu::show_choices() {
  say(flashingLabel, std::string("Reduce flashing: ") + on_off(reduce_flashing()));
  say(touchLabel, std::string("Touch controls: ") + touch_name(touch_controls_setting()));
  const engine::Presentation* screen = engine::presentation(world());
  // Read from the screen itself, unlike the two labels above, which show the kept settings.
  say(fullScreenLabel, std::string("Full screen: ") + on_off(screen && screen->full_screen()));
}

void SettingMenu::on_activate() {
  // Each slider is paired with the volume it shows, by pointer so that the references are not
  // copied.
  const std::pair<const engine::Ref<engine::Slider>*, Volume> bars[] = {
      {&volumeSlider, Volume::Master},
      {&musicSlider, Volume::Music},
      {&effectsSlider, Volume::Effects}};
  for (const auto& [bar, which] : bars) {
    float db = 0;
    // A slider moves only when the mixer knows the parameter; otherwise it keeps its position
    // instead of jumping to the 0 in db. The level goes in unconverted, on the same scale the
    // volume handlers receive.
    if (engine::Slider* s = bar->get();
        s && engine::audio_mixer().get_float(mixer_parameter(which), db))
      s->set_value(db);
  }
  show_choices();
}

void SettingMenu::describe(engine::ClassBuilder<SettingMenu>& c) {
  c.field("audioMixer", &SettingMenu::audioMixer)
      .field("volumeSlider", &SettingMenu::volumeSlider)
      .field("musicSlider", &SettingMenu::musicSlider)
      .field("effectsSlider", &SettingMenu::effectsSlider)
      .field("flashingLabel", &SettingMenu::flashingLabel)
      .field("touchLabel", &SettingMenu::touchLabel)
      .field("fullScreenLabel", &SettingMenu::fullScreenLabel)
      .method("SetVolume", &SettingMenu::SetVolume)
      .method("SetMusicVolume", &SettingMenu::SetMusicVolume)
      .method("SetEffectsVolume", &SettingMenu::SetEffectsVolume)
      .method("ToggleFlashing", &SettingMenu::ToggleFlashing)
      .method("ToggleFullScreen", &SettingMenu::ToggleFullScreen)
      .method("NextTouchControls", &SettingMenu::NextTouchControls);
}
