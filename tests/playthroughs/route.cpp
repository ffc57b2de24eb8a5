// Writes a winning run without a window: plays a level headless from a route, a few lines
// that say what to press and until when, and writes the inputs it gave as a timeline that
// `orbit-hop --headless --input` replays frame for frame.
//
//   playthrough_route --scene main --route main.route --out main.timeline [--seed 1]
//                     [--set KEY=VALUE]... [--data DIR]
//
// A route, one command a line ('#' at the start or after a blank starts a comment):
//
//   hold Horizontal 1     an axis, held until changed
//   press Jump            a button down for one frame
//   down Fire3 / up Fire3 a button held down, and let go
//   wait 30               30 frames (wait 30 until ...: at most 30, fewer once it holds)
//   until x >= 24.5       frames until the character's centre passes 24.5 (also x <=, y >=,
//                         y <=, and vx, vy for its velocity; "until frog x >= 3" for the first
//                         object called frog, "frog dx >= 3" for frog 3 or more to the
//                         character's right (dy above it), "frog speed >= 7" for how fast it
//                         moves), or until
//                         empty (no apples left), apples N (N or more), far NAME D (more
//                         than D away), grounded,
//                         airborne, falling, scene NAME, quit (the game asked to end), near
//                         NAME D (the first active object called NAME is D or less away
//                         sideways), gone NAME (none is left), close NAME D (some active object
//                         called NAME is D or less away, in a straight line: a shot coming) or
//                         clear NAME D (none is), coming NAME (it moves sideways towards the
//                         character) or going NAME (away from it), since MARK N (N frames or
//                         more since "mark MARK", or it was never marked); at most 3600 frames
//                         (a minute), else the route fails
//   every 20 Fire3 [for 120] until gone boss
//                         presses a button every 20 frames until the condition holds (at
//                         most 3600 frames, a failure; or at most 120, then goes on)
//   face NAME             turns towards the first object called NAME (one frame of Horizontal)
//   toward NAME           holds Horizontal towards it (away NAME: away from it)
//   mark MARK             notes the frame, for "since MARK N"
//   repeat until ...      the commands up to the matching "end", again until the condition
//   ...                   holds (tested before each round; each time it is entered it may run
//   end                   five minutes, and every round must run a frame)
//   when ...              the commands up to the matching "else" or "end" once, if the
//   ...                   condition holds as the run gets there, else those after the "else"
//   else                  (a route that reacts to what it finds)
//   ...
//   end
//   Conditions are joined with "and" and "or" ("and" binds closer): until near boss 3 and
//   coming boss or gone boss; "not" before one turns it about: when not since hit 60.
//   log [NAME...]         prints the frame, the character's place, health, lives and score,
//                         and where the objects called NAME are
//
// A name with spaces goes in double quotes ("Enemy (1)(Clone)"); "platform#2" is the second
// active object of that name, "shot#near" the one nearest the character sideways.
//
// Routes are put together from others, so that one route plays the whole game through the
// levels' own routes:
//
//   include FILE          the commands of another route (FILE beside this one)
//   play SCENE            waits until SCENE is entered, then plays SCENE.route (beside this one)
//   if listed SCENE       the commands up to the matching "end" only when the scene list names
//   ...                   SCENE (a level still being drawn is left out); "if unlisted SCENE" only
//   end                   when it does not
//
// The run is the headless program's: the same store values, seed and 60 frames a second.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/input/timeline.h"
#include "engine/object/registry.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "game/core/counters.h"
#include "game/game_classes.h"
#include "game/player/player_controller.h"

namespace {

struct Runner {
  engine::World& world;
  std::ofstream& out;
  int frame = 0;  // frames run so far; the next is frame + 1
  std::map<std::string, float> axes;
  std::vector<std::string> release_next;  // buttons pressed for one frame

  engine::Object* player() const { return world.find_object("player"); }
  // The first active object called name; "name#2" for the second, "name#near" for the one
  // nearest the character.
  engine::Object* find(const std::string& name) const {
    size_t hash = name.rfind('#');
    if (hash == std::string::npos) return world.find_object(name);
    const std::string base = name.substr(0, hash), which = name.substr(hash + 1);
    engine::Object* p = player();
    engine::Object* nearest = nullptr;
    int k = which == "near" ? 0 : std::stoi(which);
    for (engine::Object* o : world.objects()) {
      if (!o->active() || o->name() != base) continue;
      if (k > 0 && --k == 0) return o;
      if (k == 0 && p &&
          (!nearest || std::abs(o->position().x - p->position().x) <
                           std::abs(nearest->position().x - p->position().x)))
        nearest = o;
    }
    return nearest;
  }

  void send(const std::string& name, engine::TimelineEvent::Kind kind, float value = 0) {
    engine::write_timeline_event(out, frame + 1, name, kind, value);
    if (kind == engine::TimelineEvent::Kind::Axis)
      world.input().set_axis(engine::InputSource::Timeline, name, value);
    else
      world.input().set_button(engine::InputSource::Timeline, name,
                               kind == engine::TimelineEvent::Kind::Down);
  }

  void step() {
    world.step(1.0f / 60.0f);
    ++frame;
    for (const std::string& b : release_next) send(b, engine::TimelineEvent::Kind::Up);
    release_next.clear();
  }

  std::string where() const {
    std::ostringstream s;
    s << "frame " << frame << " scene " << world.scene().name;
    if (engine::Object* p = player()) {
      auto* move = p->get<PlayerController>();
      s << " x " << p->position().x << " y " << p->position().y;
      if (auto* body = p->get<engine::Body>()) s << " vy " << body->velocity().y;
      if (move)
        s << (move->grounded ? " grounded" : " airborne") << (move->facingRight ? " >" : " <");
    }
    engine::Store& st = engine::progress_store();
    s << " health " << st.get("PlayerCurrentHealth") << " lives " << st.get("PlayerCurrentLives")
      << " score " << st.get("CurrentPlayerScore") << " apples " << shared_counters().ammo;
    return s.str();
  }

  // Each repeat's frame when the run last entered it, and when its last round began, by its
  // place in the route.
  std::map<size_t, int> entered, round_began;
  std::map<std::string, int> marks;  // the frame of each mark

  // Whether the conditions that start at word `from` hold: "near X 3 or gone X", where "and"
  // binds closer than "or" ("near X 3 and coming X or gone X").
  bool holds_any(const std::vector<std::string>& w, size_t from) const {
    std::vector<std::string> one{"until"};
    bool all = true;  // every condition so far of the group that "or" ends
    for (size_t i = from; i <= w.size(); ++i) {
      if (i == w.size() || w[i] == "or" || w[i] == "and") {
        all = all && one.size() > 1 && holds(one);
        one.resize(1);
        if (i < w.size() && w[i] == "and") continue;
        if (all) return true;
        all = true;
      } else {
        one.push_back(w[i]);
      }
    }
    return false;
  }

  // How fast an object moves: its body's velocity (none without a body).
  static engine::Vec2 velocity(const engine::Object& o) {
    const auto* body = o.get<engine::Body>();
    return body ? body->velocity() : engine::Vec2{};
  }

  bool holds(const std::vector<std::string>& w) const {
    if (w.size() > 2 && w[1] == "not") {
      std::vector<std::string> rest{w[0]};
      rest.insert(rest.end(), w.begin() + 2, w.end());
      return !holds(rest);
    }
    engine::Object* p = player();
    if (w[1] == "scene") return world.scene().name == w[2];
    if (w[1] == "quit") return world.quit_requested();
    if (w[1] == "gone") return find(w[2]) == nullptr;
    if (w[1] == "empty") return shared_counters().ammo <= 0;
    if (w[1] == "since") {
      auto mark = marks.find(w[2]);  // never marked: long ago
      return mark == marks.end() || frame - mark->second >= std::stoi(w[3]);
    }
    if (w[1] == "apples") return shared_counters().ammo >= std::stoi(w[2]);
    if (w[1] == "close" || w[1] == "clear") {
      bool close = false;
      const float d = std::stof(w[3]);
      for (engine::Object* o : world.objects())
        if (p && o->active() && o->name() == w[2]) {
          const engine::Vec3 at = o->position(), own = p->position();
          close = close || std::hypot(at.x - own.x, at.y - own.y) <= d;
        }
      return w[1] == "close" ? close : !close;
    }
    if (w[1] == "coming" || w[1] == "going") {
      engine::Object* o = find(w[2]);
      const float towards = o && p ? (p->position().x - o->position().x) * velocity(*o).x : 0;
      return w[1] == "coming" ? towards > 0 : towards < 0;
    }
    if (w[1] == "near" || w[1] == "far") {
      engine::Object* o = find(w[2]);
      if (!p || !o) return false;
      bool near = std::abs(o->position().x - p->position().x) <= std::stof(w[3]);
      return w[1] == "near" ? near : !near;
    }
    if (!p || !p->active()) return false;
    auto* move = p->get<PlayerController>();
    if (w[1] == "grounded") return move && move->grounded;
    if (w[1] == "airborne") return move && !move->grounded;
    if (w[1] == "falling") {
      auto* body = p->get<engine::Body>();
      return body && body->velocity().y < 0;
    }
    // "x >= 3" for the character, "NAME x >= 3" for another object; also y, dx, dy, vx, vy and
    // speed.
    size_t k = w.size() == 5 ? 2 : 1;
    engine::Object* o = k == 2 ? find(w[1]) : p;
    if (!o) return false;
    if (w.size() < k + 3) return false;
    float v = std::stof(w[k + 2]);
    const engine::Vec2 vel = velocity(*o);
    float at = w[k] == "x"    ? o->position().x
               : w[k] == "y"  ? o->position().y
               : w[k] == "dx" ? o->position().x - p->position().x
               : w[k] == "dy" ? o->position().y - p->position().y
               : w[k] == "vx" ? vel.x
               : w[k] == "vy" ? vel.y
                              : std::hypot(vel.x, vel.y);
    return w[k + 1] == ">=" ? at >= v : at <= v;
  }
};

// One command of a route, with where it was written.
struct Command {
  std::string file;
  int line_no;
  std::string text;
  std::vector<std::string> w;
};

// Appends the commands of a route file, reading includes and plays in their place and keeping
// an "if listed" block only when the scene list names its scene. False with a message on error.
bool read_route(const std::filesystem::path& file, engine::World& world,
                std::vector<Command>& commands, std::string& error, int depth) {
  if (depth > 16) {
    error = file.string() + ": routes include one another more than 16 deep";
    return false;
  }
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot read the route";
    return false;
  }
  const std::filesystem::path dir = file.parent_path();
  // Open blocks, by their first word: an "if"'s "end" is dropped.
  std::vector<std::string> blocks;
  int skipping = 0;  // depth of blocks inside a left-out "if", counting it
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    // A comment starts with '#' at the start of the line or after a blank ("platform#2" is a
    // name).
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.resize(i);
        break;
      }
    std::istringstream ws(line);
    std::vector<std::string> w;
    for (std::string t; ws >> std::quoted(t);) w.push_back(t);
    if (w.empty()) continue;
    const std::string where = file.string() + ":" + std::to_string(line_no) + ": ";
    const bool opens = w[0] == "repeat" || w[0] == "when" || w[0] == "if";
    if (skipping) {
      if (opens) ++skipping;
      if (w[0] == "end") --skipping;
      continue;
    }
    if (w[0] == "if") {
      if (w.size() != 3 || (w[1] != "listed" && w[1] != "unlisted")) {
        error = where + "expected \"if listed SCENE\" or \"if unlisted SCENE\"";
        return false;
      }
      if (world.scene_list().index_of(w[2]).has_value() == (w[1] == "listed"))
        blocks.push_back("if");
      else
        skipping = 1;
      continue;
    }
    if (w[0] == "repeat" || w[0] == "when") blocks.push_back(w[0]);
    if (w[0] == "else" && (blocks.empty() || blocks.back() != "when")) {
      error = where + "else outside a when";
      return false;
    }
    if (w[0] == "end") {
      if (blocks.empty()) {
        error = where + "end without a block";
        return false;
      }
      const bool was_if = blocks.back() == "if";
      blocks.pop_back();
      if (was_if) continue;
    }
    if (w[0] == "include" || w[0] == "play") {
      if (w.size() != 2) {
        error = where + "expected \"" + w[0] + " NAME\"";
        return false;
      }
      if (w[0] == "play")
        commands.push_back(
            {file.string(), line_no, "until scene " + w[1], {"until", "scene", w[1]}});
      const std::string name = w[0] == "play" ? w[1] + ".route" : w[1];
      if (!read_route(dir / name, world, commands, error, depth + 1)) return false;
      continue;
    }
    commands.push_back({file.string(), line_no, line, std::move(w)});
  }
  if (!blocks.empty() || skipping) {
    error = file.string() + ": a block is never ended";
    return false;
  }
  return true;
}

// Where the run goes on from each block's words (read_route has checked that every block is
// ended): a "repeat"'s end, a "when"'s "else" or end, an "else"'s end, and the command that
// opened each "end".
std::vector<size_t> match_blocks(const std::vector<Command>& commands) {
  std::vector<size_t> match(commands.size(), 0), open, elses;
  for (size_t pc = 0; pc < commands.size(); ++pc) {
    const std::string& cmd = commands[pc].w[0];
    if (cmd == "repeat" || cmd == "when") {
      open.push_back(pc);
      elses.push_back(0);
    }
    if (cmd == "else") {
      match[open.back()] = pc;
      elses.back() = pc;
    }
    if (cmd == "end") {
      match[pc] = open.back();
      match[elses.back() ? elses.back() : open.back()] = pc;
      open.pop_back();
      elses.pop_back();
    }
  }
  return match;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene, route, out_file, data = ORBIT_ASSETS_DIR;
  uint64_t seed = 1;
  std::vector<std::pair<std::string, int32_t>> sets;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--scene")
      scene = v;
    else if (a == "--route")
      route = v;
    else if (a == "--out")
      out_file = v;
    else if (a == "--seed")
      seed = std::stoull(v);
    else if (a == "--data")
      data = v;
    else if (a == "--set")
      sets.push_back({v.substr(0, v.find('=')), std::stoi(v.substr(v.find('=') + 1))});
  }
  if (scene.empty() || route.empty() || out_file.empty()) {
    std::fprintf(stderr,
                 "usage: playthrough_route --scene S --route R --out T [--seed N] "
                 "[--set K=V]...\n");
    return 2;
  }
  engine::process().reset();
  engine::register_engine_classes(engine::registry());
  register_game_classes(engine::registry());
  auto store = std::make_unique<engine::MemoryStore>();
  for (auto& [k, v] : sets) store->set(k, v);
  engine::set_progress_store(std::move(store));
  engine::shared_random().reseed(seed);
  engine::World world(data);
  engine::install_systems(world, {});
  world.load_scene_now(scene);

  std::ofstream out(out_file);
  out << "# A winning run of " << scene
      << ", written by playthrough_route (tests/playthroughs/route.cpp) from "
      << std::filesystem::path(route).filename().string() << "\n";
  Runner r{world, out};

  // The route's commands, each with its file and line, includes and plays read in their place.
  std::vector<Command> commands;
  std::string read_error;
  if (!read_route(route, world, commands, read_error, 0)) {
    std::fprintf(stderr, "%s\n", read_error.c_str());
    return 2;
  }
  auto fail = [&](const Command& c, const char* what) {
    std::fprintf(stderr, "%s:%d: %s %s: %s\n", c.file.c_str(), c.line_no, c.text.c_str(), what,
                 r.where().c_str());
    return 1;
  };
  const std::vector<size_t> match = match_blocks(commands);
  size_t looped = commands.size();  // the "repeat" its "end" has just sent the run back to
  for (size_t pc = 0; pc < commands.size(); ++pc) {
    const Command& c = commands[pc];
    const std::vector<std::string>& w = c.w;
    const std::string& cmd = w[0];
    if (cmd == "hold") {
      r.send(w[1], engine::TimelineEvent::Kind::Axis, std::stof(w[2]));
    } else if (cmd == "press") {
      r.send(w[1], engine::TimelineEvent::Kind::Down);
      r.release_next.push_back(w[1]);
      r.step();
    } else if (cmd == "down" || cmd == "up") {
      r.send(w[1],
             cmd == "down" ? engine::TimelineEvent::Kind::Down : engine::TimelineEvent::Kind::Up);
    } else if (cmd == "wait") {
      // wait N, or wait N until ...: at most N frames
      const bool until = w.size() > 2 && w[2] == "until";
      for (int n = std::stoi(w[1]); n > 0 && !(until && r.holds_any(w, 3)); --n) r.step();
    } else if (cmd == "until") {
      int n = 0;
      while (!r.holds_any(w, 1)) {
        if (++n > 3600) return fail(c, "never held");
        r.step();
      }
    } else if (cmd == "every") {
      // every N BUTTON [for FRAMES] until ...
      bool bounded = w[3] == "for";
      int n = 0, period = std::stoi(w[1]), most = bounded ? std::stoi(w[4]) : 3600;
      while (!r.holds_any(w, bounded ? 6 : 4)) {
        if (n % period == 0) {
          r.send(w[2], engine::TimelineEvent::Kind::Down);
          r.release_next.push_back(w[2]);
        }
        if (++n > most) {
          if (bounded) break;
          return fail(c, "never held");
        }
        r.step();
      }
    } else if (cmd == "face" || cmd == "toward" || cmd == "away") {
      engine::Object* o = r.find(w[1]);
      engine::Object* p = r.player();
      float dir = o && p && o->position().x < p->position().x ? -1.0f : 1.0f;
      if (cmd == "away") dir = -dir;
      r.send("Horizontal", engine::TimelineEvent::Kind::Axis, dir);
      if (cmd == "face") {
        r.step();
        r.send("Horizontal", engine::TimelineEvent::Kind::Axis, 0);
      }
    } else if (cmd == "repeat") {
      // repeat until ... / end: the commands between, again and again until the condition
      // holds (tested before each round). Each time the loop is entered it may run five minutes
      // (a repeat inside another counts afresh in every round of the outer one); a round that
      // runs no frame changes nothing, so it would go round for ever.
      const bool again = looped == pc;
      looped = commands.size();
      if (r.holds_any(w, 2)) {
        pc = match[pc];
        continue;
      }
      if (!again) {
        r.entered[pc] = r.frame;
      } else if (r.round_began[pc] == r.frame) {
        return fail(c, "ran a round without a frame");
      } else if (r.frame - r.entered[pc] > 5 * 3600) {
        return fail(c, "ran five minutes");
      }
      r.round_began[pc] = r.frame;
    } else if (cmd == "when") {
      if (!r.holds_any(w, 1)) pc = match[pc];  // on after its "else" or its "end"
    } else if (cmd == "else") {
      pc = match[pc];  // the "when" held: on after the "end"
    } else if (cmd == "end") {
      if (commands[match[pc]].w[0] == "repeat") {
        looped = match[pc];
        pc = match[pc] - 1;  // back to the test
      }
    } else if (cmd == "mark") {
      r.marks[w[1]] = r.frame;
    } else if (cmd == "log") {
      std::string extra;
      for (size_t i = 1; i < w.size(); ++i)
        if (engine::Object* o = r.find(w[i]))
          extra += " " + w[i] + " at " + std::to_string(o->position().x) + ", " +
                   std::to_string(o->position().y);
      std::printf("%s:%d: %s%s\n", c.file.c_str(), c.line_no, r.where().c_str(), extra.c_str());
    } else {
      std::fprintf(stderr, "%s:%d: unknown command %s\n", c.file.c_str(), c.line_no, cmd.c_str());
      return 2;
    }
  }
  std::printf("%s\n", r.where().c_str());
  for (const std::string& l : engine::log_lines()) std::printf("log: %s\n", l.c_str());
  return 0;
}
