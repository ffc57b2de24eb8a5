// Physics layers: names from the settings file, the process-wide contact matrix switched at
// run time, and objects changing layer.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/object/layer_names.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_settings.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// A box on layer 11 resting on a thin platform on layer 8, above a floor on layer 0.
constexpr const char* kStack = R"({"objects": [
  {"name": "floor", "position": [0, -5.5], "components": [{"class": "BoxCollider", "size": [40, 1]}]},
  {"name": "platform", "layer": "Enemy", "position": [0, -0.1], "components": [
    {"class": "BoxCollider", "size": [10, 0.2]}, {"class": "ContactJournal"}]},
  {"name": "box", "layer": "Player", "position": [0, 0.6], "components": [
    {"class": "Body"}, {"class": "BoxCollider"}, {"class": "ContactJournal"}]}]})";

// The names checked here are the ones the process holds once the fixture is built, before any
// scene is loaded. The scene then gives its box the layer "Player", which has to resolve through
// the same table to 11.
TEST(PhysicsLayers, SettingsNameTheLayers) {
  PhysicsWorldFixture t;
  const engine::LayerNames& names = engine::layer_names();
  EXPECT_EQ(names.layer_named("Default"), 0);
  EXPECT_EQ(names.layer_named("Enemy"), 8);
  EXPECT_EQ(names.layer_named("Player"), 11);
  EXPECT_EQ(names.layer_named("Brokenbits"), 12);
  EXPECT_EQ(names.name(15), "Enemy2");
  t.load(kStack);
  EXPECT_EQ(t.object("box").layer(), 11);
}

TEST(PhysicsLayers, SwitchingAPairOffEndsTheContactAndOnAgainRestoresIt) {
  PhysicsWorldFixture t;
  t.load(kStack);
  t.physics_steps_run(20);
  // The platform's top is at -0.1 + 0.1 = 0, so the box starts 0.1 above its resting height of
  // 0.5. Twenty steps of 0.02 s let it land, and without that contact the switch below would have
  // nothing to end.
  ASSERT_EQ(t.heard_by("box").back(), "continue:platform");

  // The pair is given as (11, 8) here and as (8, 11) when it is switched on again, so the test
  // also holds the matrix to being symmetric.
  engine::physics_layers().set_contacts(11, 8, false);
  t.physics_steps_run(1);
  EXPECT_EQ(t.heard_by("box").back(), "end:platform");
  EXPECT_EQ(t.heard_by("platform").back(), "end:box");
  t.physics_steps_run(60);
  // The floor's top is at -5.5 + 0.5 = -5, and half a box above that is -4.5.
  EXPECT_NEAR(t.position("box").y, -4.5f, 0.03f);  // fell through onto the floor
  // Each call counts afresh from a new copy of the journal, so the same lambda serves before and
  // after the pair is restored.
  auto begins_on_platform = [&] {
    std::vector<std::string> h = t.heard_by("box");
    return std::count(h.begin(), h.end(), "begin:platform");
  };
  EXPECT_EQ(begins_on_platform(), 1);
  EXPECT_EQ(t.heard_by("box").back(), "continue:floor");

  engine::physics_layers().set_contacts(8, 11, true);
  // By now the box lies on the floor, below the platform, so it has to be put back above it before
  // the restored pair can touch.
  t.object("box").set_position({0, 1, 0});
  t.physics_steps_run(60);
  EXPECT_EQ(begins_on_platform(), 2);
  EXPECT_EQ(t.heard_by("box").back(), "continue:platform");
  EXPECT_NEAR(t.position("box").y, 0.5f, 0.03f);
}

TEST(PhysicsLayers, TheMatrixSurvivesASceneChange) {
  PhysicsWorldFixture t;
  t.load(kStack);
  t.physics_steps_run(5);
  engine::physics_layers().set_contacts(11, 8, false);
  // The journal is cleared only when a fixture is built, not by load(), so an event sent while the
  // old scene goes away would show up as growth.
  size_t heard = journal().size();
  t.load(kStack);  // in mid-contact: the old scene's objects go without a word
  EXPECT_EQ(journal().size(), heard);
  EXPECT_FALSE(engine::physics_layers().contacts(11, 8));
  t.physics_steps_run(60);
  EXPECT_LT(t.position("box").y, -4);
}

TEST(PhysicsLayers, AnObjectMovedToAnotherLayerIsFilteredAgain) {
  PhysicsWorldFixture t;
  t.load(kStack);
  // The box is still on layer 11 at this point, so this switch leaves its contact alone. Only the
  // later move to layer 15 brings the pair (15, 8) into play and lets the box fall.
  engine::physics_layers().set_contacts(15, 8, false);
  t.physics_steps_run(20);
  t.object("box").set_layer(15);
  t.physics_steps_run(60);
  EXPECT_EQ(t.heard_by("platform").back(), "end:box");
  EXPECT_LT(t.position("box").y, -4);
}

TEST(PhysicsSettings, BadFilesAreRejectedNamingTheKey) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{", "JSON"},
      {R"({"gravity": [0]})", "physics.json: gravity: expected [x, y]"},
      {R"({"gravty": [0, -1]})", "physics.json: unknown key \"gravty\""},
      {R"({"layers": {"Player": 32}})", "physics.json: layers.Player: layer out of range 0-31"},
      {R"({"layers": {"A": 3, "B": 3}})", "physics.json: layers.B: layer 3 is named twice"},
      {R"({"layers": {"A": "x"}})", "physics.json: layers.A: expected a layer number"},
      {R"({"noContacts": [["A", 1]]})", "physics.json: noContacts[0]: expected a layer number"},
      {R"({"queriesHitTriggers": 1})", "physics.json: queriesHitTriggers: expected true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      engine::parse_physics_settings(c.text, "physics.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
      std::string what = e.what();
      // Finding the prefix at position 0 proves that the message starts with the file's name, even
      // for the broken JSON case, whose expected text is just a fragment.
      EXPECT_EQ(what.rfind("physics.json: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.error), std::string::npos) << what;
    }
  }
}

TEST(PhysicsSettings, PairsOffAtStartAndNamesAreApplied) {
  engine::PhysicsSettings s = engine::parse_physics_settings(
      R"({"gravity": [1, -2], "queriesHitTriggers": false,
          "layers": {"Bits": 12, "Hero": 11}, "noContacts": [["Hero", "Bits"], [3, 3]]})",
      "physics.json");
  EXPECT_EQ(s.gravity, (Vec2{1, -2}));
  EXPECT_FALSE(s.queries_hit_triggers);
  // Local tables take the settings, so the process-wide names and matrix used by the other tests
  // stay as they were.
  engine::LayerNames names;
  engine::PhysicsLayers layers;
  engine::apply_layer_settings(s, names, layers);
  EXPECT_EQ(names.layer_named("Hero"), 11);
  // The file names this pair as Hero (11), Bits (12); asking for it the other way round must give
  // the same answer. Layer 11 against itself was not listed and stays on.
  EXPECT_FALSE(layers.contacts(12, 11));
  EXPECT_FALSE(layers.contacts(3, 3));
  EXPECT_TRUE(layers.contacts(11, 11));
}

}  // namespace
}  // namespace physics_test
