/*
 * Scripts turn the contact callbacks they receive into rows of one process-wide journal, and the
 * fixture's helpers filter those rows by listener and event for the tests. A step counter shared
 * in the same way stamps each row. Both outlive a single test, so the fixture's constructor resets
 * them, while loading another scene does not. Some scripts also change the world from inside a
 * callback, which lets tests provoke removals and spawns in the middle of event delivery.
 */
#include "physics_fixture.h"

#include "engine/scene/world.h"

namespace physics_test {

std::vector<Heard>& journal() {
  static std::vector<Heard> j;
  return j;
}

int& physics_steps() {
  static int n = 0;
  return n;
}

void ContactJournal::describe(engine::ClassBuilder<ContactJournal>& c) {
  c.field("removeOn", &ContactJournal::removeOn);
  c.field("deactivateOn", &ContactJournal::deactivateOn);
  c.field("disableOn", &ContactJournal::disableOn);
  c.field("spawnOn", &ContactJournal::spawnOn);
}

void ContactJournal::on_physics_step() {
  // Only one journal counts steps, so that the count does not depend on how many there are.
  if (world().find<ContactJournal>() == this) ++physics_steps();
}

// The row is stored before any reaction runs, so the event that triggers a removal or deactivation
// is itself on record. The reactions are separate checks, and one event may set off several.
void ContactJournal::note(const char* event, const engine::Contact& c) {
  // The first point's height is read only when there is a point; otherwise the row holds 0.
  Heard h{object().name(), event,         c.other_object ? c.other_object->name() : "?",
          physics_steps(), c.point_count, c.point_count > 0 ? c.points[0].y : 0.0f};
  journal().push_back(h);
  if (removeOn == event) world().remove(&object());
  if (deactivateOn == event) object().set_active(false);
  if (disableOn == event)
    if (auto* col = object().get<engine::Collider>()) col->set_enabled(false);
  if (spawnOn == event) {
    engine::Object* o = world().create_object("spawned");
    o->set_position(object().position() + engine::Vec3{2, 3, 0});
    o->add<engine::Body>();
    o->add<engine::BoxCollider>();
  }
}

static void note_end(const engine::Object& self, const char* event, const engine::Contact& c) {
  journal().push_back({self.name(), event, c.other_object ? c.other_object->name() : "?",
                       physics_steps(), c.point_count, 0.0f});
}

void EndJournal::on_trigger_exit(const engine::Contact& c) {
  note_end(object(), "exit", c);
}

void EndJournal::on_collision_end(const engine::Contact& c) {
  note_end(object(), "end", c);
}

void RemoveOnStep::on_physics_step() {
  // The count is raised before the comparison, so the first step is 1 and the default of -1 never
  // matches.
  if (++steps_ == atStep) world().remove(&object());
}

void register_classes(engine::Registry& registry) {
  registry.add<ContactJournal>("ContactJournal");
  registry.add<EndJournal>("EndJournal");
  registry.add<RemoveOnStep>("RemoveOnStep");
  registry.add<LastBegin>("LastBegin");
}

std::vector<std::string> PhysicsWorldFixture::heard_by(const std::string& listener) const {
  std::vector<std::string> out;
  for (const Heard& h : journal())
    if (h.listener == listener) out.push_back(h.event + ":" + h.other);
  return out;
}

int PhysicsWorldFixture::count(const std::string& listener, const std::string& event) const {
  int n = 0;
  for (const Heard& h : journal()) n += h.listener == listener && h.event == event;
  return n;
}

Vec2 PhysicsWorldFixture::position(std::string_view name) const {
  return object(name).position().xy();
}

// Extra objects are passed as JSON objects separated by commas, without a leading comma. An empty
// string adds no comma, which keeps the array valid.
std::string with_ground(const std::string& objects) {
  return R"({"objects": [
    {"name": "ground", "position": [0, -0.5],
     "components": [{"class": "BoxCollider", "size": [40, 1]}]})" +
         (objects.empty() ? "" : ", " + objects) + "]}";
}

}  // namespace physics_test
