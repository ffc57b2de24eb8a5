#pragma once
// Runs an animation controller on its object. Class "Animator".
//
// Scripts set the controller's parameters (booleans and triggers) by name; once a frame, after
// the scripts' frame moments, the animator advances the current state's clip, takes at most one
// transition whose conditions hold (consuming the triggers it used), and runs the state
// scripts of the state it is in. The default state is entered in the first frame. A disabled
// or inactive animator stands still and keeps its state and parameters.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/anim/animated.h"
#include "engine/anim/clip_playback.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {

class StateScript;

class Animator : public Animated {
 public:
  static void describe(ClassBuilder<Animator>& c);

  // Name of assets/anim/<name>.json. The controller and the clip files it names must exist and
  // be well formed, or the scene is not loaded.
  std::string controller;

  // Parameters by name. An unknown name, or a trigger used as a boolean (or the other way
  // round), is logged once and otherwise ignored; get_bool then reads false.
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  // True while the trigger is set and not yet used by a transition.
  bool get_trigger(std::string_view name) const;

  // Name of the current state; empty before the first frame (or without a controller).
  const std::string& state() const;
  bool in_state(std::string_view name) const { return state() == name; }
  // Seconds (scaled by the state's speed) since the current state was entered.
  double state_time() const { return playback_.time(); }
  // Same, in lengths of the state's clip.
  double normalized_time() const { return playback_.normalized_time(); }
  // The controller in use; nullptr when it could not be read.
  const AnimController* controller_data() const { return ctrl_; }

  void check_fields(FieldCheck& check) const;
  void on_create() override;
  void advance(const Clock& clock) override;

 private:
  int parameter(std::string_view name, bool trigger) const;
  int pick_transition();
  void enter(int state);
  void run_state_scripts(bool entering);

  // What every frame reads first, together in the component's first lines.
  const AnimController* ctrl_ = nullptr;
  int state_ = -1;
  std::vector<Handle> scripts_;  // state scripts of the current state
  ClipPlayback playback_;
  std::vector<char> values_;  // per parameter: a boolean's value, or whether a trigger is set
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
