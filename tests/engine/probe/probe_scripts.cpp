/*
 * Collects what scripts do during a test in one process-wide journal, and gives tests the means to
 * load scenes that use those scripts. The classes must be registered before a scene can name them.
 * From then on their moments append to the journal in the order they run, and the test reads it
 * back. Load errors come back as text, and temporary data folders last as long as the object that
 * made them.
 */
#include "engine/probe/probe_scripts.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/app/modules.h"
#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace probe {

std::vector<std::string>& journal() {
  // The list is made on first use and shared by all callers. Nothing here empties it, so entries
  // from an earlier test stay until someone clears them.
  static std::vector<std::string> j;
  return j;
}

// The two waits split the notes into three separate moments. Each note reads the label through the
// Recorder, so the object must outlive the running sequence.
engine::Sequence Recorder::Blink() {
  note("blink0");
  co_await engine::wait_game(0.5f);
  note("blink1");
  co_await engine::next_frame();
  note("blink2");
}

void Recorder::describe(engine::ClassBuilder<Recorder>& c) {
  c.field("label", &Recorder::label)
      .field("count", &Recorder::count)
      .field("speed", &Recorder::speed)
      .field("flag", &Recorder::flag)
      .field("target", &Recorder::target)
      .field("peer", &Recorder::peer)
      .field("points", &Recorder::points)
      .field("flags", &Recorder::flags)
      .field("spawn", &Recorder::spawn)
      .method("Ping", &Recorder::Ping)
      .method("Blink", &Recorder::Blink);
}

void Fire2Watch::on_physics_step() {
  if (world().input().pressed("Fire2")) journal().push_back("step");
}

void Fire2Watch::on_frame() {
  if (!world().input().pressed("Fire2")) return;
  journal().push_back("frame");
  // The entry is written before the press is taken away, so the consuming frame still appears in
  // the journal.
  if (consume) world().input().consume("Fire2");
}

void register_classes() {
  // Later calls return at once, so any number of tests may call this without adding the same names
  // twice.
  static bool done = false;
  if (done) return;
  done = true;
  engine::register_engine_classes(engine::registry());
  engine::registry().add<Recorder>("Recorder");
  engine::registry().add<Counter>("Counter");
  // One class, two registered names: lookups by class use the name.
  engine::registry().add<Counter>("CounterTwin");
  engine::registry().add<Checked>("Checked");
  engine::registry().add<Fire2Watch>("Fire2Watch");
}

std::string load_error(engine::World& world, std::string_view scene_json,
                       const std::string& scene_name) {
  try {
    world.load_scene_text(scene_json, scene_name);
  } catch (const engine::DataError& e) {
    return e.what();
  }
  return "";
}

DataDir::DataDir() {
  // The generator is seeded once per process, and each folder draws a new 64-bit number, which
  // keeps folders alive at the same time apart.
  static std::mt19937_64 rng(std::random_device{}());
  path =
      (std::filesystem::temp_directory_path() / ("orbit-core-" + std::to_string(rng()))).string();
  std::filesystem::create_directories(path + "/scenes");
  std::filesystem::create_directories(path + "/templates");
}

DataDir::~DataDir() {
  // With an error code, a failed removal does not throw; an exception leaving a destructor would
  // end the program.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

void DataDir::write(const std::string& relative, const std::string& text) const {
  std::filesystem::path p = std::filesystem::path(path) / relative;
  std::filesystem::create_directories(p.parent_path());
  // Binary mode keeps line endings as given, and the temporary stream closes at the end of the
  // statement, so the file can be read on return.
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace probe
