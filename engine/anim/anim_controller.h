#pragma once
// Animation controllers: data read from assets/anim/<name>.json. A controller has boolean
// parameters and triggers, states that each play a clip (and may carry state scripts), and
// transitions between states on conditions over the parameters, optionally after an exit time.
// See engine/anim/README.md for the format.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.h"

namespace engine {

struct AnimParameter {
  std::string name;
  bool trigger = false;        // else a boolean
  bool default_value = false;  // booleans only
};

struct AnimCondition {
  int parameter = -1;  // index into AnimController::parameters
  bool equals = true;  // booleans: the value that passes; triggers: unused (set passes)
};

struct AnimTransition {
  int from = -1;  // state index; kAnyState: from every other state
  int to = -1;
  std::vector<AnimCondition> conditions;  // all must hold
  bool has_exit_time = false;
  float exit_time = 0;  // in clip lengths since the state was entered (1: one full pass)
};

struct AnimState {
  std::string name;
  const AnimClip* clip = nullptr;  // none: the state animates nothing
  float speed = 1;
  std::vector<std::string> scripts;  // classes of state scripts on the animated object
};

struct AnimController {
  static constexpr int kAnyState = -2;

  std::string name;
  std::string file;
  bool real_time = false;  // advances on real time instead of game time
  std::vector<AnimParameter> parameters;
  std::vector<AnimState> states;
  int default_state = 0;
  // Any-state transitions first, then the others, each group in file order: the first whose
  // conditions hold is taken.
  std::vector<AnimTransition> transitions;
  std::vector<std::unique_ptr<AnimClip>> own_clips;  // clips written inline

  int parameter_index(std::string_view name) const;
  int state_index(std::string_view name) const;
};

// Finds a clip file by name (loading it on first use); throws DataError when it is missing.
using ClipLookup = std::function<const AnimClip&(std::string_view name)>;

// Reads a controller file's text. Throws DataError naming the file and the key.
std::unique_ptr<AnimController> parse_controller(std::string_view text, const std::string& file,
                                                 const std::string& name, const ClipLookup& clips);

}  // namespace engine
