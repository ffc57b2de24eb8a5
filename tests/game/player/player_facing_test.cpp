// Facing: turned by the input after the frame's scripts, by mirroring the object.

#include <gtest/gtest.h>

#include "engine/object/registry.h"
#include "player_fixture.h"

namespace {

// Sits after PlayerController on the player object and notes the scale it sees in the frame.
class ScaleWitness : public engine::Script {
 public:
  void on_frame() override { seen_x = object().local_scale().x; }
  float seen_x = 0;
};

void register_witness() {
  static bool done = false;
  if (!done) engine::registry().add<ScaleWitness>("ScaleWitness");
  done = true;
}

constexpr const char* kWitness = R"({"name": "witness"})";

struct Fixture {
  explicit Fixture(const std::string& fields = "") : t(kWitness, fields) {
    register_witness();
    witness = static_cast<ScaleWitness*>(t.player().add("ScaleWitness"));
  }
  player_test::PlayerWorld t;
  ScaleWitness* witness = nullptr;
};

TEST(PlayerFacing, TurnsOnlyAfterTheFrame) {
  Fixture f;
  f.t.set_axis("Horizontal", -1);
  f.t.step();
  EXPECT_GT(f.witness->seen_x, 0);  // scripts of that frame still saw it facing right
  EXPECT_LT(f.t.player().local_scale().x, 0);
  EXPECT_FALSE(f.t.move().facingRight);

  f.t.set_axis("Horizontal", 0);  // no input keeps the facing
  f.t.step(3);
  EXPECT_LT(f.t.player().local_scale().x, 0);
  f.t.set_axis("Horizontal", 0.5f);
  f.t.step();
  EXPECT_GT(f.t.player().local_scale().x, 0);
  EXPECT_TRUE(f.t.move().facingRight);
}

TEST(PlayerFacing, FrozenKeepsTheFacingButStillMoves) {
  Fixture f(R"(, "Frozen": true)");
  f.t.set_axis("Horizontal", -1);
  f.t.step(2);
  EXPECT_GT(f.t.player().local_scale().x, 0);
  EXPECT_TRUE(f.t.move().facingRight);
  EXPECT_FLOAT_EQ(f.t.body().velocity().x, -5);
}

}  // namespace
