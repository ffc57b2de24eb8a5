// Contact events: trigger enter / stay / exit and collision begin / continue / end, heard by
// both sides in a fixed order, and what happens when scripts change things inside them.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// The events one listener heard, checked to be: begin, then one stay in every following
// step, then end. Returns the number of stays.
int expect_begin_stays_end(const std::vector<Heard>& all, const std::string& listener,
                           const char* begin, const char* stay, const char* end) {
  // Copies out one listener's events in journal order, since the journal mixes both sides. For a
  // begin in step 10, stays in 11, 12 and 13 and an end in 14, five events are kept and 3 is
  // returned.
  std::vector<Heard> mine;
  for (const Heard& h : all)
    if (h.listener == listener) mine.push_back(h);
  EXPECT_GE(mine.size(), 2u);
  // The check above does not stop the helper, so this return keeps front and back off an empty
  // list; by then the test is marked as failed.
  if (mine.size() < 2) return 0;
  EXPECT_EQ(mine.front().event, begin);
  EXPECT_EQ(mine.back().event, end);
  for (size_t i = 1; i + 1 < mine.size(); ++i) {
    EXPECT_EQ(mine[i].event, stay) << i;
    EXPECT_EQ(mine[i].step, mine.front().step + static_cast<int>(i)) << "one per step";
  }
  EXPECT_EQ(mine.back().step, mine.front().step + static_cast<int>(mine.size()) - 1);
  return static_cast<int>(mine.size()) - 2;
}

TEST(ContactEvents, TriggerEnterStayExitAsABodyCrossesAZone) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "zone", "components": [{"class": "BoxCollider", "isTrigger": true},
                                    {"class": "ContactJournal"}]},
    {"name": "ball", "position": [-3, 0], "components": [
      {"class": "Body", "gravityScale": 0, "velocity": [5, 0]},
      {"class": "CircleCollider", "radius": 0.25}, {"class": "ContactJournal"}]}]})");
  // At 0.02 s a step the ball covers 0.1 units per step and 6 in all, from x = -3 to 3, so it is
  // well clear of the zone, which it leaves at 0.75, before the journal is read.
  t.physics_steps_run(60);
  ASSERT_GT(t.position("ball").x, 2);
  // About 1.5 units of overlap at 5 units per second: some 15 steps inside.
  int stays = expect_begin_stays_end(journal(), "ball", "enter", "stay", "exit");
  // The first of the 15 or so steps is the enter, which leaves about 14 stays; the margin of 2
  // allows for where the steps fall against the zone's edges.
  EXPECT_NEAR(stays, 14, 2);
  EXPECT_EQ(expect_begin_stays_end(journal(), "zone", "enter", "stay", "exit"), stays);
  for (const Heard& h : journal()) {
    EXPECT_EQ(h.other, h.listener == "ball" ? "zone" : "ball");
    EXPECT_EQ(h.points, 0);
  }
}

TEST(ContactEvents, CollisionBeginContinueEndWithTheFirstContactPoint) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "ground", "position": [0, -0.5], "components": [
      {"class": "BoxCollider", "size": [40, 1]}, {"class": "ContactJournal"}]},
    {"name": "box", "position": [0, 2], "components": [
      {"class": "Body"}, {"class": "BoxCollider"}, {"class": "ContactJournal"}]}]})");
  // The box's underside starts 1.5 above the ground, a fall of about 28 steps, so some 32 of the
  // 60 are left for contact.
  t.physics_steps_run(60);
  ASSERT_FALSE(journal().empty());
  // Read before more steps run: they add to the journal, and a vector that grows may move its
  // elements and leave this reference dangling.
  const Heard& first = journal().front();
  EXPECT_EQ(first.event, "begin");
  EXPECT_EQ(first.points, 2);
  EXPECT_NEAR(first.first_y, 0, 0.02f);  // on the ground's top
  // The helper needs an end as the last event. Thrown up at 8 units per second, the box is still
  // about 2.4 above the ground after 20 steps, so no second begin follows the end.
  t.body("box").set_velocity({0, 8});
  t.physics_steps_run(20);
  int stays = expect_begin_stays_end(journal(), "box", "begin", "continue", "end");
  EXPECT_GT(stays, 30);
  EXPECT_EQ(expect_begin_stays_end(journal(), "ground", "begin", "continue", "end"), stays);
}

TEST(ContactEvents, BothSidesHearTheirOwnNormalAndTheOtherBody) {
  PhysicsWorldFixture t;
  t.load(with_ground(R"({"name": "box", "position": [0, 1], "components": [
      {"class": "Body"}, {"class": "BoxCollider"}]})"));
  LastBegin* box_side = t.object("box").add<LastBegin>();
  LastBegin* ground_side = t.object("ground").add<LastBegin>();
  t.physics_steps_run(40);
  EXPECT_NEAR(box_side->contact.normal.y, -1, 1e-4f);  // from the box towards the ground
  EXPECT_NEAR(ground_side->contact.normal.y, 1, 1e-4f);
  EXPECT_EQ(box_side->contact.self, t.object("box").get<engine::Collider>());
  EXPECT_EQ(box_side->contact.other, t.object("ground").get<engine::Collider>());
  EXPECT_EQ(box_side->contact.other_body, nullptr);  // the ground is static world
  EXPECT_EQ(ground_side->contact.other_body, &t.body("box"));
  EXPECT_EQ(ground_side->contact.other_object, &t.object("box"));
}

TEST(ContactEvents, ACollidersBodyObjectHearsItsEventsToo) {
  PhysicsWorldFixture t;
  t.load(with_ground(R"({"name": "player", "position": [0, 1], "components": [
      {"class": "Body"}, {"class": "ContactJournal"}],
     "children": [{"name": "feet", "position": [0, -0.5], "components": [
       {"class": "BoxCollider", "size": [1, 0.2]}, {"class": "ContactJournal"}]}]})"));
  // The feet have no body of their own, so their collider belongs to the player's; the contact is
  // told to the collider's object and to the body's object, once each.
  t.physics_steps_run(40);
  EXPECT_EQ(t.count("player", "begin"), 1);
  EXPECT_EQ(t.count("feet", "begin"), 1);
  EXPECT_EQ(t.heard_by("player").front(), "begin:ground");
}

TEST(ContactEvents, PairsNewInOneStepFollowTheCollidersCreationOrder) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "ground", "position": [0, -0.5], "components": [
      {"class": "BoxCollider", "size": [40, 1]}, {"class": "ContactJournal"}]},
    {"name": "c", "position": [6, 1], "components": [{"class": "Body"}, {"class": "BoxCollider"}]},
    {"name": "a", "position": [-6, 1], "components": [{"class": "Body"}, {"class": "BoxCollider"}]},
    {"name": "b", "position": [0, 1], "components": [{"class": "Body"}, {"class": "BoxCollider"}]}
    ]})");
  // All three boxes start at the same height and so land in the same step. The scene lists them as
  // c, a, b at x = 6, -6 and 0, so an order by name or by position would show up as a failure.
  t.physics_steps_run(40);
  std::vector<std::string> heard = t.heard_by("ground");
  ASSERT_GE(heard.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 6),
            (std::vector<std::string>{"begin:c", "begin:a", "begin:b", "continue:c", "continue:a",
                                      "continue:b"}));
}

TEST(ContactEvents, DisabledColliderEndsItsContactsAtOnce) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "ground", "position": [0, -0.5], "components": [
      {"class": "BoxCollider", "size": [40, 1]}, {"class": "ContactJournal"}]},
    {"name": "box", "position": [0, 0.6], "components": [
      {"class": "Body"}, {"class": "BoxCollider"}, {"class": "ContactJournal", "enabled": false}]}
    ]})");
  t.physics_steps_run(30);
  ASSERT_EQ(t.count("box", "begin"), 1) << "a disabled script still hears contacts";
  auto* collider = t.object("box").get<engine::Collider>();
  // No step runs between this call and the two checks after it, so the ends have to come from
  // inside set_enabled.
  collider->set_enabled(false);
  EXPECT_EQ(t.heard_by("box").back(), "end:ground");
  EXPECT_EQ(t.heard_by("ground").back(), "end:box");
  size_t heard = journal().size();
  t.physics_steps_run(30);
  EXPECT_EQ(journal().size(), heard);  // it touches nothing now
  EXPECT_LT(t.position("box").y, -1);  // and falls through the ground

  t.object("box").set_position({0, 2, 0});
  collider->set_enabled(true);
  t.physics_steps_run(40);
  EXPECT_EQ(t.count("box", "begin"), 2);
  EXPECT_NEAR(t.position("box").y, 0.5f, 0.03f);
}

TEST(ContactEvents, DeactivatedObjectEndsItsContactsForTheOtherSide) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "ground", "position": [0, -0.5], "components": [
      {"class": "BoxCollider", "size": [40, 1]}, {"class": "ContactJournal"}]},
    {"name": "box", "position": [0, 0.6], "components": [
      {"class": "Body"}, {"class": "BoxCollider"}, {"class": "ContactJournal"}]}]})");
  t.physics_steps_run(10);
  // The ground has to hear the end inside this call, as no step follows before the check; the box,
  // already inactive, is left with the continue from the last step.
  t.object("box").set_active(false);
  EXPECT_EQ(t.heard_by("ground").back(), "end:box");
  EXPECT_EQ(t.heard_by("box").back(), "continue:ground");  // inactive: hears nothing more
  t.physics_steps_run(10);
  EXPECT_EQ(t.heard_by("ground").back(), "end:box");
}

TEST(ContactEvents, RemovingAnObjectInsideItsEventEndsItsContactsAtTheEndOfTheFrame) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "ground", "position": [0, -0.5], "components": [
      {"class": "BoxCollider", "size": [40, 1]}, {"class": "ContactJournal"}]},
    {"name": "box", "position": [0, 1], "components": [
      {"class": "Body"}, {"class": "BoxCollider"}, {"class": "ContactJournal", "removeOn": "begin"}]},
    {"name": "dropper", "position": [5, 1], "components": [
      {"class": "Body"}, {"class": "BoxCollider"}, {"class": "ContactJournal", "spawnOn": "begin"}]}
    ]})");
  // Long enough for three things in a row: both boxes land, the dropper's event spawns another,
  // and that one comes to rest.
  t.physics_steps_run(100);
  EXPECT_EQ(t.find_any("box"), nullptr);
  std::vector<std::string> ground = t.heard_by("ground");
  auto first = [&](const std::string& e) { return std::find(ground.begin(), ground.end(), e); };
  ASSERT_NE(first("begin:box"), ground.end());
  ASSERT_NE(first("end:box"), ground.end());
  // One end and no continue: the removal asked for in the begin took effect before another step
  // could report the pair as staying.
  EXPECT_EQ(std::count(ground.begin(), ground.end(), "end:box"), 1);
  EXPECT_EQ(std::count(ground.begin(), ground.end(), "continue:box"), 0);
  // The box made inside the dropper's event landed too.
  EXPECT_NE(first("begin:spawned"), ground.end());
  EXPECT_NEAR(t.position("spawned").y, 0.5f, 0.03f);
}

TEST(ContactEvents, DeactivatingAZoneInsideItsEnterEndsTheOverlapRightAfter) {
  // The order in the scene sets the order in which the colliders are created; trying both shows
  // that the ball hears its enter and exit whichever comes first.
  for (bool zone_first : {true, false}) {
    SCOPED_TRACE(zone_first);
    PhysicsWorldFixture t;
    std::string zone = R"({"name": "zone", "components": [
      {"class": "CircleCollider", "isTrigger": true}, {"class": "ContactJournal", "deactivateOn": "enter"}]})";
    std::string ball = R"({"name": "ball", "position": [-3, 0], "components": [
      {"class": "Body", "gravityScale": 0, "velocity": [5, 0]},
      {"class": "CircleCollider", "radius": 0.25}, {"class": "ContactJournal"}]})";
    t.load("{\"objects\": [" + (zone_first ? zone + "," + ball : ball + "," + zone) + "]}");
    t.physics_steps_run(60);
    EXPECT_EQ(t.heard_by("ball"), (std::vector<std::string>{"enter:zone", "exit:zone"}));
    EXPECT_EQ(t.heard_by("zone"), (std::vector<std::string>{"enter:ball"}));
  }
}

// The book tells pairs apart by their colliders' creation numbers, which go on rising for as
// long as the game runs: a pair made 65,536 colliders after another, of the colliders numbered
// as that pair's plus 65,536, is a pair of its own.
TEST(ContactEvents, PairsStayApartPastSixtyFiveThousandColliders) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "ground1", "position": [0, -0.5], "components": [
      {"class": "BoxCollider", "size": [4, 1]}, {"class": "ContactJournal"}]},
    {"name": "box1", "position": [0, 0.5], "components": [
      {"class": "Body"}, {"class": "BoxCollider"}, {"class": "ContactJournal"}]}]})");
  t.physics_steps_run(5);
  ASSERT_EQ(t.count("box1", "begin"), 1);
  // Colliders made and removed at run time, apart from one another, until the next one made is
  // numbered as wanted.
  uint32_t last = t.component<engine::Collider>("box1").serial();
  // Stops with last one below the wanted serial, so the next collider made gets it; does nothing
  // if that point is reached already.
  auto fill_up_to = [&](uint32_t serial) {
    while (last + 1 < serial) {
      // Batches of 5000 with a step after each let the removed fillers go before the same
      // positions, from x = -50 down to -10048, are used again.
      for (int i = 0; i < 5000 && last + 1 < serial; ++i) {
        engine::Object* o = t.world().create_object("filler");
        o->set_position({-50.0f - 2 * i, 50, 0});
        last = static_cast<engine::Collider*>(o->add("CircleCollider"))->serial();
        t.world().remove(o);
      }
      t.physics_steps_run(1);
    }
  };
  auto made = [&](const char* name, engine::Vec3 at, bool body) {
    engine::Object* o = t.world().create_object(name);
    o->set_position(at);
    if (body) o->add("Body");
    last = static_cast<engine::Collider*>(o->add("BoxCollider"))->serial();
    o->add("ContactJournal");
    return last;
  };
  const uint32_t ground1 = t.component<engine::Collider>("ground1").serial();
  const uint32_t box1 = t.component<engine::Collider>("box1").serial();
  // Ground and box are made in the same order as the first pair, so both can sit exactly 65,536
  // above their counterparts: with first serials 1 and 2 these are 65,537 and 65,538, which have
  // the same low 16 bits.
  fill_up_to(ground1 + 65536);
  EXPECT_EQ(made("ground2", {100, -1, 0}, false), ground1 + 65536);
  fill_up_to(box1 + 65536);
  // Its underside starts at y = -0.49, just above ground2's top at -0.5, so five steps are enough
  // for it to touch.
  EXPECT_EQ(made("box2", {100, 0.01f, 0}, true), box1 + 65536);
  t.physics_steps_run(5);
  const std::vector<std::string> box2 = t.heard_by("box2"), ground2 = t.heard_by("ground2");
  ASSERT_FALSE(box2.empty() || ground2.empty()) << "the new pair began";
  // If the two pairs were mixed up, the new one would be taken for a contact already under way and
  // open with a continue.
  EXPECT_EQ(box2.front(), "begin:ground2");
  EXPECT_EQ(ground2.front(), "begin:box2");
  EXPECT_EQ(t.heard_by("box1").back(), "continue:ground1");
}

}  // namespace
}  // namespace physics_test
