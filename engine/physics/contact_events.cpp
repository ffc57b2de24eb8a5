#include "engine/physics/contact_events.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace engine {

namespace {

using Moment = void (Component::*)(const Contact&);

Moment moment_for(ContactPhase phase, bool trigger) {
  switch (phase) {
    case ContactPhase::Begin:
      return trigger ? &Component::on_trigger_enter : &Component::on_collision_begin;
    case ContactPhase::Stay:
      return trigger ? &Component::on_trigger_stay : &Component::on_collision_continue;
    case ContactPhase::End:
      break;
  }
  return trigger ? &Component::on_trigger_exit : &Component::on_collision_end;
}

bool hears(const Object& o) {
  if (!o.active()) return false;
  for (const Object* p = &o; p; p = p->parent())
    if (p->removing()) return false;
  return true;
}

void send_to(Object& o, Moment m, const Contact& c) {
  // By index: a moment may add components to the object.
  for (size_t i = 0; i < o.components().size(); ++i) {
    if (!hears(o)) return;
    (o.components()[i].get()->*m)(c);
  }
}

void send_side(Collider& self, Body* own_body, const Contact& c, Moment m) {
  Object& own = self.object();
  Object* body_object = own_body ? &own_body->object() : nullptr;
  send_to(own, m, c);
  if (body_object && body_object != &own) send_to(*body_object, m, c);
}

}  // namespace

void send_contact_event(const ContactEvent& e) {
  Moment m = moment_for(e.phase, e.trigger);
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
  cb.normal = e.normal * -1.0f;
  send_side(*e.a, e.body_a, ca, m);
  send_side(*e.b, e.body_b, cb, m);
}

}  // namespace engine
