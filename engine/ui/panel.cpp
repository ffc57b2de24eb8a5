#include "engine/ui/panel.h"

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_focus.h"

namespace engine {

void Panel::describe(ClassBuilder<Panel>& c) {
  c.field("first", &Panel::first_);
  c.field("cancel", &Panel::cancel_);
  c.field("back", &Panel::back_);
  c.field("hidesControls", &Panel::hides_controls_);
  c.method("Open", &Panel::Open);
  c.method("Close", &Panel::Close);
}

void Panel::on_activate() {
  // A panel opens on its first button, whatever had the focus when it last closed.
  focused_ = ComponentRef();
  if (UiFocus* focus = world().system<UiFocus>()) opened_order_ = focus->next_order();
}

void Panel::Open() {
  if (Object* back = back_.get()) back->set_active(false);
  object().set_active(true);
}

void Panel::Close() {
  object().set_active(false);
  if (Object* back = back_.get()) back->set_active(true);
}

}  // namespace engine
