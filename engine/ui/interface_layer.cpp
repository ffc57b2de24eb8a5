/*
 * Paints one frame of a world's interface. The elements are collected afresh on each call,
 * filtered by active object and by the top panel, then told apart by dynamic_cast. Rectangles come
 * from screen_rect at the size passed in, while text sizes go through ui_scale. The focus frame is
 * painted after the loop, so no element covers it.
 */
#include "engine/ui/interface_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/object.h"
#include "engine/render/art_library.h"
#include "engine/render/painter.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_focus.h"

namespace engine {

namespace {

// The four strips lie outside r; the top and bottom ones run t further at each end, filling the
// corners without overlapping the sides. With r at (10, 10), 100 by 40, and t = 2, the top strip
// starts at (8, 8) and is 104 wide.
void outline(Painter& painter, const ScreenRect& r, float t, Color c) {
  painter.fill({r.x - t, r.y - t, r.w + 2 * t, t}, c);
  painter.fill({r.x - t, r.y + r.h, r.w + 2 * t, t}, c);
  painter.fill({r.x - t, r.y, t, r.h}, c);
  painter.fill({r.x + r.w, r.y, t, r.h}, c);
}

void draw_focus(Painter& painter, World& world, int w, int h) {
  // A warm frame around the element that keys and pads act on.
  UiElement* e = focused_element(world);
  if (!e) return;
  float t = std::max(2.0f, 4 * ui_scale(w, h));
  outline(painter, e->screen_rect(w, h), t, {1, 0.85f, 0.3f, 1});
}

}  // namespace

void InterfaceLayer::draw_layer(Painter& painter, World& world, int w, int h) {
  float scale = ui_scale(w, h);
  const bool panel_up = top_panel(world) != nullptr;
  world.collect(elements_);
  for (UiElement* e : elements_) {
    if (!e->object().active()) continue;
    if (panel_up && hidden_by_panel(world, *e)) continue;
    ScreenRect r = e->screen_rect(w, h);
    // Buttons are handled before the enabled test below; after it, a disabled one would vanish
    // instead of dimming.
    if (auto* b = dynamic_cast<Button*>(e)) {
      // A disabled button still shows, dimmed.
      Color col = b->color();
      if (!b->enabled()) col = {col.r * 0.5f, col.g * 0.5f, col.b * 0.5f, col.a * 0.6f};
      painter.fill(r, col);
      continue;
    }
    if (!e->enabled()) continue;
    // What a disabled button carries (its text, its icons) fades with it.
    const Button* owner = owning_button(&e->object());
    const float fade = owner && !owner->enabled() ? 0.45f : 1.0f;
    if (auto* img = dynamic_cast<Image*>(e)) {
      Color col = img->color();
      col.a *= fade;
      if (img->sprite().empty())
        painter.fill(r, col);
      else
        painter.draw_art(
            painter.art().get_or_placeholder(
                img->sprite(), "object \"" + img->object().name() + "\", Image.sprite"),
            r, col);
    } else if (auto* sl = dynamic_cast<Slider*>(e)) {
      painter.fill(r, sl->background_color());
      painter.fill({r.x, r.y, r.w * sl->fraction(), r.h}, sl->fill_color());
      if (sl->adjustable()) {
        // A handle at the value shows that this bar can be moved.
        float hw = std::max(4.0f, r.h * 0.35f);
        // For r.h = 20 the handle is 7 wide and 28 high, standing out 4 above and below the bar.
        painter.fill({r.x + r.w * sl->fraction() - hw / 2, r.y - r.h * 0.2f, hw, r.h * 1.4f},
                     {0.95f, 0.95f, 0.95f, 1});
      }
    } else if (auto* l = dynamic_cast<Label*>(e)) {
      int px = int(std::lround(l->font_size() * scale));
      Color col = l->color();
      col.a *= fade;
      // Held to at least one pixel so small text keeps its rim: px 24 gives 1.6, so 2, and px 6
      // gives 0.4, so 1.
      const int rim = std::max(1, int(std::lround(px / 15.0f)));
      painter.draw_text(l->handle(), l->text(), l->font(), l->alignment(), px, r, col, l->outline(),
                        rim);
    }
  }
  draw_focus(painter, world, w, h);
}

}  // namespace engine
