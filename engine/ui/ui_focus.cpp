/*
 * Drives menus from named inputs and decides what an open panel blocks. Each frame finds the top
 * panel, moves its focus or slider if a direction is due, then handles confirm and cancel presses,
 * and last of all button shortcuts. The free functions work out the top panel and its focus order
 * afresh from the world on each call; the panel itself remembers which element is focused.
 */
#include "engine/ui/ui_focus.h"

#include <cmath>
#include <string_view>

#include "engine/object/object.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

constexpr std::string_view kPressNames[] = {"Jump", "Start", "Submit"};

bool focusable(Component* c) {
  if (dynamic_cast<Button*>(c)) return true;
  auto* s = dynamic_cast<Slider*>(c);
  return s && s->adjustable();
}

// Walks depth first, an object's own components before its children. An inactive object cuts off
// its whole subtree.
void collect(const Object& o, const Panel& root, std::vector<UiElement*>& out) {
  if (!o.active()) return;
  // The root carries a Panel too, so it is exempted or nothing would be collected.
  if (&o != &root.object() && o.get<Panel>()) return;  // a nested panel keeps its own
  for (const auto& c : o.components())
    if (focusable(c.get())) out.push_back(static_cast<UiElement*>(c.get()));
  for (Object* child : o.children()) collect(*child, root, out);
}

bool inside(const Object& o, const Object& root) {
  for (const Object* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

Vec2 centre(const UiElement& e) {
  // Measured on the reference screen, so navigation does not depend on the window's size.
  ScreenRect r = e.screen_rect(int(kReferenceWidth), int(kReferenceHeight));
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The nearest element from `from` in a screen direction (y down): ahead of it, and counting a
// step sideways twice as far as a step ahead.
UiElement* nearest(const std::vector<UiElement*>& order, const UiElement& from, Vec2 dir) {
  Vec2 here = centre(from);
  UiElement* best = nullptr;
  float best_score = 0;
  for (UiElement* e : order) {
    if (e == &from) continue;
    Vec2 d = centre(*e) - here;
    float ahead = d.x * dir.x + d.y * dir.y;
    // Drops elements behind or level with the current one, or less than one reference pixel ahead.
    if (ahead < 1) continue;
    float aside = std::fabs(d.x * dir.y - d.y * dir.x);
    // An element 100 straight ahead scores 100; one 40 ahead and 50 aside scores 140 and loses.
    float score = ahead + 2 * aside;
    if (!best || score < best_score) best = e, best_score = score;
  }
  return best;
}

}  // namespace

Panel* top_panel(const World& world) {
  const ClassInfo* cls = registry().find<Panel>();
  if (!cls) return nullptr;
  Panel* top = nullptr;
  for (Component* c : world.components_of(cls)) {
    auto* p = static_cast<Panel*>(c);
    if (!p->active_and_enabled() || p->object().removing()) continue;
    if (!top || p->opened_order() > top->opened_order()) top = p;
  }
  return top;
}

bool reachable(const World& world, const Component& element) {
  Panel* top = top_panel(world);
  return !top || inside(element.object(), top->object());
}

bool hidden_by_panel(const World& world, const UiElement& element) {
  auto* s = dynamic_cast<const Slider*>(&element);
  // Only controls are hidden; a plain label or a health bar outside the panel stays.
  bool control = owning_button(&element.object()) || (s && s->adjustable());
  return control && !reachable(world, element);
}

void focus_order(const Panel& panel, std::vector<UiElement*>& out) {
  out.clear();
  collect(panel.object(), panel, out);
}

UiElement* focused_element(const World& world) {
  Panel* top = top_panel(world);
  if (!top) return nullptr;
  std::vector<UiElement*> order;
  focus_order(*top, order);
  if (order.empty()) return nullptr;
  // The remembered focus holds only while it is still in the order; one that was disabled by
  // deactivating its object falls through to a new pick.
  for (UiElement* e : order)
    if (e == top->focused()) return e;
  UiElement* pick = order.front();
  if (Object* first = top->first_button().get())
    for (UiElement* e : order)
      if (&e->object() == first) {
        pick = e;
        break;
      }
  // Stored so that later calls, and the next move, start from the same element.
  top->set_focused(pick);
  return pick;
}

void focus_on(const World& world, UiElement& element) {
  Panel* top = top_panel(world);
  if (top && focusable(&element) && inside(element.object(), top->object()))
    top->set_focused(&element);
}

bool controls_hidden_by_panel(const World& world) {
  const ClassInfo* cls = registry().find<Panel>();
  if (!cls) return false;
  // Any open panel that hides the controls is enough, even one beneath the top panel.
  for (Component* c : world.components_of(cls)) {
    auto* p = static_cast<Panel*>(c);
    if (p->active_and_enabled() && p->hides_controls()) return true;
  }
  return false;
}

// A new direction is due at once, then after kRepeatDelay, then every kRepeatEvery: held from time
// 0, it fires at about 0, 0.4, 0.55 and 0.7 seconds. Letting go clears held_, so the next push is
// immediate again.
bool UiFocus::direction_due(World& world, Vec2 dir) {
  const double now = world.clock().real_time();
  if (dir.x == 0 && dir.y == 0) {
    held_ = {};
    return false;
  }
  if (dir.x != held_.x || dir.y != held_.y) {
    held_ = dir;
    next_repeat_ = now + kRepeatDelay;
    return true;
  }
  // The tolerance keeps a frame that lands a rounding error early from waiting for the next one.
  if (now + kTimeTolerance < next_repeat_) return false;
  next_repeat_ = now + kRepeatEvery;
  return true;
}

void UiFocus::move(Panel& panel, Vec2 dir) {
  UiElement* from = focused_element(panel.world());
  if (!from) return;
  // Sideways input stays with the slider even at its limit; only up and down can leave it.
  if (auto* s = dynamic_cast<Slider*>(from); s && dir.x != 0) {
    s->adjust_to(s->value() + dir.x * s->step());
    return;
  }
  std::vector<UiElement*> order;
  focus_order(panel, order);
  // Input has y up but element centres have y down, hence the flipped sign.
  UiElement* to = nearest(order, *from, {dir.x, -dir.y});
  if (!to) return;
  panel.set_focused(to);
  if (auto* b = dynamic_cast<Button*>(to)) b->hover();
}

void UiFocus::before_frame_moments(World& world) {
  Input& in = world.input();
  if (Panel* panel = top_panel(world)) {
    // One direction at a time: the stronger axis of a diagonal push.
    float x = in.axis("Horizontal"), y = in.axis("Vertical");
    Vec2 dir;
    // A push under half strength on both axes counts as none. On an exact tie the horizontal axis
    // wins.
    if (std::fabs(x) >= 0.5f && std::fabs(x) >= std::fabs(y))
      dir.x = x > 0 ? 1.0f : -1.0f;
    else if (std::fabs(y) >= 0.5f)
      dir.y = y > 0 ? 1.0f : -1.0f;
    // Called with a zero direction too, since that is what resets the repeat.
    if (direction_due(world, dir)) move(*panel, dir);

    bool pressed = false;
    for (std::string_view name : kPressNames)
      if (in.pressed(name)) pressed = true;
    // Looked up after the move, so a press in the same frame goes to the newly focused element.
    UiElement* focused = focused_element(world);
    if (pressed && focused) {
      // All three names are consumed whichever was pressed, and before the click runs. A focused
      // slider uses up the press without any click.
      for (std::string_view name : kPressNames) in.consume(name);
      if (auto* b = dynamic_cast<Button*>(focused)) b->click();
    } else if (in.pressed("Cancel")) {
      Object* cancel = panel->cancel_button().get();
      if (Button* b = cancel ? cancel->get<Button>() : nullptr) {
        in.consume("Cancel");
        b->click();
      }
    }
  } else {
    // Forgotten while no panel is up, so a stick already pushed when one opens moves the focus
    // straight away.
    held_ = {};
  }

  const ClassInfo* buttons = registry().find<Button>();
  if (!buttons) return;
  // Copied: a click may make or remove buttons.
  std::vector<ComponentRef> with_shortcut;
  for (Component* c : world.components_of(buttons))
    if (!static_cast<Button*>(c)->shortcut().empty()) with_shortcut.emplace_back(c);
  for (const ComponentRef& ref : with_shortcut) {
    auto* b = static_cast<Button*>(ref.get());
    // Checked again for each button, because an earlier click in this loop may have removed it,
    // disabled it or opened a panel over it.
    if (!b || !in.pressed(b->shortcut()) || !b->active_and_enabled() || !reachable(world, *b))
      continue;
    // Consumed before the click, so of several buttons sharing a shortcut only the first usable
    // one responds.
    in.consume(b->shortcut());
    b->click();
  }
}

}  // namespace engine
