/*
 * Connects a component to the host of its object: it mirrors the component's flags into the host's
 * slot and hands over sequences and scheduled calls under the component's handle. Method names are
 * looked up in the class first, so the host receives a MethodInfo, not text. Nearly all of this
 * goes through object_, which must be set before.
 */
#include "engine/object/component.h"

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/object_host.h"
#include "engine/object/registry.h"

namespace engine {

World& Component::world() const {
  return object_->world();
}

std::string_view Component::class_name() const {
  return class_info_->name;
}

void Component::set_enabled(bool on) {
  // Setting the same value again does nothing, so on_enable_changed hears only real changes.
  if (enabled_ == on) return;
  enabled_ = on;
  // Comes before on_enable_changed, so the slot is already up to date when the hook runs.
  note_state();
  on_enable_changed(on);
}

void Component::note_state() const {
  ObjectHost& host = object_->host();
  if (handle_.index >= host.component_slots_.size()) return;
  ObjectHost::ComponentSlot& s = host.component_slots_[handle_.index];
  if (s.component != this) return;  // its slot is already given up
  // The live and initialised bits are rebuilt from the flags, but the resting bit is carried over,
  // as it is kept only in the slot. An enabled component on an inactive object gets no live bit.
  s.state = static_cast<uint8_t>((s.state & ObjectHost::kSlotResting) |
                                 (enabled_ && object_->active() ? ObjectHost::kSlotLive : 0) |
                                 (initialised_ ? ObjectHost::kSlotInitialised : 0));
}

void Component::set_resting(bool on) {
  ObjectHost& host = object_->host();
  if (handle_.index >= host.component_slots_.size()) return;
  ObjectHost::ComponentSlot& s = host.component_slots_[handle_.index];
  if (s.component != this) return;
  s.state = static_cast<uint8_t>(on ? s.state | ObjectHost::kSlotResting
                                    : s.state & ~ObjectHost::kSlotResting);
}

bool Component::active_and_enabled() const {
  return enabled_ && object_->active();
}

void Component::start(Sequence&& sequence) {
  // After removal the request is dropped without a message.
  if (removed_) return;
  object_->host().start_sequence(handle_, std::move(sequence));
}

bool Component::report_missing(std::string_view method, const char* what) const {
  log_line(std::string(what) + ": class " + std::string(class_name()) + " has no method \"" +
           std::string(method) + "\"");
  return false;
}

static const MethodInfo* find_method(const Component& c, std::string_view method,
                                     const char* what) {
  const MethodInfo* m = c.class_info().method(method);
  if (!m) c.report_missing(method, what);
  return m;
}

bool Component::schedule(std::string_view method, float delay) {
  const MethodInfo* m = find_method(*this, method, "scheduled call");
  // The lookup has already run, so an unknown name is logged even for a removed component.
  if (!m || removed_) return false;
  // The closing 0 is the interval: none, for a single call.
  object_->host().schedule_call(handle_, m, delay, 0);
  return true;
}

bool Component::schedule_repeating(std::string_view method, float first, float every) {
  const MethodInfo* m = find_method(*this, method, "scheduled call");
  if (!m || removed_) return false;
  // With first 2 and every 0.5 the calls fall due after 2, 2.5 and 3 seconds, and so on.
  object_->host().schedule_call(handle_, m, first, every);
  return true;
}

void Component::cancel_scheduled() {
  object_->host().cancel_calls(handle_);
}

bool Component::is_scheduled(std::string_view method) const {
  // Looks the name up directly instead of through find_method, so asking about an unknown method
  // gives false without a log line.
  const MethodInfo* m = class_info_->method(method);
  return m && object_->host().has_call(handle_, m);
}

}  // namespace engine
