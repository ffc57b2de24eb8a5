// Animation and audio per frame: many animated objects, and many sounds started every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/app/modules.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"

namespace {

std::unique_ptr<engine::World> make_world() {
  engine::set_log_to_stderr(false);
  engine::process().reset();
  engine::register_engine_classes(engine::registry());
  auto w = std::make_unique<engine::World>(ORBIT_ASSETS_DIR);
  engine::install_systems(*w, engine::WorldSetup{});
  return w;
}

// n faders (an image and the fade controller, half of them fading) and n flashing sprites.
void BM_AnimationFrame(benchmark::State& state) {
  const int n = int(state.range(0));
  auto w = make_world();
  std::string objects;
  for (int i = 0; i < n; ++i) {
    objects +=
        (i ? "," : "") + std::string(R"({"name": "f)") + std::to_string(i) +
        R"(", "components": [{"class": "Image"}, {"class": "Animator", "controller": "fade"}]},)" +
        R"({"name": "s)" + std::to_string(i) +
        R"(", "components": [{"class": "SpriteRenderer"}, {"class": "ClipAnimation",
                 "clip": "flashenemy", "playAutomatically": true}]})";
  }
  w->load_scene_text(R"({"objects": [)" + objects + "]}");
  w->step(1.0f / 60);
  int faders = 0;
  for (engine::Object* o : w->objects())
    if (auto* a = o->get<engine::Animator>(); a && faders++ % 2) a->set_bool("Fade", true);
  for (auto _ : state) w->step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_AnimationFrame)->Arg(100)->Arg(1000);

// n sources, each starting a one-shot every frame (the sound service under a storm of hits).
void BM_OneShotsPerFrame(benchmark::State& state) {
  const int n = int(state.range(0));
  auto w = make_world();
  std::string objects;
  for (int i = 0; i < n; ++i)
    objects += (i ? "," : "") + std::string(R"({"name": "s)") + std::to_string(i) +
               R"(", "components": [{"class": "SoundSource"}]})";
  w->load_scene_text(R"({"objects": [)" + objects + "]}");
  std::vector<engine::SoundSource*> sources;
  for (engine::Object* o : w->objects()) sources.push_back(o->get<engine::SoundSource>());
  const engine::SoundClip clip{"hIT"};
  for (auto _ : state) {
    for (engine::SoundSource* s : sources) s->play_one_shot(clip);
    w->step(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OneShotsPerFrame)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
