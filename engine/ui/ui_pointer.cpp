#include "engine/ui/ui_pointer.h"

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {

namespace {

// The button that owns an element: on its object or an ancestor.
Button* owning_button(Object* o) {
  for (; o; o = o->parent())
    if (Button* b = o->get<Button>()) return b;
  return nullptr;
}

bool catches_pointer(UiElement* e) {
  if (dynamic_cast<Label*>(e)) return false;  // text never covers what is behind it
  if (auto* img = dynamic_cast<Image*>(e); img && img->color().a <= 0) return false;
  return e->active_and_enabled() || dynamic_cast<Button*>(e);
}

}  // namespace

Button* UiPointer::button_at(World& world, Vec2 p, int w, int h) {
  const auto& all = world.components();
  for (size_t i = all.size(); i-- > 0;) {
    auto* e = dynamic_cast<UiElement*>(all[i]);
    if (!e || !e->object().active() || !catches_pointer(e)) continue;
    if (!e->screen_rect(w, h).contains(p)) continue;
    Button* b = owning_button(&e->object());
    return b && b->active_and_enabled() ? b : nullptr;
  }
  return nullptr;
}

bool UiPointer::down(World& world, int64_t pointer, Vec2 p, int w, int h) {
  Button* b = button_at(world, p, w, h);
  if (!b) return false;
  pressed_[pointer] = b;
  return true;
}

void UiPointer::up(World& world, int64_t pointer, Vec2 p, int w, int h) {
  auto it = pressed_.find(pointer);
  if (it == pressed_.end()) return;
  Component* pressed = it->second.get();
  pressed_.erase(it);
  if (pressed && button_at(world, p, w, h) == pressed) static_cast<Button*>(pressed)->click();
}

void UiPointer::hover(World& world, Vec2 p, int w, int h) {
  Button* b = button_at(world, p, w, h);
  if (b == hovered_.get()) return;
  hovered_ = b;
  if (b) b->hover();
}

void UiPointer::reset() {
  pressed_.clear();
  hovered_ = ComponentRef();
}

}  // namespace engine
