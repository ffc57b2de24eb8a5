// Contact events are made only for the components that listen: who listens may change while
// pairs touch, a pair nobody hears staying still ends in order, and the children of an object
// on its way out hear nothing more.

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST(ContactListeners, AListenerAddedToATouchingObjectHearsItStayAndEnd) {
  PhysicsWorldFixture t;
  t.load(with_ground(R"({"name": "counter", "position": [20, 20], "components": [
      {"class": "ContactJournal"}]},
    {"name": "box", "position": [0, 0.6], "components": [{"class": "Body"},
      {"class": "BoxCollider"}]})"));
  t.physics_steps_run(30);
  ASSERT_TRUE(t.heard_by("box").empty());
  t.object("box").add<ContactJournal>();
  t.physics_steps_run(5);
  EXPECT_EQ(t.heard_by("box"), std::vector<std::string>(5, "continue:ground"))
      << "it began before anyone listened: no begin, a continue in every step since";
  t.object("box").set_position({0, 10, 0});
  t.physics_steps_run(2);
  EXPECT_EQ(t.heard_by("box").back(), "end:ground");
  EXPECT_EQ(t.count("box", "continue"), 5);
}

// Two boxes land on the ground one after the other; the one listening only for ends is lifted
// away while the other one stays. The events of one step go out in the order the pairs began.
struct EndOrder {
  const char* first_to_land;
  std::vector<std::string> expected;  // the journal of the step the lifted box ends in
};

class ContactListenersOrder : public testing::TestWithParam<EndOrder> {};

TEST_P(ContactListenersOrder, EndsAndStaysOfOneStepComeInTheOrderThePairsBegan) {
  PhysicsWorldFixture t;
  const bool lifted_first = std::string(GetParam().first_to_land) == "lifted";
  auto box = [](const char* name, float x, float y, const char* script) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "components": [{"class": "Body"},
             {"class": "BoxCollider"}, {"class": ")" +
           script + R"("}]})";
  };
  t.load(with_ground(box("staying", -2, lifted_first ? 3.0f : 0.6f, "ContactJournal") + ", " +
                     box("lifted", 2, lifted_first ? 0.6f : 3.0f, "EndJournal")));
  t.physics_steps_run(60);
  journal().clear();
  t.object("lifted").set_position({2, 10, 0});
  t.physics_steps_run(1);
  std::vector<std::string> heard;
  for (const Heard& h : journal()) heard.push_back(h.listener + " " + h.event + ":" + h.other);
  EXPECT_EQ(heard, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EitherFirst, ContactListenersOrder,
    testing::Values(EndOrder{"lifted", {"lifted end:ground", "staying continue:ground"}},
                    EndOrder{"staying", {"staying continue:ground", "lifted end:ground"}}));

TEST(ContactListeners, ChildrenOfAnObjectBeingRemovedHearNothingMore) {
  PhysicsWorldFixture t;
  t.load(with_ground(R"({"name": "box", "position": [0, 0.6], "components": [{"class": "Body"},
      {"class": "BoxCollider"}, {"class": "ContactJournal"}]},
    {"name": "holder", "position": [0, 0.6], "components": [{"class": "RemoveOnStep", "atStep": 20}],
     "children": [{"name": "zone", "components": [
       {"class": "BoxCollider", "isTrigger": true, "size": [3, 3]},
       {"class": "ContactJournal"}]}]})"));
  t.physics_steps_run(30);
  ASSERT_GE(t.count("zone", "stay"), 10);
  int last = 0;
  for (const Heard& h : journal())
    if (h.listener == "zone") last = h.step;
  EXPECT_EQ(last, 19) << "the removal asked for in step 20 silences its children at once";
  EXPECT_EQ(t.count("box", "exit"), 1) << "the other side hears the zone go";
}

}  // namespace
}  // namespace physics_test
