/*
 * Appends a text to a label one character per step, resolving the handle afresh after each wait.
 */
#include "game/level/typing.h"

#include "engine/ui/label.h"

engine::Sequence type_into(engine::Ref<engine::Label> label, std::string text, float step) {
  for (char c : text) {
    if (engine::Label* l = label.get()) l->set_text(l->text() + c);
    co_await engine::wait_game(step);
  }
}
