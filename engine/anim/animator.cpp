/*
 * Drives a state machine over a controller that is fetched from the animation system and only read
 * here. Setters write values_, which is indexed like the controller's parameters; once a frame
 * advance() moves the clip on, tests the transitions against those values and then runs the state
 * scripts. State changes all go through enter(), which restarts playback and gathers the new
 * state's scripts as handles.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/anim_files.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/state_script.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace engine {

void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("controller", &Animator::controller);
}

void Animator::check_fields(FieldCheck& check) const {
  if (controller.empty()) {
    check.error("controller", "names no controller (expected a file name in anim/)");
    return;
  }
  try {
    check_controller_file(check.data_dir() / "anim", controller, check.data_dir() / "sprites");
  } catch (const DataError& e) {
    check.error("controller", e.what());
  }
}

void Animator::on_create() {
  Animated::on_create();
  AnimationSystem* sys = world().system<AnimationSystem>();
  // An animator made by code without a controller stands still.
  if (!sys || controller.empty()) return;
  ctrl_ = sys->controller(controller);
  if (!ctrl_) return;
  values_.resize(ctrl_->parameters.size());
  // Triggers start unset whatever their default_value says.
  for (size_t i = 0; i < values_.size(); ++i)
    values_[i] = !ctrl_->parameters[i].trigger && ctrl_->parameters[i].default_value;
}

int Animator::parameter(std::string_view name, bool trigger) const {
  if (!ctrl_) return -1;
  int i = ctrl_->parameter_index(name);
  if (i >= 0 && ctrl_->parameters[size_t(i)].trigger == trigger) return i;
  std::string line = "Animator on \"" + object().name() + "\": controller \"" + ctrl_->name +
                     "\" has no " + (trigger ? "trigger" : "boolean") + " parameter \"" +
                     std::string(name) + "\"";
  // The whole line is the key, so one name misused both as trigger and as boolean is logged once
  // for each.
  if (std::find(warned_.begin(), warned_.end(), line) == warned_.end()) {
    warned_.push_back(line);
    log_line(line);
  }
  return -1;
}

void Animator::set_bool(std::string_view name, bool value) {
  if (int i = parameter(name, false); i >= 0) values_[size_t(i)] = value;
}

bool Animator::get_bool(std::string_view name) const {
  int i = parameter(name, false);
  return i >= 0 && values_[size_t(i)];
}

void Animator::set_trigger(std::string_view name) {
  if (int i = parameter(name, true); i >= 0) values_[size_t(i)] = true;
}

void Animator::reset_trigger(std::string_view name) {
  if (int i = parameter(name, true); i >= 0) values_[size_t(i)] = false;
}

bool Animator::get_trigger(std::string_view name) const {
  int i = parameter(name, true);
  return i >= 0 && values_[size_t(i)];
}

const std::string& Animator::state() const {
  static const std::string none;
  return ctrl_ && state_ >= 0 ? ctrl_->states[size_t(state_)].name : none;
}

int Animator::pick_transition() {
  for (const AnimTransition& t : ctrl_->transitions) {
    // An any-state transition is skipped while its target is the current state, or it would
    // restart that state as long as its conditions held. An ordinary transition from a state to
    // itself is allowed.
    if (t.from == AnimController::kAnyState ? t.to == state_ : t.from != state_) continue;
    // Looped passes count: with a 0.5 s clip, exit time 2 is reached at 1 s. A state without a
    // clip reads as 1, so an exit time of 1 passes at once and a larger one never does.
    if (t.has_exit_time && playback_.normalized_time() < t.exit_time) continue;
    bool pass = true;
    for (const AnimCondition& c : t.conditions) {
      const bool value = values_[size_t(c.parameter)];
      pass = pass && (ctrl_->parameters[size_t(c.parameter)].trigger ? value : value == c.equals);
    }
    if (!pass) continue;
    // Triggers are cleared only once every condition has passed, so a transition that fails leaves
    // them set for later ones or later frames.
    for (const AnimCondition& c : t.conditions)
      if (ctrl_->parameters[size_t(c.parameter)].trigger) values_[size_t(c.parameter)] = false;
    return t.to;
  }
  return -1;
}

void Animator::enter(int state) {
  // Set before playback starts, because events at time 0 fire inside start() and may ask for the
  // state.
  state_ = state;
  const AnimState& s = ctrl_->states[size_t(state)];
  playback_.start(s.clip, object());
  scripts_.clear();
  for (const std::string& cls : s.scripts) {
    bool found = false;
    for (const auto& c : object().components())
      if (c->class_name() == cls && dynamic_cast<StateScript*>(c.get())) {
        scripts_.push_back(c->handle());
        found = true;
      }
    if (!found)
      playback_.warn("state \"" + s.name + "\" of controller \"" + ctrl_->name +
                     "\" names state script \"" + cls +
                     "\", but the object has no such state script");
  }
  run_state_scripts(true);
}

// Enabled is tested once, before any call: a script disabled by an earlier one still runs this
// time. One that was disabled on entry and enabled later gets updates without an enter call.
void Animator::run_state_scripts(bool entering) {
  // Removal waits for the end of the frame, so these stay valid while they run.
  std::vector<StateScript*> live;
  for (const Handle h : scripts_)
    if (auto* s = dynamic_cast<StateScript*>(world().component_at(h)); s && s->enabled())
      live.push_back(s);
  if (entering)
    for (StateScript* s : live) s->on_state_enter(*this);
  for (StateScript* s : live) s->on_state_update(*this);
}

void Animator::advance(const Clock& clock) {
  if (!ctrl_) return;
  // Where the last frame went, before a state script may take the object away.
  memory_hint_ = playback_.renderer();
  if (state_ < 0) {
    enter(ctrl_->default_state);
    return;
  }
  const float dt = ctrl_->real_time ? clock.unscaled_delta() : clock.delta();
  // Time moves before transitions are tested, so an exit time reached in this frame counts at
  // once. At speed 2 a 0.02 s frame adds 0.04 s.
  playback_.advance(dt * ctrl_->states[size_t(state_)].speed);
  if (int next = pick_transition(); next >= 0) {
    // Entering already runs the scripts' enter and update calls, so returning here keeps them from
    // updating twice.
    enter(next);
    return;
  }
  run_state_scripts(false);
}

}  // namespace engine
