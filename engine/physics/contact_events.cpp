/*
 * Turns one contact event into calls on the components of both sides. The phase and trigger flag
 * select a member function and its bit; the event is then written out once from each side's view,
 * and each view goes to the collider's object and, if that is another object, its body's.
 */
#include "engine/physics/contact_events.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace engine {

namespace {

using Moment = void (Component::*)(const Contact&);

// The method and its bit must name the same moment: the bit decides who is called, the pointer
// what is called.
struct Hook {
  Moment moment;
  uint32_t bit;
};

Hook hook_for(ContactPhase phase, bool trigger) {
  switch (phase) {
    case ContactPhase::Begin:
      return trigger ? Hook{&Component::on_trigger_enter, kMomentTriggerEnter}
                     : Hook{&Component::on_collision_begin, kMomentCollisionBegin};
    case ContactPhase::Stay:
      return trigger ? Hook{&Component::on_trigger_stay, kMomentTriggerStay}
                     : Hook{&Component::on_collision_continue, kMomentCollisionContinue};
    case ContactPhase::End:
      break;
  }
  return trigger ? Hook{&Component::on_trigger_exit, kMomentTriggerExit}
                 : Hook{&Component::on_collision_end, kMomentCollisionEnd};
}

bool hears(const Object& o) {
  return o.active() && !o.doomed();
}

void send_to(Object& o, Hook h, const Contact& c) {
  // The object's combined bits spare the walk when no component implements the moment.
  if (!(o.moments() & h.bit)) return;
  // By index: a moment may add components to the object.
  for (size_t i = 0; i < o.components().size(); ++i) {
    // Asked again before each component, because the previous call may have deactivated or doomed
    // the object.
    if (!hears(o)) return;
    Component* target = o.components()[i].get();
    if (target->moments() & h.bit) (target->*h.moment)(c);
  }
}

void send_side(Collider& self, Body* own_body, const Contact& c, Hook h) {
  Object& own = self.object();
  Object* body_object = own_body ? &own_body->object() : nullptr;
  send_to(own, h, c);
  // A collider on the body's own object was served above; sending again would call its components
  // twice.
  if (body_object && body_object != &own) send_to(*body_object, h, c);
}

}  // namespace

uint32_t contact_moment(ContactPhase phase, bool trigger) {
  return hook_for(phase, trigger).bit;
}

void send_contact_event(const ContactEvent& e) {
  Hook h = hook_for(e.phase, e.trigger);
  Contact ca;
  ca.self = e.a;
  ca.other = e.b;
  ca.other_object = &e.b->object();
  ca.other_body = e.body_b;
  ca.point_count = e.point_count;
  ca.points = e.points;
  ca.normal = e.normal;
  Contact cb = ca;
  cb.self = e.b;
  cb.other = e.a;
  cb.other_object = &e.a->object();
  cb.other_body = e.body_a;
  // Each side gets the normal pointing away from itself: (0, 1) for a becomes (0, -1) for b.
  cb.normal = e.normal * -1.0f;
  // Both views are complete before the first script runs.
  send_side(*e.a, e.body_a, ca, h);
  send_side(*e.b, e.body_b, cb, h);
}

}  // namespace engine
