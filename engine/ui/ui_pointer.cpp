/*
 * Turns screen positions into button clicks, slider values and focus. One search, running from the
 * last collected element to the first, serves presses, releases and hovers alike. A press is
 * stored under its pointer id, so later moves and the release act on what was pressed, and an id
 * without an entry is ignored.
 */
#include "engine/ui/ui_pointer.h"

#include <vector>

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_focus.h"

namespace engine {

namespace {

bool catches_pointer(UiElement* e) {
  if (dynamic_cast<Label*>(e)) return false;  // text never covers what is behind it
  if (auto* img = dynamic_cast<Image*>(e); img && img->color().a <= 0) return false;
  // A disabled button still catches the point, so a press on it does not reach what lies behind.
  return e->active_and_enabled() || dynamic_cast<Button*>(e);
}

}  // namespace

// The first element that catches the point settles the answer: a disabled button or a visible
// plain image in front gives nullptr even with a working button behind it.
UiElement* UiPointer::element_at(World& world, Vec2 p, int w, int h) {
  std::vector<UiElement*> all;
  world.collect(all);
  for (size_t i = all.size(); i-- > 0;) {
    UiElement* e = all[i];
    if (!e->object().active() || !catches_pointer(e)) continue;
    // While a panel is up, the rest of the interface lies behind it.
    if (!reachable(world, *e)) continue;
    if (!e->screen_rect(w, h).contains(p)) continue;
    // A slider that is not adjustable goes on to the button test below, as an image does.
    if (auto* s = dynamic_cast<Slider*>(e); s && s->adjustable())
      return s->active_and_enabled() ? s : nullptr;
    Button* b = owning_button(&e->object());
    return b && b->active_and_enabled() ? b : nullptr;
  }
  return nullptr;
}

Button* UiPointer::button_at(World& world, Vec2 p, int w, int h) {
  return dynamic_cast<Button*>(element_at(world, p, w, h));
}

bool UiPointer::down(World& world, int64_t pointer, Vec2 p, int w, int h) {
  UiElement* e = element_at(world, p, w, h);
  if (!e) return false;
  pressed_[pointer] = e;
  if (auto* s = dynamic_cast<Slider*>(e)) s->adjust_to(s->value_at(p.x, w, h));
  return true;
}

void UiPointer::move(World&, int64_t pointer, Vec2 p, int w, int h) {
  auto it = pressed_.find(pointer);
  if (it == pressed_.end()) return;
  if (auto* s = dynamic_cast<Slider*>(it->second.get())) s->adjust_to(s->value_at(p.x, w, h));
}

void UiPointer::up(World& world, int64_t pointer, Vec2 p, int w, int h) {
  auto it = pressed_.find(pointer);
  if (it == pressed_.end()) return;
  Component* pressed = it->second.get();
  // Erased before the click runs, so the press has ended whatever the handler does, and a release
  // elsewhere ends it too.
  pressed_.erase(it);
  auto* b = dynamic_cast<Button*>(pressed);
  if (b && button_at(world, p, w, h) == b) b->click();
}

void UiPointer::hover(World& world, Vec2 p, int w, int h) {
  UiElement* e = element_at(world, p, w, h);
  // Staying on one element stops here, so hover() runs once per entry; leaving stores null, which
  // lets a return count again.
  if (e == hovered_.get()) return;
  hovered_ = e;
  if (!e) return;
  focus_on(world, *e);
  if (auto* b = dynamic_cast<Button*>(e)) b->hover();
}

void UiPointer::reset() {
  pressed_.clear();
  hovered_ = ComponentRef();
}

}  // namespace engine
