#pragma once
// Named axes (raw value -1 to 1) and named buttons (went down this frame, held, went up this
// frame). Sources (scripted timeline, keyboard, gamepad, on-screen controls, interface buttons
// that press an input) write their own levels; sample() at the start of each frame combines
// them. Game code sees only the names.
//
// Every axis is also a button, held while the axis is pushed at least half way, so "Vertical"
// works both ways.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/key_bindings.h"

namespace engine {

// Touch: the on-screen stick and buttons. Interface: interface buttons that press a named input
// when tapped.
enum class InputSource { Timeline = 0, Keyboard, Gamepad, Touch, Interface, Count };

class Input {
 public:
  Input();

  // --- what the game reads (valid for the whole frame, physics steps included) ---
  float axis(std::string_view name) const;
  // Went down this frame. In the frame's physics steps also: went down in an earlier frame that
  // had no step while game time ran, so that a quick press reaches the next step.
  bool pressed(std::string_view name) const;
  bool held(std::string_view name) const;
  bool released(std::string_view name) const;  // went up this frame
  // Takes this frame's press of a button away: pressed() reads false for the rest of the frame
  // and no later step sees it (an interface panel that used the press). Held and released are
  // left as they are.
  void consume(std::string_view name);

  // --- the frame's physics steps, bracketed by the world ---
  void begin_physics_steps();
  // steps: how many the frame had; time_runs: whether its game time advanced (a press while
  // time stands still is not kept for later).
  void end_physics_steps(int steps, bool time_runs);

  // What the player gave at the last sample, as a recording of the session needs it: the same
  // as axis(), pressed() and released(), but before any consume() and without the interface
  // source (a recording holds the taps that pressed those buttons instead).
  struct Played {
    float value = 0;
    bool pressed = false, released = false;
  };
  Played played(std::string_view name) const;

  // --- what sources write (takes effect at the next sample) ---
  void set_axis(InputSource source, std::string_view name, float value);
  void set_button(InputSource source, std::string_view name, bool down);
  // Releases everything a source holds (a gamepad unplugged, focus lost).
  void clear_source(InputSource source);

  // The device the player pressed a button or pushed an axis on last: Keyboard, Gamepad or
  // Touch (the on-screen controls); Keyboard until one is used. Texts that tell the player what
  // to press name this device's controls. The timeline and interface buttons change nothing.
  InputSource last_device() const { return last_device_; }
  // Says which device is in use without a press (a touchscreen at start, a finger on the
  // screen); any other source is ignored.
  void set_last_device(InputSource source);

  // Combines the sources into this frame's values and edges.
  void sample();

  // The input settings the sources follow (key bindings, on-screen controls), as
  // install_systems read them from the data folder; read once, kept for the world's lifetime.
  const InputSettings& settings() const { return settings_; }
  void set_settings(InputSettings settings) { settings_ = std::move(settings); }

  // The names the game uses, in a fixed order (axes first).
  static const std::vector<std::string>& axis_names();
  static const std::vector<std::string>& button_names();
  // Whether a name is known (an axis or a button).
  static bool known(std::string_view name);
  static bool is_axis(std::string_view name);

 private:
  static constexpr size_t kSources = static_cast<size_t>(InputSource::Count);
  struct State {
    bool edge_down = false;  // a source went down since the last sample
    bool edge_up = false;
    float value = 0;
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct Channel {
    std::string name;
    bool axis = false;
    std::array<float, kSources> level{};  // per source; buttons use 0 or 1
    State game;                           // what the game reads
    State played;                         // the same without the interface source
    bool waiting = false;  // the game's press of a frame without a physics step, for the next
  };
  Channel* channel(std::string_view name);
  const Channel* channel(std::string_view name) const;
  static bool level_held(const Channel& c, float v);
  // Notes that a source's level went down (or up) on both states it counts in.
  static void edge(Channel& c, InputSource source, bool down);
  static void settle(const Channel& c, State& s, float level);

  std::vector<Channel> channels_;
  bool in_steps_ = false;
  InputSource last_device_ = InputSource::Keyboard;
  InputSettings settings_;
};

}  // namespace engine
