#pragma once
// Moving platforms and spinning hazards. They only move their objects; harm comes from a hurt
// script where the scene puts one on the same object. Platforms the character rides are tagged
// "platform" (the controller rides those).
//
// PlatformMove: shuttles child between where it starts (posA) and where the marker TransformB
// starts (posB), local positions both, at speed units per second, turning as soon as it is
// within 0.2 of its end; it sets out towards B. The character (tagged "Player") bumping into
// its object is moved onto physics layer 15 for good. dead is the player health script, found
// by type.
// platformCircle: puts its object on a circle of radius around center (z 0), angle rising by
// angularSpeed radians a second and back to 0 at a full turn; it starts at angle.
// saw: turns sawrotation 1 degree about its own z axis every frame.
// Axescript: an axe swinging on a hinge of the scene; while it swings through the window
// between leftPushRange and rightPushRange (the z of its orientation as a unit quaternion,
// the sine of half its angle) slower than velocityThreshold degrees a second, it is brought up
// to that speed the way it is turning, so it never comes to rest.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/game_layers.h"

namespace engine {
class Body;
}
class PlayerHealth;

class PlatformMove : public engine::Script {
 public:
  static constexpr float kTurnDistance = 0.2f;
  static constexpr int kRiderLayer = kEnemyLayer2;  // the character's second layer

  void on_init() override;
  void on_frame() override;
  void on_collision_begin(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<PlatformMove>& c);

  engine::Vec3 posA;
  engine::Vec3 posB;
  engine::Vec3 nexPos3;
  float speed = 0;
  engine::ObjectRef child;
  engine::ObjectRef TransformB;
  engine::Ref<PlayerHealth> dead;

 private:
  void ChangeDestination();
};

class platformCircle : public engine::Script {
 public:
  void on_frame() override;
  static void describe(engine::ClassBuilder<platformCircle>& c);

  engine::ObjectRef center;
  float radius = 2;
  float angularSpeed = 2;  // radians per second
  float positionX = 0;
  float positionY = 0;
  float angle = 0;  // radians
};

class saw : public engine::Script {
 public:
  void on_frame() override;
  static void describe(engine::ClassBuilder<saw>& c);

  engine::ObjectRef sawrotation;
};

class Axescript : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<Axescript>& c);

  engine::Ref<engine::Body> body2d;
  float leftPushRange = 0;
  float rightPushRange = 0;
  float velocityThreshold = 0;  // degrees per second
};
