#pragma once
// One contact event as a script receives it. Valid only during the call that delivers it.

#include <array>

#include "engine/base/math.h"

namespace engine {

class Object;
class Collider;
class Body;

struct Contact {
  Collider* self = nullptr;        // the receiving side's collider
  Collider* other = nullptr;       // the other collider
  Object* other_object = nullptr;  // the other collider's object
  Body* other_body = nullptr;      // the body the other collider belongs to; nullptr: static
  int point_count = 0;             // solid collisions only; 0 for trigger zones and ends
  std::array<Vec2, 2> points{};    // contact points in world coordinates
  Vec2 normal;                     // from self towards other, solid collisions only
};

}  // namespace engine
