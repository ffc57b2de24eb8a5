/*
 * Drives walkers that turn at walls and edges. Both ways of running, each frame or through the
 * repeating Wallking call, end in patrol_step, which probes, picks the direction, mirrors the
 * object and then sets the velocity. moveRight carries the direction from step to step.
 */
#include "game/enemies/ground_patrol.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "game/enemies/probe.h"

void GroundPatrol::patrol_step() {
  if (!points_taken_) {  // the first step: the points stand where the template put them
    wall_point_.take(wallChek, object());
    edge_point_.take(edgeChek, object());
    points_taken_ = true;
  }
  engine::World& w = world();
  hittingWall = wall_point_.touches(w, object(), wallChek, wallChekRadius, wallisGround);
  atEdgel = edge_point_.touches(w, object(), edgeChek, wallChekRadius, wallisGround);
  // The probes above used the old facing; face() below swings them to the other side for the next
  // step.
  if (hittingWall || !atEdgel) moveRight = !moveRight;
  face(moveRight);
  if (engine::Body* body = rb.get())
    body->set_velocity({moveRight ? movespeed : -movespeed, body->velocity().y});
}

void GroundPatrol::face(bool right) {
  const engine::Vec3 scale{right ? -1.0f : 1.0f, 1, 1};
  if (object().local_scale() != scale) object().set_local_scale(scale);
}

void GroundWalker::on_init() {
  rb = object().get<engine::Body>();
  if (!kind_.every_frame) schedule_repeating("Wallking", kWallkingPeriod, kWallkingPeriod);
}

void GroundWalker::on_frame() {
  if (kind_.every_frame) patrol_step();
}

void GroundWalker::register_kinds(engine::Registry& registry) {
  registry.add_family<GroundWalker>(
      kWalkerKinds, [](engine::ClassBuilder<GroundWalker>& c, const WalkerKind& kind) {
        describe_patrol(c);
        c.template state<engine::Ref<engine::Body>>("rb", &GroundPatrol::rb);
        // The name has to match the string given to schedule_repeating in on_init.
        if (!kind.every_frame) c.method("Wallking", &GroundWalker::Wallking);
      });
}
