#pragma once
// Shared pieces of the physics tests: a world with the test scripts registered, and scripts
// that write every contact event they hear into a journal.

#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/shapes.h"
#include "support/test_world.h"

namespace physics_test {

using engine::Vec2;

// One heard event: who heard it, what, about which object, in which physics step.
struct Heard {
  std::string listener;
  std::string event;  // "enter", "stay", "exit", "begin", "continue", "end"
  std::string other;
  int step = 0;
  int points = 0;
  float first_y = 0;
};

std::vector<Heard>& journal();
int& physics_steps();  // physics steps run since the journal was cleared

// Writes every contact event into the journal. With `removeOn` / `deactivateOn` / `disableOn`
// set to an event name, it removes / deactivates its object or disables its object's first
// collider when it hears that event; `spawnOn` creates a falling box there.
class ContactJournal : public engine::Script {
 public:
  std::string removeOn;
  std::string deactivateOn;
  std::string disableOn;
  std::string spawnOn;

  static void describe(engine::ClassBuilder<ContactJournal>& c);
  void on_physics_step() override;
  void on_trigger_enter(const engine::Contact& c) override { note("enter", c); }
  void on_trigger_stay(const engine::Contact& c) override { note("stay", c); }
  void on_trigger_exit(const engine::Contact& c) override { note("exit", c); }
  void on_collision_begin(const engine::Contact& c) override { note("begin", c); }
  void on_collision_continue(const engine::Contact& c) override { note("continue", c); }
  void on_collision_end(const engine::Contact& c) override { note("end", c); }

 private:
  void note(const char* event, const engine::Contact& c);
};

// Hears only the ends of its contacts, and journals them as ContactJournal does: nobody asks
// for the stays of a pair that has only these on its sides.
class EndJournal : public engine::Script {
 public:
  void on_trigger_exit(const engine::Contact& c) override;
  void on_collision_end(const engine::Contact& c) override;
};

// Asks for its object's removal in its physics-step moment of physics step `atStep` (counted
// from 1 like the journal's steps), before that step's contact events go out.
class RemoveOnStep : public engine::Script {
 public:
  int32_t atStep = -1;
  static void describe(engine::ClassBuilder<RemoveOnStep>& c) {
    c.field("atStep", &RemoveOnStep::atStep);
  }
  void on_physics_step() override;

 private:
  int32_t steps_ = 0;
};

// Keeps the last collision begin it heard.
class LastBegin : public engine::Script {
 public:
  engine::Contact contact;
  void on_collision_begin(const engine::Contact& c) override { contact = c; }
};

void register_classes(engine::Registry& registry);

class PhysicsWorldFixture : public test::TestWorld {
 public:
  PhysicsWorldFixture() : TestWorld(test::register_once<&register_classes>) {
    journal().clear();
    physics_steps() = 0;
  }
  // Runs frames of exactly one physics step each (0.02 s).
  void physics_steps_run(int n) {
    for (int i = 0; i < n; ++i) world().step(0.02f);
  }
  // Events heard by one listener, in order, as "event:other".
  std::vector<std::string> heard_by(const std::string& listener) const;
  // Number of events of a kind heard by one listener.
  int count(const std::string& listener, const std::string& event) const;
  Vec2 position(std::string_view name) const;
  engine::Body& body(std::string_view name) const { return component<engine::Body>(name); }
};

// A scene of one static ground box (top at y = 0, 40 wide, layer 0) and extra objects.
std::string with_ground(const std::string& objects);

}  // namespace physics_test
