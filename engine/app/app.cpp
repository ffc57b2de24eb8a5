/*
 * Turns the command line into one action and its exit code. Help, version and the class list are
 * answered at once; the other actions build a World, and a run also opens the log and the progress
 * store first. Failures in those two travel as exceptions to run_app, which prints one line and
 * returns the error code. The log, registry, process state, store and random numbers are shared by
 * the whole process, so run sets them up before it loads a scene.
 */
#include "engine/app/app.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "engine/app/class_list.h"
#include "engine/app/command_line.h"
#include "engine/app/data_dir.h"
#include "engine/app/headless_run.h"
#include "engine/app/modules.h"
#include "engine/app/output_file.h"
#include "engine/app/store_setup.h"
#include "engine/app/window_loop.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/one_line.h"
#include "engine/base/process.h"
#include "engine/input/input.h"
#include "engine/map/tiled_project.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/time/random.h"

#ifndef ORBIT_VERSION
#define ORBIT_VERSION "unknown"
#endif

namespace engine {
namespace {

constexpr int kDataError = 1;
constexpr int kUsageError = 2;

// Messages may span lines; one_line keeps each report to a single line on stderr.
void report(const std::string& message) {
  std::fprintf(stderr, "orbit-hop: %s\n", one_line(message).c_str());
}

void register_classes(const GameHooks& hooks) {
  register_engine_classes(registry());
  // The registry is process-wide and refuses a class twice, so the game registers once.
  static bool game_done = false;
  if (game_done || !hooks.register_classes) return;
  // Set before the call, so a hook that throws is not run a second time.
  game_done = true;
  hooks.register_classes(registry());
}

std::filesystem::path data_dir_of(const RunOptions& o, const char* argv0) {
  const char* env = std::getenv("ORBIT_HOP_DATA_DIR");
  // getenv gives null for an unset variable, which a string cannot be built from.
  return find_data_dir(o.data_dir, env ? env : "", executable_path(argv0));
}

int list_classes(const GameHooks& hooks) {
  register_classes(hooks);
  std::fputs((class_list(registry()).dump(2) + "\n").c_str(), stdout);
  return 0;
}

int tiled_project(const CommandLine& cl, const GameHooks& hooks, const char* argv0) {
  process().reset();
  register_classes(hooks);
  World world(data_dir_of(cl.options, argv0));
  // Headless, without sound or music, as only the templates are wanted.
  install_systems(world, {true, false, false});
  write_tiled_project(world, cl.tiled_dir);
  return 0;
}

// Takes the options by value, because it fills in the data folder and perhaps the scene.
int run(RunOptions o, const GameHooks& hooks, const char* argv0) {
  o.data_dir = data_dir_of(o, argv0);
  // Opened first, so that what the later steps log can reach the file. An empty answer from
  // set_log_file means success.
  if (!o.log_file.empty())
    if (std::string why = set_log_file(o.log_file.string()); !why.empty())
      throw DataError(o.log_file.string(), "--log", "cannot open the log file: " + why);
  clear_log_lines();
  process().reset();
  register_classes(hooks);
  set_progress_store(open_run_store(o));
  shared_random().reseed(o.seed);

  World world(o.data_dir);
  // Checked before the audio room creates it, so that it fails with the dump's wording.
  if (o.headless && !o.audio_out.empty()) check_output_file(o.audio_out, "the audio");
  install_systems(world, {o.headless, o.sound, o.music, o.audio_out});
  if (o.touchscreen) world.input().set_last_device(InputSource::Touch);
  if (o.headless) {
    run_headless(world, o, hooks.dump_counters);
    return 0;
  }
  // Only a window run gets here without a scene, since the command line check demands one for
  // --headless.
  if (o.scene.empty()) {
    auto first = world.scene_list().name_at(0);
    if (!first)
      throw DataError((o.data_dir / "scenes" / "scene_list.json").string(), "",
                      "the scene list is empty");
    o.scene = *first;
  }
  // Found now, not when the window closes at the end of a session.
  if (!o.record.empty()) check_output_file(o.record, "the recorded input");
  world.load_scene_now(o.scene);
  return run_window_loop(world, o);
}

}  // namespace

int run_app(int argc, char** argv, const GameHooks& hooks) {
  // With argc 0 there is no program name to skip, and the list stays empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  CommandLine cl;
  try {
    cl = parse_command_line(args);
  } catch (const UsageError& e) {
    report(std::string(e.what()) + " (see orbit-hop --help)");
    return kUsageError;
  }
  if (cl.action == CommandLine::Action::Help) {
    std::fputs(usage_text(), stdout);
    return 0;
  }
  if (cl.action == CommandLine::Action::Version) {
    std::printf("orbit-hop %s\n", ORBIT_VERSION);
    return 0;
  }

  // Needs no data folder, store or log, so it works without them.
  if (cl.action == CommandLine::Action::ListClasses) return list_classes(hooks);

  // Stays a failure unless the action returns normally, so the handlers only have to report.
  int code = kDataError;
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  try {
    code = cl.action == CommandLine::Action::WriteTiledProject ? tiled_project(cl, hooks, argv0)
                                                               : run(cl.options, hooks, argv0);
  } catch (const DataError& e) {
    // The first matching handler wins, so std::exception must come last; it adds "error: " to
    // messages of other kinds.
    report(e.what());
  } catch (const StoreError& e) {
    report(e.what());
  } catch (const std::exception& e) {
    report(std::string("error: ") + e.what());
  }
  // Lines that never reached the log file make the run a failure too.
  if (!cl.options.log_file.empty() && !log_file_error().empty()) {
    report(cl.options.log_file.string() + ": cannot write the log: " + log_file_error());
    code = kDataError;
  }
  // Done after the check above has read log_file_error.
  set_log_file("");
  return code;
}

}  // namespace engine
