/*
 * Keeps the touch controls in step with the stored choice, the last input device and the open
 * panels, and paints them as tinted discs, rings and icons. follow pushes those three into touch_,
 * and draw_layer calls it before asking whether anything is visible. The screen size is set ahead
 * of both, since the circles drawn are read from touch_ afterwards.
 */
#include "engine/ui/on_screen_controls.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/art_library.h"
#include "engine/render/painter.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/touch_art.h"
#include "engine/ui/ui_focus.h"

namespace engine {

OnScreenControls::OnScreenControls(const TouchSettings& settings) {
  touch_.set_settings(settings);
  touch_.set_screen(1280, 720);
}

void OnScreenControls::follow(World& world) {
  const std::string& key = touch_.settings().choice_key;
  // An empty key skips the store and counts as 0; a value that matches neither Always nor Never
  // below ends as Auto.
  const int32_t choice = key.empty() ? 0 : progress_store().get(key);
  touch_.set_show(choice == static_cast<int32_t>(TouchShow::Always)  ? TouchShow::Always
                  : choice == static_cast<int32_t>(TouchShow::Never) ? TouchShow::Never
                                                                     : TouchShow::Auto);
  touch_.set_touch_in_use(world.input().last_device() == InputSource::Touch);
  touch_.set_hidden_by_panel(controls_hidden_by_panel(world));
}

void OnScreenControls::draw_layer(Painter& painter, World& world, int w, int h) {
  TouchControls& t = touch_;
  t.set_screen(w, h);
  follow(world);
  if (!t.visible()) return;
  float alpha = t.settings().opacity;
  ArtLibrary& art = painter.art();
  // Turns a circle into the square around it: centre (100, 100) and radius 30 give a corner at
  // (70, 70) and sides of 60.
  auto square = [](const TouchControls::Circle& c, float k = 1) {
    float r = c.radius * k;
    return ScreenRect{c.centre.x - r, c.centre.y - r, 2 * r, 2 * r};
  };
  Color dark{0.05f, 0.05f, 0.1f, alpha * 0.6f};
  Color light{1, 1, 1, alpha};
  // Stronger than light but capped at opaque: alpha 0.5 gives 0.8, while 0.7 would give 1.12 and
  // so becomes 1.
  Color lit{1, 0.9f, 0.5f, std::min(1.0f, alpha * 1.6f)};
  painter.draw_art(art.get(kTouchDisc), square(t.stick_base()), dark);
  painter.draw_art(art.get(kTouchRing), square(t.stick_base()), light);
  bool pushed = t.stick().x != 0 || t.stick().y != 0;
  painter.draw_art(art.get(kTouchDisc), square(t.stick_knob()), pushed ? lit : light);
  // Indexed by TouchButton value, so the order here must match that enum's.
  const char* icons[kTouchButtons] = {kTouchJump, kTouchAction, kTouchThrow};
  for (int i = 0; i < kTouchButtons; ++i) {
    auto b = static_cast<TouchButton>(i);
    bool held = t.held(b);
    painter.draw_art(art.get(kTouchDisc), square(t.button(b)),
                     held ? Color{0.3f, 0.3f, 0.4f, alpha} : dark);
    painter.draw_art(art.get(kTouchRing), square(t.button(b)), held ? lit : light);
    painter.draw_art(art.get(icons[i]), square(t.button(b)), held ? lit : light);
  }
}

OnScreenControls* on_screen_controls(World& world) {
  return world.system<OnScreenControls>();
}

}  // namespace engine
