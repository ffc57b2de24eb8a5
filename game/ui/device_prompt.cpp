/*
 * Keeps a label in step with the input device by remembering which device the text was written
 * for. on_after_frame compares that with the last device used and calls write only when they
 * differ.
 */
#include "game/ui/device_prompt.h"

#include "engine/input/input_labels.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

void DevicePrompt::on_init() {
  // Written without comparing: shown_for_ starts as Keyboard, so a keyboard player would otherwise
  // get no text until changing device.
  write();
}

void DevicePrompt::on_after_frame() {
  if (world().input().last_device() != shown_for_) write();
}

void DevicePrompt::write() {
  const engine::Input& input = world().input();
  // Recorded even when there is no label, so on_after_frame does not call write again on the
  // following frames.
  shown_for_ = input.last_device();
  const bool touch = shown_for_ == engine::InputSource::Touch && !touchMessage.empty();
  if (auto* label = object().get<engine::Label>())
    label->set_text(engine::with_input_labels(touch ? touchMessage : message, input));
}

void DevicePrompt::check_fields(engine::FieldCheck& check) const {
  for (const auto& [field, text] :
       {std::pair{"message", &message}, {"touchMessage", &touchMessage}}) {
    // The result is the offending token, quoted in the error. Both texts are tested, so a mistake
    // in one does not hide one in the other.
    const std::string bad = engine::unknown_input_token(*text);
    if (!bad.empty())
      check.error(field, "the text names no input with " + bad +
                             " (Jump, Fire1, Fire2, Fire3, Start, Cancel, or an axis: "
                             "Horizontal, Vertical, VerticalP, with - or + for one way)");
  }
}

void DevicePrompt::describe(engine::ClassBuilder<DevicePrompt>& c) {
  c.field("message", &DevicePrompt::message).field("touchMessage", &DevicePrompt::touchMessage);
}
