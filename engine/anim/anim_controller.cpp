/*
 * Turns a controller's JSON text into an AnimController in which names have become indices and
 * pointers. Reading runs in a fixed order: parameters, then states, then the default state and the
 * transitions, because later parts look up names that earlier ones have stored. Clips come either
 * from the caller's lookup, which the controller only points into, or from inline objects, which
 * the controller owns. A malformed part ends the reading with a DataError carrying a path such as
 * states[2].clip, so the caller gets a complete controller or none.
 */
#include "engine/anim/anim_controller.h"

#include "engine/anim/anim_json.h"
#include "engine/base/error.h"
#include "engine/object/registry.h"

namespace engine {

using anim_json::at;
using anim_json::Json;

int AnimController::parameter_index(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return int(i);
  return -1;
}

// The -1 for an unknown name differs from kAnyState (-2), but both are negative, so neither may be
// used to index states.
int AnimController::state_index(std::string_view n) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return int(i);
  return -1;
}

namespace {

void read_parameters(const Json& j, AnimController& c, const std::string& file) {
  if (!j.is_object())
    throw DataError(file, "parameters",
                    "expected an object of name: false / true (a boolean and its starting "
                    "value) or name: \"trigger\"");
  // nlohmann::json keeps object members sorted by key, so parameter indices follow the names'
  // order, not the order in the file.
  for (const auto& [name, value] : j.items()) {
    AnimParameter p;
    p.name = name;
    if (value.is_boolean()) {
      p.default_value = value.get<bool>();
    } else if (value.is_string() && value.get<std::string>() == "trigger") {
      p.trigger = true;
    } else {
      throw DataError(file, at("parameters", name),
                      "expected false or true (a boolean's starting value) or \"trigger\"");
    }
    c.parameters.push_back(std::move(p));
  }
}

void read_state(const Json& j, AnimController& c, const std::string& file, const std::string& where,
                const ClipLookup& clips) {
  anim_json::expect_keys(j, {"name", "clip", "speed", "scripts"}, file, where);
  AnimState s;
  s.name = anim_json::string_member(j, "name", file, where);
  // "*" is reserved: in a transition's "from" it means any state, so a state of that name could
  // not be referred to.
  if (s.name.empty() || s.name == "*")
    throw DataError(file, at(where, "name"), "expected a state name");
  // Only earlier states are in the list at this point, so a match means a duplicate; transitions
  // find states by name and need it to be unique.
  if (c.state_index(s.name) >= 0)
    throw DataError(file, at(where, "name"), "state \"" + s.name + "\" is defined twice");
  if (auto clip = j.find("clip"); clip != j.end()) {
    if (clip->is_string()) {
      try {
        // Only the address is kept, so the clip behind the lookup must live as long as the
        // controller is used. A failure is rethrown to name this state, with the clip's own error
        // as the message.
        s.clip = &clips(clip->get<std::string>());
      } catch (const DataError& e) {
        throw DataError(file, at(where, "clip"), e.what());
      }
    } else if (clip->is_object()) {
      // own_clips holds pointers, so the clip's address in s.clip stays valid when the vector
      // grows or the controller is moved.
      c.own_clips.push_back(clip_from_json(*clip, file, at(where, "clip"), s.name));
      s.clip = c.own_clips.back().get();
    } else {
      throw DataError(file, at(where, "clip"), "expected a clip name or a clip object");
    }
  }
  s.speed = anim_json::number_member(j, "speed", 1, file, where);
  // Zero is accepted; only negative speeds are refused.
  if (s.speed < 0) throw DataError(file, at(where, "speed"), "must not be negative");
  if (auto scripts = j.find("scripts"); scripts != j.end()) {
    if (!scripts->is_array()) throw DataError(file, at(where, "scripts"), "expected a list");
    for (size_t i = 0; i < scripts->size(); ++i) {
      const Json& n = (*scripts)[i];
      const std::string sw = at(at(where, "scripts"), i);
      if (!n.is_string()) throw DataError(file, sw, "expected a class name");
      // Script classes must already be registered when a controller is read, or their names are
      // rejected here.
      if (!registry().find(n.get<std::string>()))
        throw DataError(file, sw, "unknown class \"" + n.get<std::string>() + "\"");
      s.scripts.push_back(n.get<std::string>());
    }
  }
  c.states.push_back(std::move(s));
}

int state_ref(const Json& obj, const char* key, const AnimController& c, bool any_allowed,
              const std::string& file, const std::string& where) {
  const std::string name = anim_json::string_member(obj, key, file, where);
  if (any_allowed && name == "*") return AnimController::kAnyState;
  // Where any_allowed is false, "*" ends up in this lookup and fails, since read_state accepts no
  // state of that name.
  int i = c.state_index(name);
  if (i < 0) throw DataError(file, at(where, key), "no state \"" + name + "\"");
  return i;
}

AnimCondition read_condition(const Json& j, const AnimController& c, const std::string& file,
                             const std::string& where) {
  AnimCondition cond;
  // The presence of "trigger" picks the form, so adding "equals" to a trigger is an unknown key. A
  // value that is not an object falls through to the expect_keys below, which reports it.
  if (j.is_object() && j.contains("trigger")) {
    anim_json::expect_keys(j, {"trigger"}, file, where);
    const std::string name = anim_json::string_member(j, "trigger", file, where);
    cond.parameter = c.parameter_index(name);
    // The index is tested first, so -1 never reaches the vector. A boolean's name is refused here,
    // just as a trigger's is in the other form.
    if (cond.parameter < 0 || !c.parameters[size_t(cond.parameter)].trigger)
      throw DataError(file, at(where, "trigger"), "no trigger parameter \"" + name + "\"");
    return cond;
  }
  anim_json::expect_keys(j, {"bool", "equals"}, file, where);
  const std::string name = anim_json::string_member(j, "bool", file, where);
  cond.parameter = c.parameter_index(name);
  if (cond.parameter < 0 || c.parameters[size_t(cond.parameter)].trigger)
    throw DataError(file, at(where, "bool"), "no boolean parameter \"" + name + "\"");
  // bool_member would quietly give true for an absent key, so the requirement is enforced before
  // the call.
  if (!j.contains("equals")) throw DataError(file, at(where, "equals"), "missing (true or false)");
  cond.equals = anim_json::bool_member(j, "equals", true, file, where);
  return cond;
}

AnimTransition read_transition(const Json& j, const AnimController& c, const std::string& file,
                               const std::string& where) {
  anim_json::expect_keys(j, {"from", "to", "when", "exitTime"}, file, where);
  AnimTransition t;
  t.from = state_ref(j, "from", c, true, file, where);
  t.to = state_ref(j, "to", c, false, file, where);
  if (auto when = j.find("when"); when != j.end()) {
    if (!when->is_array()) throw DataError(file, at(where, "when"), "expected a list");
    for (size_t i = 0; i < when->size(); ++i)
      t.conditions.push_back(read_condition((*when)[i], c, file, at(at(where, "when"), i)));
  }
  if (j.contains("exitTime")) {
    // Kept as a flag because an exit time of 0 is valid and must differ from having none.
    t.has_exit_time = true;
    t.exit_time = anim_json::number_member(j, "exitTime", 0, file, where);
    if (t.exit_time < 0) throw DataError(file, at(where, "exitTime"), "must not be negative");
  }
  // An empty "when" list counts as no conditions here, the same as leaving the key out.
  if (t.conditions.empty() && !t.has_exit_time)
    throw DataError(file, where, "a transition needs conditions (\"when\") or an \"exitTime\"");
  if (t.from == AnimController::kAnyState && t.conditions.empty())
    throw DataError(file, where, "a transition from any state (\"*\") needs conditions");
  return t;
}

}  // namespace

std::unique_ptr<AnimController> parse_controller(std::string_view text, const std::string& file,
                                                 const std::string& name, const ClipLookup& clips) {
  const Json j = anim_json::parse(text, file);
  anim_json::expect_keys(j, {"realTime", "parameters", "states", "defaultState", "transitions"},
                         file, "");
  auto c = std::make_unique<AnimController>();
  c->name = name;
  c->file = file;
  c->real_time = anim_json::bool_member(j, "realTime", false, file, "");
  if (j.contains("parameters")) read_parameters(j["parameters"], *c, file);

  auto states = j.find("states");
  // At least one state is required, so default_state's initial 0 is a valid index when
  // "defaultState" is absent.
  if (states == j.end() || !states->is_array() || states->empty())
    throw DataError(file, "states", "expected a list of at least one state");
  for (size_t i = 0; i < states->size(); ++i)
    read_state((*states)[i], *c, file, at("states", i), clips);
  if (j.contains("defaultState"))
    c->default_state = state_ref(j, "defaultState", *c, false, file, "");

  if (auto transitions = j.find("transitions"); transitions != j.end()) {
    if (!transitions->is_array()) throw DataError(file, "transitions", "expected a list");
    // Splitting and rejoining keeps the file order within each group: idle to run, * to hit, run
    // to idle becomes * to hit, idle to run, run to idle.
    std::vector<AnimTransition> any, others;
    for (size_t i = 0; i < transitions->size(); ++i) {
      AnimTransition t = read_transition((*transitions)[i], *c, file, at("transitions", i));
      (t.from == AnimController::kAnyState ? any : others).push_back(std::move(t));
    }
    c->transitions = std::move(any);
    for (auto& t : others) c->transitions.push_back(std::move(t));
  }
  return c;
}

}  // namespace engine
