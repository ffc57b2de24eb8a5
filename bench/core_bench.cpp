// The engine core's costs: a frame against the number of scripted objects, finds by name, tag
// and class, a call by name against a direct call, a template copy against a pool, and the
// allocations of a steady frame. After the table it prints the ratios that matter.
//
// Worlds here have no systems installed: this is the object, script and scene machinery alone.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"

#include "count_allocations.h"

namespace {

constexpr float kStep = engine::Clock::kPhysicsStep;  // one physics step a frame, every frame

// A script with the cheapest possible moments.
struct Ticker : engine::Script {
  int32_t frames = 0;
  int32_t steps = 0;
  void on_frame() override { ++frames; }
  void on_physics_step() override { ++steps; }
  __attribute__((noinline)) void Ping() { benchmark::DoNotOptimize(++frames); }
  static void describe(engine::ClassBuilder<Ticker>& c) {
    c.field("frames", &Ticker::frames);
    c.method("Spawn", &Ticker::Ping);  // a few names first, as real classes have
    c.method("Respawn", &Ticker::Ping);
    c.method("Ping", &Ticker::Ping);
  }
};

// The one collaborator the finds look for.
struct Target : engine::Script {};

void register_classes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::set_log_to_stderr(false);
  engine::register_engine_classes(engine::registry());
  engine::registry().add<Ticker>("Ticker");
  engine::registry().add<Target>("Target");
}

// A data folder with one template: an enemy-like object with two children and a script.
const std::filesystem::path& data_dir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / "orbit-core-bench";
    std::filesystem::create_directories(d / "scenes");
    std::filesystem::create_directories(d / "templates");
    std::ofstream(d / "scenes" / "scene_list.json") << R"({"scenes": []})";
    std::ofstream(d / "templates" / "Walker.json") << R"({
      "name": "Walker", "tag": "Enemy", "layer": 8,
      "components": [{"class": "Ticker"}],
      "children": [{"name": "groundCheck", "position": [0, -0.5]},
                   {"name": "wallCheck", "position": [0.5, 0]}]})";
    return d;
  }();
  return dir;
}

// A world of n active objects, each with a Ticker, and one Target in the middle.
std::unique_ptr<engine::World> make_world(int n, bool systems = false) {
  register_classes();
  engine::process().reset();
  auto w = std::make_unique<engine::World>(data_dir());
  if (systems) engine::install_systems(*w, engine::WorldSetup{});
  w->load_scene_text(R"({"objects": []})", "bench");
  for (int i = 0; i < n; ++i) {
    if (i == n / 2) {
      engine::Object* t = w->create_object("target");
      t->set_tag("Target");
      t->add<Target>();
    }
    engine::Object* o = w->create_object("obj_" + std::to_string(i));
    o->set_tag("tag_" + std::to_string(i % 16));
    o->add<Ticker>();
  }
  for (int i = 0; i < 3; ++i) w->step(kStep);  // initialisation and first-frame growth
  engine::clear_log_lines();
  return w;
}

void BM_Frame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto w = make_world(n, state.range(1) != 0);
  size_t before = g_allocations;
  for (auto _ : state) w->step(kStep);
  size_t allocations = g_allocations - before;
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
// Second argument: with the engine's systems installed headless (physics, drawing, audio).
BENCHMARK(BM_Frame)
    ->ArgNames({"objects", "systems"})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
  auto w = make_world(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(w->find_object("target"));
}
BENCHMARK(BM_FindByName)->Arg(100)->Arg(10000);

void BM_FindByTag(benchmark::State& state) {
  auto w = make_world(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(w->find_tagged("Target"));
}
BENCHMARK(BM_FindByTag)->Arg(100)->Arg(10000);

void BM_FindByClass(benchmark::State& state) {
  auto w = make_world(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(w->find_component("Target"));
}
BENCHMARK(BM_FindByClass)->Arg(100)->Arg(10000);

void BM_CallDirect(benchmark::State& state) {
  auto w = make_world(1);
  Ticker* t = w->find<Ticker>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    t->Ping();
  }
}
BENCHMARK(BM_CallDirect);

void BM_CallByName(benchmark::State& state) {
  auto w = make_world(1);
  engine::Component* t = w->find_component("Ticker");
  for (auto _ : state) benchmark::DoNotOptimize(t->call("Ping"));
}
BENCHMARK(BM_CallByName);

// The method looked up once, as a caller that keeps the MethodInfo would call it.
void BM_CallResolved(benchmark::State& state) {
  auto w = make_world(1);
  engine::Component* t = w->find_component("Ticker");
  const engine::MethodInfo* m = t->class_info().method("Ping");
  for (auto _ : state) {
    benchmark::DoNotOptimize(m);
    m->call(*t);
  }
}
BENCHMARK(BM_CallResolved);

constexpr int kBatch = 100;  // objects made and cleared per iteration

// A copy made from the template, then removed at the end of a frame.
void BM_TemplateCopy(benchmark::State& state) {
  auto w = make_world(0);
  const engine::Template& tpl = w->get_template("Walker");
  std::vector<engine::Object*> made(kBatch);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i)
      made[i] = w->copy(tpl, {static_cast<float>(i), 0, 0}, engine::Quat());
    for (engine::Object* o : made) w->remove(o);
    w->step(kStep);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_TemplateCopy)->Unit(benchmark::kMicrosecond);

// The same objects taken from a pool of inactive copies made beforehand, then given back.
void BM_PoolTake(benchmark::State& state) {
  auto w = make_world(0);
  const engine::Template& tpl = w->get_template("Walker");
  std::vector<engine::Object*> pool;
  for (int i = 0; i < kBatch; ++i) {
    engine::Object* o = w->copy(tpl, {}, engine::Quat());
    o->set_active(false);
    pool.push_back(o);
  }
  std::vector<engine::Object*> taken;
  taken.reserve(kBatch);
  w->step(kStep);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      engine::Object* o = pool.back();
      pool.pop_back();
      o->set_position({static_cast<float>(i), 0, 0});
      o->set_active(true);
      taken.push_back(o);
    }
    for (engine::Object* o : taken) {
      o->set_active(false);
      pool.push_back(o);
    }
    taken.clear();
    w->step(kStep);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_PoolTake)->Unit(benchmark::kMicrosecond);

// Prints the table as usual, then the ratios between the runs that are meant to agree.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      Figures& f = figures_[r.benchmark_name()];
      f.time_ns = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMicrosecond   ? 1e3
                                             : r.time_unit == benchmark::kMillisecond ? 1e6
                                                                                      : 1.0);
      if (auto it = r.counters.find("per_object"); it != r.counters.end())
        f.per_object_ns = it->second.value * 1e9;
      if (auto it = r.counters.find("allocs_per_frame"); it != r.counters.end())
        f.allocs = it->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios (target in brackets):\n");
    ratio("frame cost per object, 10000 / 100", "BM_Frame/objects:10000/systems:0",
          "BM_Frame/objects:100/systems:0", true, 2);
    ratio("find by name, 10000 / 100", "BM_FindByName/10000", "BM_FindByName/100", false, 2);
    ratio("find by tag, 10000 / 100", "BM_FindByTag/10000", "BM_FindByTag/100", false, 2);
    ratio("find by class, 10000 / 100", "BM_FindByClass/10000", "BM_FindByClass/100", false, 2);
    ratio("call by name / direct call", "BM_CallByName", "BM_CallDirect", false, 3);
    ratio("resolved method / direct call", "BM_CallResolved", "BM_CallDirect", false, 0);
    ratio("template copy / pool take", "BM_TemplateCopy", "BM_PoolTake", false, 0);
    for (const auto& [name, f] : figures_)
      if (name.rfind("BM_Frame/", 0) == 0)
        std::printf("  allocations per steady frame, %-28s %6.2f  [0]\n", name.c_str() + 9,
                    f.allocs);
  }

 private:
  struct Figures {
    double time_ns = 0, per_object_ns = 0, allocs = 0;
  };
  void ratio(const char* what, const char* a, const char* b, bool per_object, double target) {
    auto ia = figures_.find(a), ib = figures_.find(b);
    if (ia == figures_.end() || ib == figures_.end()) return;
    double va = per_object ? ia->second.per_object_ns : ia->second.time_ns;
    double vb = per_object ? ib->second.per_object_ns : ib->second.time_ns;
    if (target > 0)
      std::printf("  %-40s %8.2f  [within %.0fx]\n", what, va / vb, target);
    else
      std::printf("  %-40s %8.2f\n", what, va / vb);
  }
  std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
