/*
 * Appends to the label's current text one character per wait, checking the stop flag before each
 * append.
 */
#include "game/level/typing.h"

#include "engine/ui/label.h"

engine::Sequence type_into(engine::Ref<engine::Label> label, std::string text, float step,
                           const bool* stop) {
  for (char c : text) {
    if (stop && *stop) co_return;
    if (engine::Label* l = label.get()) l->set_text(l->text() + c);
    co_await engine::wait_game(step);
  }
}
