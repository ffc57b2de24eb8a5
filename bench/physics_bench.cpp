// Physics per step through the engine against the same worlds built with plain Box2D calls.
// Every body is owned by an object with a script that has an empty physics-step moment; the
// engine side runs whole frames of exactly one physics step (0.02 s), so its figure includes
// the scripts' moments, the transform sync and the contact events. BM_Engine installs the
// physics system alone; BM_EngineAllSystems adds the presentation systems (drawing, animation,
// audio), whose per-frame cost is theirs, for reference.
//
// Each run starts from a freshly built world and steps it a fixed number of times, so both
// sides go through the same fall, impact and settling. "check" is a sum of the final heights:
// equal on both sides means both did the same physics.
//
//   tiles:     200 bodies dropped on a floor of 1,800 static 1 x 1 tiles
//   pile1000:  1,000 bodies in a walled box
//   pile5000:  5,000 bodies in a walled box
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/world.h"

namespace {

constexpr int kSteps = 300;
constexpr float kStep = 0.02f;

struct Piece {
  float x, y;
  bool circle;
};
struct Block {
  float x, y, w, h;
};
struct Scene {
  std::vector<Block> statics;
  std::vector<Piece> bodies;
};

Scene tiles() {
  Scene s;
  for (int row = 0; row < 10; ++row)
    for (int col = -90; col < 90; ++col) s.statics.push_back({col + 0.5f, -row - 0.5f, 1, 1});
  for (int i = 0; i < 200; ++i)
    s.bodies.push_back({(i % 10) * 1.1f - 5, 2 + (i / 10) * 1.1f, i % 2 == 1});
  return s;
}

Scene pile(int n, int columns) {
  Scene s;
  float half = columns * 0.5f;
  s.statics.push_back({0, -0.5f, columns + 4.0f, 1});
  s.statics.push_back({-half - 0.5f, 30, 1, 60});
  s.statics.push_back({half + 0.5f, 30, 1, 60});
  for (int i = 0; i < n; ++i)
    s.bodies.push_back({-half + 0.5f + (i % columns), 1 + (i / columns) * 1.0f, i % 2 == 1});
  return s;
}

Scene scene_for(int which) {
  switch (which) {
    case 0:
      return tiles();
    case 1:
      return pile(1000, 40);
  }
  return pile(5000, 100);
}

// --- through the engine ---

class BenchIdle : public engine::Script {
 public:
  void on_physics_step() override {}
};

std::string scene_json(const Scene& s) {
  std::string j = R"({"objects": [)";
  bool first = true;
  auto sep = [&] {
    if (!first) j += ",";
    first = false;
  };
  for (const Block& b : s.statics) {
    sep();
    j += R"({"name": "tile", "position": [)" + std::to_string(b.x) + "," + std::to_string(b.y) +
         R"(], "components": [{"class": "BoxCollider", "size": [)" + std::to_string(b.w) + "," +
         std::to_string(b.h) + "]}]}";
  }
  for (const Piece& p : s.bodies) {
    sep();
    j += R"({"name": "piece", "position": [)" + std::to_string(p.x) + "," + std::to_string(p.y) +
         R"(], "components": [{"class": "Body"}, )" +
         (p.circle ? R"({"class": "CircleCollider", "radius": 0.4})"
                   : R"({"class": "BoxCollider", "size": [0.8, 0.8]})") +
         R"(, {"class": "BenchIdle"}]})";
  }
  return j + "]}";
}

void run_engine(benchmark::State& state, bool all_systems) {
  engine::set_log_to_stderr(false);
  engine::process().reset();
  engine::register_engine_classes(engine::registry());
  static bool registered = (engine::registry().add<BenchIdle>("BenchIdle"), true);
  (void)registered;
  Scene s = scene_for(static_cast<int>(state.range(0)));
  // Positions go through the scene text, so the raw side reads them back the same way.
  engine::World w(ORBIT_ASSETS_DIR);
  if (all_systems)
    engine::install_systems(w, engine::WorldSetup{});
  else
    engine::install_physics(w);
  w.load_scene_text(scene_json(s));
  for (auto _ : state) w.step(kStep);
  double check = 0;
  for (engine::Object* o : w.objects())
    if (o && o->get<engine::Body>()) check += o->position().y;
  state.counters["check"] = check;
  state.counters["bodies"] = static_cast<double>(s.bodies.size());
}

void BM_Engine(benchmark::State& state) {
  run_engine(state, false);
}

void BM_EngineAllSystems(benchmark::State& state) {
  run_engine(state, true);
}

// --- plain Box2D ---

// A box from its four corners, as the engine's box colliders are made.
b2PolygonShape box_shape(float w, float h) {
  float hx = w * 0.5f, hy = h * 0.5f;
  b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  b2PolygonShape box;
  box.Set(corners, 4);
  return box;
}

void BM_RawBox2D(benchmark::State& state) {
  Scene s = scene_for(static_cast<int>(state.range(0)));
  b2World world({0, -9.81f});
  world.CreateBody(std::make_unique<b2BodyDef>().get());             // the engine's hinge anchor
  auto text = [](float v) { return std::stof(std::to_string(v)); };  // as the scene text rounds
  for (const Block& b : s.statics) {
    b2BodyDef d;
    d.position = {text(b.x), text(b.y)};
    b2Body* body = world.CreateBody(&d);
    b2PolygonShape box = box_shape(text(b.w), text(b.h));
    b2FixtureDef f;
    f.shape = &box;
    f.friction = 0.4f;
    body->CreateFixture(&f);
  }
  std::vector<b2Body*> bodies;
  for (const Piece& p : s.bodies) {
    b2BodyDef d;
    d.type = b2_dynamicBody;
    d.position = {text(p.x), text(p.y)};
    d.angularDamping = 0.05f;
    b2Body* body = world.CreateBody(&d);
    b2CircleShape circle;
    circle.m_radius = 0.4f;
    b2PolygonShape box = box_shape(0.8f, 0.8f);
    b2FixtureDef f;
    f.shape = p.circle ? static_cast<b2Shape*>(&circle) : &box;
    f.density = 1;
    f.friction = 0.4f;
    body->CreateFixture(&f);
    bodies.push_back(body);
  }
  for (auto _ : state) world.Step(kStep, 8, 3);
  double check = 0;
  for (b2Body* b : bodies) check += b->GetPosition().y;
  state.counters["check"] = check;
  state.counters["bodies"] = static_cast<double>(s.bodies.size());
}

void worlds(benchmark::internal::Benchmark* b) {
  b->ArgName("world")->Arg(0)->Arg(1)->Arg(2)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RawBox2D)->Apply(worlds);
BENCHMARK(BM_Engine)->Apply(worlds);
BENCHMARK(BM_EngineAllSystems)->Apply(worlds);

}  // namespace

BENCHMARK_MAIN();
