// A jump never leaves the player guessing where it comes down: replaying every level's winning
// run, at every frame the character is in the air the ground where it will land is on screen,
// its top and some of it below in the camera's view. A level added later is checked as soon
// as its winning run is in tests/playthroughs/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/timeline.h"
#include "engine/object/object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"
#include "game/player/player_controller.h"
#include "support/game_world.h"

namespace {

const std::filesystem::path kRuns =
    std::filesystem::path(ORBIT_TEST_DATA_DIR) / ".." / "playthroughs";

constexpr float kFeet = 0.75f;        // the character's feet below its centre
constexpr float kGroundShown = 0.5f;  // of the landing ground that must be in view below its top

// The runs named after a scene of the list (the whole game's runs go through many).
std::vector<std::string> levels_with_runs() {
  const engine::SceneList list = engine::SceneList::load(ORBIT_ASSETS_DIR);
  std::set<std::string> out;
  for (const auto& f : std::filesystem::directory_iterator(kRuns))
    if (f.path().extension() == ".timeline" && list.index_of(f.path().stem().string()))
      out.insert(f.path().stem().string());
  return {out.begin(), out.end()};
}

struct Frame {
  int number;
  engine::Vec2 centre;
  engine::WorldRect view;
};

// Where the landing spot (the feet when they touch down) falls outside a frame's view, or "".
std::string out_of_view(const Frame& f, engine::Vec2 spot) {
  std::ostringstream why;
  if (spot.y - kGroundShown < f.view.min.y) why << "below";
  if (spot.y > f.view.max.y) why << "above";
  if (spot.x < f.view.min.x) why << "left of";
  if (spot.x > f.view.max.x) why << "right of";
  if (why.str().empty()) return "";
  why << " the view (" << f.view.min.x << ".." << f.view.max.x << ", " << f.view.min.y << ".."
      << f.view.max.y << ") at frame " << f.number;
  return why.str();
}

class LandingInView : public testing::TestWithParam<std::string> {};

TEST_P(LandingInView, ThroughoutEveryJumpOfTheWinningRun) {
  const std::string scene = GetParam();
  engine::Timeline run = engine::Timeline::load(kRuns / (scene + ".timeline"));
  int last = 0;
  for (const engine::TimelineEvent& e : run.events()) last = std::max(last, e.apply_frame);

  // As the run was written: 3 lives, 3 health, seed 1.
  test::GameWorld t;
  t.store().set("PlayerCurrentLives", 3);
  t.store().set("PlayerCurrentHealth", 3);
  t.store().set("PlayerMaxHealth", 3);
  engine::shared_random().reseed(1);
  t.load_scene(scene);

  std::vector<Frame> air;  // the frames of the jump under way
  int jumps = 0;
  bool left_level = false;
  for (int frame = 1; frame <= last + 150; ++frame) {
    run.apply(frame, t->input());
    t.step();
    if (t->scene().name != scene) {
      left_level = true;
      break;
    }
    engine::Object* player = t.find("player");
    engine::Camera* camera = engine::main_camera(t.world());
    if (!player || !camera) {  // lost, and coming back at a checkpoint: no landing to see
      air.clear();
      continue;
    }
    const bool grounded = player->get<PlayerController>()->grounded;
    const engine::Vec2 centre = player->position().xy();
    if (!grounded) {
      air.push_back({frame, centre, camera->view_rect()});
      continue;
    }
    if (air.empty()) continue;
    const engine::Vec2 spot{centre.x, centre.y - kFeet};
    // A respawn moves the character at once: that is no landing.
    const engine::Vec2 from = air.back().centre;
    if (std::abs(from.x - centre.x) < 2 && std::abs(from.y - centre.y) < 2) {
      ++jumps;
      for (const Frame& f : air) {
        const std::string why = out_of_view(f, spot);
        if (!why.empty()) {
          ADD_FAILURE() << scene << ": the landing at (" << spot.x << ", " << spot.y
                        << ") of the jump from frame " << air.front().number << " at ("
                        << air.front().centre.x << ", " << air.front().centre.y << ") is " << why;
          break;
        }
      }
    }
    air.clear();
  }
  EXPECT_TRUE(left_level) << "the run never reached its door; see the playthrough test";
  EXPECT_GT(jumps, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LandingInView, testing::ValuesIn(levels_with_runs()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           std::string n = i.param;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace
