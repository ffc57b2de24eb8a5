#pragma once
// A world for tests, the way a headless run makes one: fresh process state, the engine's
// classes, a World on assets/ with its systems installed headless, 60 frames a second.
//
//   test::TestWorld t;
//   t.load(R"({"objects": [{"name": "player", "components": [{"class": "Mover"}]}]})");
//   t.set_axis("Horizontal", 1);  // held until changed
//   t.press("Jump");              // down for the next frame, up for the one after
//   t.step(30);
//   EXPECT_GT(t.object("player").position().x, 0);
//
// Header-only so that every test program can use it without build changes.

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/dump.h"
#include "engine/app/modules.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace test {

class TestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;  // seconds of real time per step

  // register_extra adds classes after the engine's (the game's, or a test's own). The registry
  // is process-wide and refuses a class twice, so pass a function that registers only once
  // (see register_once below).
  // data_dir: the game's assets, or a copy of them a test changed.
  explicit TestWorld(const std::function<void()>& register_extra = {},
                     const std::filesystem::path& data_dir = ORBIT_ASSETS_DIR) {
    engine::process().reset();
    engine::clear_log_lines();
    engine::register_engine_classes(engine::registry());
    if (register_extra) register_extra();
    world_ = std::make_unique<engine::World>(data_dir);
    engine::install_systems(*world_, engine::WorldSetup{});
  }
  virtual ~TestWorld() = default;
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  engine::World& world() { return *world_; }
  engine::World* operator->() { return world_.get(); }

  // --- scenes ---
  // Builds a scene from JSON text (the scene file format). Throws engine::DataError.
  void load(std::string_view json, const std::string& name = "fixture") {
    world_->load_scene_text(json, name);
  }
  // Loads a scene of assets/scenes/scene_list.json. Throws engine::DataError.
  void load_scene(std::string_view name) { world_->load_scene_now(name); }

  // --- frames ---
  // Runs n frames of 1/60 s, applying pending input before each.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      world_->step(kFrame);
      // A press lasts one frame: release it before the next.
      for (const std::string& b : releases_)
        world_->input().set_button(engine::InputSource::Timeline, b, false);
      releases_.clear();
    }
  }
  // Runs frames until at least `seconds` of real time have passed (rounded up to frames).
  void step_seconds(float seconds) { step(static_cast<int>(std::ceil(seconds / kFrame - 1e-4f))); }
  // Runs frames until cond() holds, at most max_frames; returns whether it held.
  bool step_until(const std::function<bool()>& cond, int max_frames = 600) {
    for (int i = 0; i < max_frames; ++i) {
      if (cond()) return true;
      step();
    }
    return cond();
  }

  // --- input (as the timeline source; takes effect at the next frame) ---
  // Down on the next frame, up on the one after: reads as pressed once.
  void press(std::string_view button) {
    world_->input().set_button(engine::InputSource::Timeline, button, true);
    releases_.emplace_back(button);
  }
  // Down from the next frame until release().
  void hold(std::string_view button) {
    world_->input().set_button(engine::InputSource::Timeline, button, true);
  }
  void release(std::string_view button) {
    world_->input().set_button(engine::InputSource::Timeline, button, false);
  }
  // Held at this value (-1 to 1) until changed.
  void set_axis(std::string_view axis, float value) {
    world_->input().set_axis(engine::InputSource::Timeline, axis, value);
  }

  // --- objects ---
  // First active object with this name; throws (failing the test with the name) when none.
  engine::Object& object(std::string_view name) const {
    if (engine::Object* o = world_->find_object(name)) return *o;
    throw std::runtime_error("no active object named \"" + std::string(name) + "\"");
  }
  // First active object with this name, or nullptr.
  engine::Object* find(std::string_view name) const { return world_->find_object(name); }
  // First object with this name, active or not, or nullptr.
  engine::Object* find_any(std::string_view name) const {
    for (engine::Object* o : world_->objects())
      if (o && o->name() == name) return o;
    return nullptr;
  }
  // Every live object with this name (copies of a template: "Enemy(Clone)").
  std::vector<engine::Object*> all_named(std::string_view name) const {
    std::vector<engine::Object*> out;
    for (engine::Object* o : world_->objects())
      if (o && o->name() == name && !o->removing()) out.push_back(o);
    return out;
  }
  // The first component of type T on the named object (active or not); throws when missing.
  template <class T>
  T& component(std::string_view object_name) const {
    engine::Object* o = find_any(object_name);
    if (!o) throw std::runtime_error("no object named \"" + std::string(object_name) + "\"");
    if (T* c = o->get<T>()) return *c;
    throw std::runtime_error("object \"" + std::string(object_name) +
                             "\" has no component of the asked type");
  }

  // --- process state ---
  engine::Store& store() const { return engine::progress_store(); }
  const std::vector<std::string>& log() const { return engine::log_lines(); }
  // Whether a log line contains this text.
  bool logged(std::string_view text) const {
    for (const std::string& l : engine::log_lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // Clips the silent audio back end played so far, in order, and how often one of them played.
  std::vector<std::string> sounds_played() const {
    std::vector<std::string> out;
    if (auto* audio = world_->system<engine::AudioSystem>())
      for (const auto& p : audio->plays()) out.push_back(p.clip);
    return out;
  }
  int plays_of(std::string_view clip) const {
    int n = 0;
    for (const std::string& c : sounds_played()) n += c == clip;
    return n;
  }
  uint64_t frame() const { return world_->clock().frame(); }
  double time() const { return world_->clock().time(); }
  double real_time() const { return world_->clock().real_time(); }

  // The state as a headless run's --dump writes it (counters filled by the given function).
  nlohmann::json dump(const std::function<void(nlohmann::json&)>& counters = {}) {
    return engine::make_dump(*world_, counters);
  }

 private:
  std::unique_ptr<engine::World> world_;
  std::vector<std::string> releases_;
};

// Wraps a registration function so that it runs once per process:
//   TestWorld t(test::register_once<&register_my_test_classes>);
template <void (*Register)(engine::Registry&)>
void register_once() {
  static const bool done = (Register(engine::registry()), true);
  (void)done;
}

}  // namespace test
