/*
 * Combines the levels written by several sources into one set of values and edges per frame.
 * Setters store a level per source and latch any press or release; sample() then settles the
 * latches into two states per channel, one for the game and one for recording that leaves out the
 * interface source. Reads between samples see the settled state, except that consume() can remove
 * a press and the physics bracket can carry one over to a later frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {

const std::vector<std::string>& Input::axis_names() {
  static const std::vector<std::string> names = {"Horizontal", "Vertical", "VerticalP"};
  return names;
}

const std::vector<std::string>& Input::button_names() {
  static const std::vector<std::string> names = {"Jump",  "Fire1",  "Fire2", "Fire3",
                                                 "Start", "Cancel", "Submit"};
  return names;
}

bool Input::is_axis(std::string_view name) {
  const auto& a = axis_names();
  return std::find(a.begin(), a.end(), name) != a.end();
}

bool Input::known(std::string_view name) {
  const auto& b = button_names();
  return is_axis(name) || std::find(b.begin(), b.end(), name) != b.end();
}

Input::Input() {
  for (const auto& n : axis_names()) channels_.push_back({n, true});
  for (const auto& n : button_names()) channels_.push_back({n, false});
}

// Null for an unknown name, which readers turn into neutral values and writers ignore. Channels
// are added only in the constructor, so the pointers stay valid.
Input::Channel* Input::channel(std::string_view name) {
  for (Channel& c : channels_)
    if (c.name == name) return &c;
  return nullptr;
}

const Input::Channel* Input::channel(std::string_view name) const {
  for (const Channel& c : channels_)
    if (c.name == name) return &c;
  return nullptr;
}

// An axis counts as held in either direction: -0.5 and 0.5 do, 0.49 does not.
bool Input::level_held(const Channel& c, float v) {
  return c.axis ? std::fabs(v) >= 0.5f : v > 0;
}

float Input::axis(std::string_view name) const {
  const Channel* c = channel(name);
  return c ? c->game.value : 0.0f;
}

bool Input::pressed(std::string_view name) const {
  const Channel* c = channel(name);
  // A carried press shows only inside the steps; code outside them already saw it as down in its
  // own frame.
  return c && (c->game.down || (in_steps_ && c->waiting));
}

bool Input::held(std::string_view name) const {
  const Channel* c = channel(name);
  return c && c->game.held;
}

bool Input::released(std::string_view name) const {
  const Channel* c = channel(name);
  return c && c->game.up;
}

void Input::consume(std::string_view name) {
  // Clears waiting as well, or a carried press would still reach this frame's steps. The played
  // state is untouched, so a recording keeps the press.
  if (Channel* c = channel(name)) c->game.down = c->waiting = false;
}

void Input::begin_physics_steps() {
  in_steps_ = true;
}

// Call after the frame's sample(), since it reads that frame's down. Example: a press in a frame
// with 0 steps sets waiting; the next frame has 1 step, which sees the press through pressed(),
// and this call then clears it. With time_runs false the press is dropped.
void Input::end_physics_steps(int steps, bool time_runs) {
  in_steps_ = false;
  // A step has seen every press that waited; a frame without one keeps its presses for the next.
  for (Channel& c : channels_) c.waiting = steps == 0 && time_runs && (c.waiting || c.game.down);
}

Input::Played Input::played(std::string_view name) const {
  const Channel* c = channel(name);
  if (!c) return {};
  return {c->played.value, c->played.down, c->played.up};
}

// The flags stay set until the next sample(), so a press and release between two samples is not
// lost.
void Input::edge(Channel& c, InputSource source, bool down) {
  (down ? c.game.edge_down : c.game.edge_up) = true;
  if (source != InputSource::Interface) (down ? c.played.edge_down : c.played.edge_up) = true;
}

void Input::set_axis(InputSource source, std::string_view name, float value) {
  Channel* c = channel(name);
  if (!c) return;
  // clamp() would let NaN through, and it would then upset the comparisons in sample().
  if (!(value == value)) value = 0;  // NaN
  value = std::clamp(value, -1.0f, 1.0f);
  float& level = c->level[static_cast<size_t>(source)];
  bool was = level_held(*c, level);
  level = value;
  bool now = level_held(*c, level);
  // Only crossing the half-way mark makes an edge. A jump from -0.8 to 0.8 in one write is held
  // before and after, so it is no new press.
  if (now != was) edge(*c, source, now);
  if (now && !was) set_last_device(source);
}

void Input::set_button(InputSource source, std::string_view name, bool down) {
  Channel* c = channel(name);
  if (!c) return;
  float& level = c->level[static_cast<size_t>(source)];
  float v = down ? 1.0f : 0.0f;
  // An axis written as a button becomes a full push to 1, or 0.
  if (c->axis) {
    set_axis(source, name, v);
    return;
  }
  // Acting only on a change of level makes repeated downs, such as key repeat, harmless.
  if (down && level == 0) {
    edge(*c, source, true);
    set_last_device(source);
  }
  if (!down && level != 0) edge(*c, source, false);
  level = v;
}

void Input::set_last_device(InputSource source) {
  if (source == InputSource::Keyboard || source == InputSource::Gamepad ||
      source == InputSource::Touch)
    last_device_ = source;
}

// Goes through the setters so that each held control gets its release edge. Writing zeros never
// changes the last device.
void Input::clear_source(InputSource source) {
  for (Channel& c : channels_) {
    if (c.axis)
      set_axis(source, c.name, 0);
    else
      set_button(source, c.name, false);
  }
}

// A tap that began and ended between samples has both edges and level 0, giving down and up in one
// frame with held false. If a second source presses while the first holds, down is set again; if
// one lets go while the other holds, up stays false.
void Input::settle(const Channel& c, State& s, float level) {
  bool was_held = s.held;
  s.value = level;
  s.held = level_held(c, level);
  s.down = s.edge_down || (s.held && !was_held);
  s.up = !s.held && (was_held || s.edge_up);
  s.edge_down = s.edge_up = false;
}

void Input::sample() {
  constexpr size_t kInterface = static_cast<size_t>(InputSource::Interface);
  for (Channel& c : channels_) {
    // The strongest source wins, so a keyboard at rest never cancels a held joystick.
    float best = 0, best_played = 0;
    // Levels persist between samples, so a source need only write changes. On equal strength the
    // earlier source in the enum wins: keyboard -1 against gamepad 1 gives -1.
    for (size_t s = 0; s < kSources; ++s) {
      const float v = c.level[s];
      if (std::fabs(v) > std::fabs(best)) best = v;
      if (s != kInterface && std::fabs(v) > std::fabs(best_played)) best_played = v;
    }
    settle(c, c.game, best);
    settle(c, c.played, best_played);
  }
}

}  // namespace engine
