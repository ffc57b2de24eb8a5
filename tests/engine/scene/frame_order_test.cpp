// The order of moments in a frame, initialisation timing, removal and scene changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/app/modules.h"
#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"

using probe::journal;

namespace {

// Builds a fresh world over a small data directory for each test, steps it by chosen lengths of
// time and compares what its components wrote into the journal with the expected order. The
// journal is one list shared by all recording components, so tests clear it between steps and each
// comparison covers only the moments since then. Some tests look instead at what lookups,
// references and handles answer after a change. A step of 0.02 s runs one physics step and shorter
// ones add up towards it, which is why the lengths passed to step() matter. The last test records
// through component classes of its own.
class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process state and the journal are not members of the fixture, so what one test leaves in
    // them would be seen by the next. Both start over before anything is loaded.
    engine::process().reset();
    probe::register_classes();
    journal().clear();
    // The order in this list gives the build indices: "one" is 0 and "two" is 1, which the scene
    // change test checks.
    data.write("scenes/scene_list.json", R"({"scenes": ["one", "two"]})");
    data.write(
        "scenes/one.json",
        R"({"objects": [{"name": "a", "components": [{"class": "Recorder", "label": "a"}]}]})");
    data.write(
        "scenes/two.json",
        R"({"objects": [{"name": "b", "components": [{"class": "Recorder", "label": "b"}]}]})");
    world = std::make_unique<engine::World>(data.path);
  }
  // Declared before the world so that it is destroyed after it: members go in reverse order, and
  // the world was built on this directory's path.
  probe::DataDir data;
  std::unique_ptr<engine::World> world;
};

TEST_F(FrameOrder, MomentsRunInFrameOrder) {
  // Loading alone runs create and activate. Init is left for the first step, so it must not show
  // up in the journal yet.
  world->load_scene_text(
      R"({"objects": [{"name": "a", "components": [{"class": "Recorder", "label": "a"}]}]})");
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:create", "a:activate"}));
  journal().clear();
  world->step(0.02f);  // exactly one physics step
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:init", "a:physics", "a:frame", "a:after"}));
  journal().clear();
  // The step before used up its 0.02 s exactly, so only 0.01 s is waiting now, half of what a
  // physics step needs.
  world->step(0.01f);  // no physics step this frame
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:frame", "a:after"}));
}

TEST_F(FrameOrder, InitialisationWaitsUntilFirstActive) {
  world->load_scene_text(R"({"objects": [{"name": "a", "active": false,
      "components": [{"class": "Recorder", "label": "a"}]}]})");
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:create"}));
  world->step(0.02f);
  EXPECT_EQ(journal().size(), 1u);
  world->find_component("Recorder");  // inactive: not found
  EXPECT_EQ(world->find_component("Recorder"), nullptr);
  // Lookups by name or class pass over inactive objects, so the object is taken from the world's
  // own list, which holds it all the same.
  engine::Object* a = world->objects().front();
  a->set_active(true);
  // Long enough for a frame but far too short for a physics step, so "a:physics" has no place in
  // the expected list.
  world->step(0.001f);
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"a:create", "a:activate", "a:init", "a:frame", "a:after"}));
  journal().clear();
  // Switched off and on between two steps, the component hears of both changes, although it is
  // active again by the time the next frame runs.
  a->set_active(false);
  a->set_active(true);
  world->step(0.001f);
  // Initialisation happens once only.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"a:deactivate", "a:activate", "a:frame", "a:after"}));
}

TEST_F(FrameOrder, DeactivatingAParentDeactivatesChildren) {
  world->load_scene_text(R"({"objects": [{"name": "p", "children": [
      {"name": "c", "components": [{"class": "Recorder", "label": "c"}]}]}]})");
  journal().clear();
  // Both pointers are fetched while the objects are active; once the parent is off, find_object()
  // no longer returns the child.
  engine::Object* p = world->find_object("p");
  engine::Object* c = world->find_object("c");
  // Only the parent's own flag changes. The child keeps active_self() true, yet active() also
  // depends on the parent, and that is why its component is told to deactivate and later to
  // activate again.
  p->set_active(false);
  EXPECT_TRUE(c->active_self());
  EXPECT_FALSE(c->active());
  EXPECT_EQ(world->find_object("c"), nullptr);
  p->set_active(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"c:deactivate", "c:activate"}));
}

TEST_F(FrameOrder, TheWorldKnowsWhoIsLiveThroughEveryChange) {
  // What the world's walks read from its slots must follow the components themselves.
  world->load_scene_text(R"({"objects": [{"name": "p", "children": [
      {"name": "c", "components": [{"class": "Recorder", "label": "c"},
        {"class": "Recorder", "label": "off", "enabled": false}]}]}]})");
  engine::Object* p = world->find_object("p");
  engine::Object* c = world->find_object("c");
  // Looks the component up by index on each call, because the changes below add to the same list.
  // Index 0 is "c" and index 1 is "off".
  auto recorder = [&](size_t i) { return c->components()[i].get(); };
  // Compares two answers to one question for every component: what the world finds through the
  // handle, and what the component works out from its own state. A change that updates only one of
  // them makes this false.
  auto agree = [&] {
    for (engine::Component* x : world->components())
      if (world->component_live(x->handle()) != x->active_and_enabled()) return false;
    return true;
  };
  // One named change to the objects; the name is shown when the check after it fails.
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The order counts, as each change starts from the state the ones before it left. For example,
  // component 0 is disabled, then its parent goes inactive, then it is enabled again: it still
  // must not be live, and becomes so only when its object is taken from under that parent.
  const Change changes[] = {
      {"loaded", [] {}},
      {"enabled", [&] { recorder(1)->set_enabled(true); }},
      {"disabled", [&] { recorder(0)->set_enabled(false); }},
      {"its parent deactivated", [&] { p->set_active(false); }},
      {"enabled under an inactive parent", [&] { recorder(0)->set_enabled(true); }},
      {"one added under an inactive parent", [&] { c->add("Recorder"); }},
      {"taken from under the inactive parent", [&] { c->set_parent(nullptr); }},
      {"one added to an active object", [&] { p->add("Recorder"); }},
      {"its parent active again", [&] { p->set_active(true); }},
      {"a frame run", [&] { world->step(0.02f); }},
  };
  for (const Change& ch : changes) {
    SCOPED_TRACE(ch.what);
    ch.make();
    EXPECT_TRUE(agree());
  }
  // The handle is copied out while the component exists, so that the last check can ask about it
  // after removal without touching the component itself.
  engine::Handle h = recorder(0)->handle();
  ASSERT_TRUE(world->component_live(h));
  world->remove(c);
  world->step(0.02f);
  EXPECT_FALSE(world->component_live(h));
}

TEST_F(FrameOrder, RemovalTakesEffectAtTheEndOfTheFrame) {
  world->load_scene_text(R"({"objects": [{"name": "a", "position": [3, 4],
      "components": [{"class": "Recorder", "label": "a"}]}]})");
  engine::Object* a = world->find_object("a");
  // The raw pointer must not be used once the removal has taken effect. The reference can still be
  // asked, and has to read as empty.
  engine::ObjectRef ref(a);
  world->remove(a);
  EXPECT_EQ(world->find_object("a"), a);  // still there, position readable
  EXPECT_EQ(a->position().x, 3.0f);
  journal().clear();
  // Although already marked for removal, the object gets its init and a whole frame first;
  // deactivate and remove come after that, in this order.
  world->step(0.01f);
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"a:init", "a:frame", "a:after", "a:deactivate", "a:remove"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(world->find_object("a"), nullptr);
  EXPECT_TRUE(world->objects().empty());
}

TEST_F(FrameOrder, DelayedRemovalKeepsTheEarliestRequest) {
  world->load_scene_text(R"({"objects": [{"name": "a"}]})");
  engine::ObjectRef a(world->find_object("a"));
  // Due at 1.0 s. The second request, made at 0.25 s, would be due at 1.25 s, so the object being
  // there at 0.75 s and gone at 1.0 s shows that the first one counts. Steps of 0.25 add up
  // exactly in binary, leaving no rounding to blur the moment.
  world->remove(a.get(), 1.0f);
  world->step(0.25f);
  world->remove(a.get(), 1.0f);  // later request: the first one still wins
  world->step(0.25f);
  world->step(0.25f);
  EXPECT_TRUE(a);
  world->step(0.25f);
  EXPECT_FALSE(a);
}

TEST_F(FrameOrder, SceneChangeComesAfterTheFrame) {
  world->load_scene_now("one");
  journal().clear();
  // Accepting the request changes nothing yet: the scene's name stays "one" until the end of the
  // next step.
  ASSERT_TRUE(world->request_scene("two"));
  EXPECT_EQ(world->scene().name, "one");
  world->step(0.01f);
  // The old scene is taken down completely before the new one is created. There is no "b:init"
  // here, since the new objects wait for the next step to initialise.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:init", "a:frame", "a:after", "a:deactivate",
                                                 "a:remove", "b:create", "b:activate"}));
  EXPECT_EQ(world->scene().name, "two");
  EXPECT_EQ(world->scene().build_index, 1);
}

TEST_F(FrameOrder, ANewSceneCountsItsPhysicsStepsFromItsOwnStart) {
  world->load_scene_now("one");
  world->step(0.03f);  // one step, and a third of the next left over
  world->request_scene("two");
  // The 0.01 s left over and this 0.005 s make 0.015 s, still short of a physics step; the switch
  // to "two" follows at the end of this frame.
  world->step(0.005f);
  ASSERT_EQ(world->scene().name, "two");
  journal().clear();
  // Had the 0.015 s been carried over, this would reach 0.025 s and run a physics step. Counted
  // from zero it is 0.01 s, and only the next call completes 0.02 s.
  world->step(0.01f);  // what "one" left over does not count here
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "b:physics"), 0);
  world->step(0.01f);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "b:physics"), 1);
}

TEST_F(FrameOrder, UnknownSceneRequestIsIgnored) {
  world->load_scene_now("one");
  // Neither request can be met: the name is not in the list, and 7 is past its two entries. The
  // list names no scene to go to instead, so "one" stays.
  EXPECT_FALSE(world->request_scene("../one"));
  EXPECT_FALSE(world->request_scene(7));
  world->step(0.01f);
  EXPECT_EQ(world->scene().name, "one");
}

TEST_F(FrameOrder, BackgroundLoadReachesNineTenthsBeforeTheSwitch) {
  world->load_scene_now("one");
  const auto op = world->request_scene_async("two");
  ASSERT_NE(op, nullptr);
  EXPECT_LT(op->progress(), 0.9f);
  // The first step brings the load to 0.9 with the old scene still current; the second makes the
  // switch. The operation is read once more after that, so it has to outlive the scene that asked
  // for it.
  world->step(0.01f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(world->scene().name, "one");
  world->step(0.01f);
  EXPECT_TRUE(op->done());
  EXPECT_EQ(world->scene().name, "two");
}

TEST_F(FrameOrder, CopiesAreNamedAfterTheirTemplate) {
  // Written after the world was made, so the template has to be read when a scene names it, not
  // when the world starts.
  data.write("templates/Enemy.json", R"({"name": "Enemy", "children": [{"name": "eye"}],
      "components": [{"class": "Recorder", "label": "e", "target": "Enemy/eye"}]})");
  world->load_scene_text(
      R"({"objects": [{"name": "s", "components": [{"class": "Recorder", "spawn": "Enemy"}]}]})");
  auto* spawner = world->find<probe::Recorder>("Recorder");
  // Two copies at different places, the first turned by 90 degrees. Its angle is compared with a
  // tolerance because it is worked out from a quaternion.
  engine::Object* c1 = world->copy(spawner->spawn, {1, 2, 0}, engine::Quat::about_z(90));
  engine::Object* c2 = world->copy(spawner->spawn, {5, 2, 0}, {});
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->name(), "Enemy(Clone)");
  EXPECT_EQ(c2->name(), "Enemy(Clone)");
  EXPECT_EQ(c1->position(), (engine::Vec3{1, 2, 0}));
  EXPECT_NEAR(c1->angle(), 90.0f, 1e-4);
  // A reference inside the template points into its own copy.
  EXPECT_EQ(c1->get<probe::Recorder>()->target.get(), c1->child("eye"));
  // The template's "Enemy/eye" is resolved within each copy, although the copies themselves are
  // called "Enemy(Clone)". If both pointed at one eye, one of these two checks would fail.
  EXPECT_EQ(c2->get<probe::Recorder>()->target.get(), c2->child("eye"));
  // With two objects of the same name, the lookup returns the one made first.
  EXPECT_EQ(world->find_object("Enemy(Clone)"), c1);
}

TEST_F(FrameOrder, LookupsSeeActiveObjectsOnlyAndUseRegisteredNames) {
  world->load_scene_text(R"({"objects": [
      {"name": "x", "tag": "T", "active": false, "components": [{"class": "Counter"}]},
      {"name": "x", "tag": "T", "components": [{"class": "CounterTwin"}]},
      {"name": "y", "components": [{"class": "Counter"}]}]})");
  // Taken by position, because the first two objects share both name and tag and a lookup is what
  // is being tested.
  engine::Object* second = world->objects()[1];
  EXPECT_EQ(world->find_object("x"), second);
  EXPECT_EQ(world->find_tagged("T"), second);
  // The first "Counter" sits on an inactive object and "CounterTwin" is a different registered
  // name, so the one on "y" is the only match.
  EXPECT_EQ(world->find_component("Counter")->object().name(), "y");
  EXPECT_EQ(&world->find_component("CounterTwin")->object(), second);
  EXPECT_EQ(world->find_object("nobody"), nullptr);
  EXPECT_EQ(world->find_component("NoSuchClass"), nullptr);
  // Renaming has to reach the lookup at once. The old name then finds nothing, since the other "x"
  // is inactive.
  second->set_name("z");
  EXPECT_EQ(world->find_object("x"), nullptr);
  EXPECT_EQ(world->find_object("z"), second);
}

TEST_F(FrameOrder, FieldRefsReadNoneOnceTheTargetIsRemoved) {
  world->load_scene_text(R"({"objects": [
      {"name": "a", "components": [{"class": "Recorder", "label": "a", "peer": "b", "target": "b",
                                    "points": ["b", "a"]}]},
      {"name": "b", "components": [{"class": "Recorder", "label": "b"}]}]})");
  // This pointer stays good across the step because only "b" is removed.
  auto* a = world->find_object("a")->get<probe::Recorder>();
  ASSERT_TRUE(a->peer);
  EXPECT_EQ(a->peer->label, "b");
  ASSERT_EQ(a->points.size(), 2u);
  world->remove(world->find_object("b"));
  world->step(0.01f);
  EXPECT_FALSE(a->peer);
  EXPECT_FALSE(a->target);
  // The list keeps its length: the entry for "b" reads as empty in place, and the entry for "a"
  // stays at index 1.
  EXPECT_FALSE(a->points[0]);
  EXPECT_TRUE(a->points[1]);
}

TEST_F(FrameOrder, ObjectsMadeDuringAFrameInitialiseBeforeTheirFirstFrame) {
  world->load_scene_text(R"({"objects": []})");
  world->step(0.001f);
  engine::Object* o = world->create_object("late");
  // The cast relies on the name "Recorder" being registered for probe::Recorder. The label is set
  // by hand, as no scene data fills it in.
  auto* r = static_cast<probe::Recorder*>(o->add("Recorder"));
  r->label = "late";
  journal().clear();
  world->step(0.001f);
  EXPECT_EQ(journal(), (std::vector<std::string>{"late:init", "late:frame", "late:after"}));
}

}  // namespace

// Moments reach a component whose class implements them, whether the class itself, a base
// between it and Script, or the class its factory really makes does.
class MidFrame : public engine::Script {
 public:
  void on_frame() override { journal().push_back(object().name() + ":frame"); }
};
// Implements nothing itself: its frame moment comes from the class between it and Script.
class LeafOfMid : public MidFrame {};
// The class named at registration, without any moment of its own. Going by this type alone would
// suggest that its components need no calls.
class PlainFacade : public engine::Script {};
class MadeByFactory : public PlainFacade {
 public:
  void on_physics_step() override { journal().push_back(object().name() + ":physics"); }
  void on_after_frame() override { journal().push_back(object().name() + ":after"); }
};

TEST_F(FrameOrder, MomentsReachClassesThatImplementThemAnywhere) {
  // Registration is not undone with the fixture, so the static makes it happen once however often
  // the test runs in one process.
  static const bool registered = [] {
    engine::registry().add<LeafOfMid>("LeafOfMid");
    engine::registry().add<PlainFacade>("PlainFacade",
                                        [] { return std::make_unique<MadeByFactory>(); });
    return true;
  }();
  (void)registered;
  world->load_scene_text(R"({"objects": [
    {"name": "leaf", "components": [{"class": "LeafOfMid"}]},
    {"name": "made", "components": [{"class": "PlainFacade"}]}]})");
  world->step(0.02f);
  // 0.02 s gives one physics step and one frame, so each implemented moment shows up once, in
  // frame order and not grouped by object.
  EXPECT_EQ(journal(), (std::vector<std::string>{"made:physics", "leaf:frame", "made:after"}));
}
