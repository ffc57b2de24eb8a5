#pragma once
// Internal: one contact event on its way to the scripts of both sides.

#include <array>
#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Body;
class Collider;

enum class ContactPhase : uint8_t { Begin, Stay, End };

struct ContactEvent {
  ContactPhase phase = ContactPhase::Begin;
  bool trigger = false;
  Collider* a = nullptr;  // created first; it hears the event first
  Collider* b = nullptr;
  Body* body_a = nullptr;  // the bodies they belonged to when the event was made
  Body* body_b = nullptr;
  uint32_t pair = 0;  // begin and stay events are dropped if the pair has ended meanwhile
  uint32_t generation = 0;
  int point_count = 0;
  std::array<Vec2, 2> points{};
  Vec2 normal;  // from a towards b
};

// Calls the matching moment on the components of both sides that implement it: the collider's
// object and, when the collider belongs to a body on an ancestor, the body's object. Objects
// that are inactive or being removed hear nothing; disabled components hear it all the same.
void send_contact_event(const ContactEvent& e);
// The Moment bit of the moment an event of that phase and kind calls.
uint32_t contact_moment(ContactPhase phase, bool trigger);

}  // namespace engine
