#pragma once
// A headless world for the animation tests: its data folder is either a temporary one that the
// test fills with controllers and clips, or the game's assets/. Steps at 60 frames a second.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/state_script.h"
#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/temp_dir.h"

namespace anim_test {

// Counts animation-event calls; `level` is a field that clips can animate.
class Pinger : public engine::Script {
 public:
  int pings = 0;
  float level = 0;
  void Ping() { ++pings; }
  static void describe(engine::ClassBuilder<Pinger>& c) {
    c.field("level", &Pinger::level);
    c.method("Ping", &Pinger::Ping);
  }
};

// Registered under two names ("IdleCounter", "RunCounter"), so a state binds one by class name.
class StateCounter : public engine::StateScript {
 public:
  int enters = 0;
  int updates = 0;
  std::string last_state;
  void on_state_enter(engine::Animator& a) override {
    ++enters;
    last_state = a.state();
  }
  void on_state_update(engine::Animator& a) override {
    ++updates;
    last_state = a.state();
  }
};

inline void register_anim_test_classes() {
  engine::Registry& r = engine::registry();
  engine::register_engine_classes(r);
  if (r.find("Pinger")) return;
  r.add<Pinger>("Pinger");
  r.add<StateCounter>("IdleCounter");
  r.add<StateCounter>("RunCounter");
}

class AnimWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // use_assets: the game's assets/ folder; otherwise an empty temporary folder.
  explicit AnimWorld(bool use_assets = false) {
    engine::process().reset();
    engine::clear_log_lines();
    register_anim_test_classes();
    data_ = use_assets ? std::filesystem::path(ORBIT_ASSETS_DIR) : dir_.path();
  }

  // The data folder.
  const std::filesystem::path& dir() const { return data_; }
  // Writes a file under anim/ of the temporary folder (before load()).
  void write(std::string_view rel, std::string_view text) {
    dir_.write("anim/" + std::string(rel), text);
  }

  // Writes one-pixel sprites of these names into sprites/, for clips whose frames name them.
  void write_sprites(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
      dir_.write("sprites/" + std::string(n) + ".txt", "palette\nk #000000\npixels\nk\n");
  }

  void load(std::string_view json) {
    world_ = std::make_unique<engine::World>(data_);
    engine::install_systems(*world_, engine::WorldSetup{});
    world_->load_scene_text(json);
  }
  engine::World& world() { return *world_; }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world_->step(kFrame);
  }
  template <class T>
  T& get(std::string_view object) {
    return *world_->find_object(object)->get<T>();
  }
  // The component of a class (by registered name) on an object.
  template <class T>
  T& get(std::string_view object, std::string_view class_name) {
    for (const auto& c : world_->find_object(object)->components())
      if (c->class_name() == class_name) return *dynamic_cast<T*>(c.get());
    throw std::runtime_error("no " + std::string(class_name));
  }
  int log_count(std::string_view text) const {
    int n = 0;
    for (const std::string& l : engine::log_lines()) n += l.find(text) != std::string::npos;
    return n;
  }

 private:
  test::TempDir dir_;
  std::filesystem::path data_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace anim_test
