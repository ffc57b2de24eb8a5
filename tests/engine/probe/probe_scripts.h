#pragma once
// Test-only script classes that write what happens to them into a shared journal, so tests can
// check the order and timing of moments.

#include <string>
#include <vector>

#include "engine/base/sequence.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"

namespace probe {

// Every moment appends "<name>:<moment>".
std::vector<std::string>& journal();

class Recorder : public engine::Script {
 public:
  std::string label = "r";
  int32_t count = 0;
  float speed = 1.5f;
  bool flag = false;
  engine::ObjectRef target;
  engine::Ref<Recorder> peer;
  std::vector<engine::ObjectRef> points;
  std::vector<bool> flags;
  engine::TemplateRef spawn;

  void on_create() override { note("create"); }
  void on_activate() override { note("activate"); }
  void on_init() override { note("init"); }
  void on_physics_step() override { note("physics"); }
  void on_frame() override { note("frame"); }
  void on_after_frame() override { note("after"); }
  void on_deactivate() override { note("deactivate"); }
  void on_remove() override { note("remove"); }
  void Ping() {
    note("ping");
    ++count;
  }
  engine::Sequence Blink();

  static void describe(engine::ClassBuilder<Recorder>& c);

 private:
  void note(const char* what) { journal().push_back(label + ":" + what); }
};

// Quiet: no moments recorded, methods to count calls (Add counts by a number).
class Counter : public engine::Script {
 public:
  int32_t calls = 0;
  void Tick() { ++calls; }
  void Add(float n) { calls += static_cast<int32_t>(n); }
  static void describe(engine::ClassBuilder<Counter>& c) {
    c.field("calls", &Counter::calls).method("Tick", &Counter::Tick).method("Add", &Counter::Add);
  }
};

// Checks its own values at load: size must not be negative.
class Checked : public engine::Script {
 public:
  int32_t size = 0;
  void check_fields(engine::FieldCheck& check) const {
    if (size < 0) check.error("size", "must not be negative");
  }
  static void describe(engine::ClassBuilder<Checked>& c) { c.field("size", &Checked::size); }
};

// Writes "step" for each physics step and "frame" for each frame in which "Fire2" reads as
// pressed; with consume set, takes the press away in its frame moment.
class Fire2Watch : public engine::Script {
 public:
  bool consume = false;
  void on_physics_step() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<Fire2Watch>& c) {
    c.field("consume", &Fire2Watch::consume);
  }
};

void register_classes();

// Loads a scene from JSON text; the DataError's message, or "" when it loaded.
std::string load_error(engine::World& world, std::string_view scene_json,
                       const std::string& scene_name = "fixture");

// A world on a temporary data folder holding the given scene list, scenes and templates.
struct DataDir {
  DataDir();
  ~DataDir();
  void write(const std::string& relative, const std::string& text) const;
  std::string path;
};

}  // namespace probe
