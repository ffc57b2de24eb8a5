#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/fixture_builder.h"
#include "engine/physics/hinge_joint.h"

namespace engine {

namespace {

b2BodyType to_b2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

template <class T>
T* joined_on(const Object& o, const PhysicsWorld* pw) {
  for (auto& comp : o.components())
    if (auto* t = dynamic_cast<T*>(comp.get()); t && t->physics() == pw) return t;
  return nullptr;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : settings_(settings) {
  refresh_rows();
  contacts_ = std::make_unique<ContactBook>(rows_);
  make_box2d_world();
}

PhysicsWorld::~PhysicsWorld() {
  for (PhysicsComponent* m : members_) {
    m->forget_physics();
    m->physics_ = nullptr;
  }
  b2_.reset();  // before the book it reports to
}

void PhysicsWorld::make_box2d_world() {
  b2_ = std::make_unique<b2World>(b2Vec2{settings_.gravity.x, settings_.gravity.y});
  b2_->SetContactListener(contacts_.get());
  b2_->SetContactFilter(contacts_.get());
  b2BodyDef d;
  ground_ = b2_->CreateBody(&d);
}

void PhysicsWorld::scene_unloading(World&) {
  // The components of the old scene are removed after this; cut them loose first so their
  // last moments touch nothing and send no events.
  for (PhysicsComponent* m : members_) {
    m->forget_physics();
    m->physics_ = nullptr;
  }
  members_.clear();
  bodies_on_.clear();
  bodies_.clear();
  colliders_.clear();
  joints_.clear();
  b2_.reset();
  contacts_->clear();
  make_box2d_world();
}

// --- membership ---

void PhysicsWorld::join(PhysicsComponent& c) {
  c.physics_ = this;
  c.member_index_ = static_cast<uint32_t>(members_.size());
  members_.push_back(&c);
  if (auto* col = dynamic_cast<Collider*>(&c)) {
    col->serial_ = ++next_serial_;
  } else if (auto* b = dynamic_cast<Body*>(&c)) {
    BodiesOn& on = bodies_on_[&b->object()];
    if (on.count++ == 0) on.first = b;
  }
}

void PhysicsWorld::leave(PhysicsComponent& c) {
  // Unlinked first, so that a leaving body is no longer anybody's owner.
  uint32_t i = c.member_index_;
  members_[i] = members_.back();
  members_[i]->member_index_ = i;
  members_.pop_back();
  c.physics_ = nullptr;
  if (auto* b = dynamic_cast<Body*>(&c)) {
    auto on = bodies_on_.find(&b->object());
    if (on != bodies_on_.end() && --on->second.count == 0)
      bodies_on_.erase(on);
    else if (on != bodies_on_.end())
      on->second.first = joined_on<Body>(b->object(), this);
    destroy_body(*b);
  } else if (auto* col = dynamic_cast<Collider*>(&c))
    detach(*col);
  else if (auto* j = dynamic_cast<HingeJoint*>(&c))
    destroy_joint(*j);
}

// --- bodies ---

b2Body* PhysicsWorld::ensure_body(Body& b) {
  if (b.b2_) return b.b2_;
  Object& o = b.object();
  Pose2 p = world_pose(o);
  b2BodyDef d;
  d.type = to_b2(b.type_now_);
  d.position = {p.x, p.y};
  d.angle = p.angle;
  d.linearVelocity = {b.velocity_.x, b.velocity_.y};
  d.angularVelocity = b.angular_velocity_ * kDegToRad;
  d.linearDamping = b.linear_damping_;
  d.angularDamping = b.angular_damping_;
  d.gravityScale = b.gravity_scale_;
  d.fixedRotation = b.fixed_rotation_;
  d.enabled = false;  // update_body switches it on
  d.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.b2_ = b2_->CreateBody(&d);
  apply_mass(b);
  b.slot_ = static_cast<uint32_t>(bodies_.size());
  bodies_.push_back({&b, b.b2_, &o, transform_stamp(o), p, o.parent() != nullptr});
  adopt_colliders(b);
  return b.b2_;
}

void PhysicsWorld::adopt_colliders(Body& b) {
  // Colliders below the new body that belonged to the static world or to a body further up.
  std::vector<Object*> stack{&b.object()};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o != &b.object() && body_on(*o)) continue;  // that body owns its part
    for (auto& comp : o->components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->attached_ && c->owner_ != &b)
        rehome(*c, &b);
    for (Object* child : o->children()) stack.push_back(child);
  }
}

void PhysicsWorld::update_body(Body& b, bool live) {
  if (live) {
    b2Body* body = ensure_body(b);
    if (!body->IsEnabled()) {
      teleport_to_object(bodies_[b.slot_]);
      body->SetEnabled(true);
    }
    if (b.pending_force_.x != 0 || b.pending_force_.y != 0) {
      body->ApplyForceToCenter({b.pending_force_.x, b.pending_force_.y}, true);
      b.pending_force_ = {};
    }
    return;
  }
  if (!b.b2_ || !b.b2_->IsEnabled()) return;
  for (Collider* c : b.colliders_) contacts_->end_contacts(*c);
  b.b2_->SetEnabled(false);
  contacts_->deliver();
}

void PhysicsWorld::retype_body(Body& b) {
  if (!b.b2_) return;
  // Box2D drops the body's contacts here; the book keeps pairs that touch again next step.
  b.b2_->SetType(to_b2(b.type_now_));
  apply_mass(b);
}

void PhysicsWorld::apply_mass(Body& b) {
  if (!b.b2_ || b.b2_->GetType() != b2_dynamicBody) return;
  if (!(b.mass_ > 0)) {
    // Box2D leaves a dynamic body without dense shapes weightless, and then gravity and
    // forces do nothing to it: give it a mass of 1, as if it were one unit of density.
    if (b.b2_->GetMass() > 0) return;
    b2MassData md{1, {0, 0}, 0};
    b.b2_->SetMassData(&md);
    return;
  }
  b.b2_->ResetMassData();
  b2MassData md;
  b.b2_->GetMassData(&md);
  if (md.mass > 0) {
    md.I *= b.mass_ / md.mass;  // same shape of inertia, scaled to the given mass
  } else {
    md.center = {0, 0};
    md.I = 0;
  }
  md.mass = b.mass_;
  b.b2_->SetMassData(&md);
}

void PhysicsWorld::destroy_body(Body& b) {
  if (!b.b2_) return;
  for (size_t i = joints_.size(); i-- > 0;)
    if (joints_[i]->body_ == &b) destroy_joint(*joints_[i]);
  std::vector<Collider*> owned = b.colliders_;
  for (Collider* c : owned) rehome(*c, find_owner(*c));
  b.colliders_.clear();
  uint32_t i = b.slot_;
  bodies_[i] = bodies_.back();
  bodies_[i].body->slot_ = i;
  bodies_.pop_back();
  if (i < bodies_.size())
    for (Collider* c : bodies_[i].body->colliders_) colliders_[c->slot_].body = i;
  b2_->DestroyBody(b.b2_);
  b.b2_ = nullptr;
}

// --- colliders ---

Body* PhysicsWorld::body_on(const Object& o) const {
  auto on = bodies_on_.find(&o);
  if (on == bodies_on_.end()) return nullptr;
  // Two bodies on one object are rare: the first in component order wins, as it always has.
  return on->second.count == 1 ? on->second.first : joined_on<Body>(o, this);
}

Body* PhysicsWorld::find_owner(const Collider& c) const {
  for (const Object* o = &c.object(); o; o = o->parent())
    if (Body* b = body_on(*o)) return b;
  return nullptr;
}

void PhysicsWorld::update_collider(Collider& c, bool live) {
  if (live)
    attach(c);
  else
    detach(c);
}

void PhysicsWorld::attach(Collider& c) {
  if (c.attached_ || !c.shape_ok_) return;
  Object& o = c.object();
  c.owner_ = find_owner(c);
  c.layer_ = o.layer();
  c.chain_ = parent_chain_id(o);
  build_fixtures(c);
  if (c.owner_) {
    c.owner_->colliders_.push_back(&c);
    apply_mass(*c.owner_);
  }
  c.slot_ = static_cast<uint32_t>(colliders_.size());
  colliders_.push_back({&c, &o, 0, c.layer_});
  c.attached_ = true;
  track_owner(c);
}

void PhysicsWorld::detach(Collider& c) {
  if (!c.attached_) return;
  contacts_->end_contacts(c);
  destroy_fixtures(c);
  if (c.own_host_) b2_->DestroyBody(c.host_);
  c.own_host_ = false;
  c.host_ = nullptr;
  if (Body* owner = c.owner_) {
    std::erase(owner->colliders_, &c);
    apply_mass(*owner);
    c.owner_ = nullptr;
  }
  uint32_t i = c.slot_;
  colliders_[i] = colliders_.back();
  colliders_[i].collider->slot_ = i;
  colliders_.pop_back();
  c.attached_ = false;
  contacts_->deliver();
}

void PhysicsWorld::build_fixtures(Collider& c) {
  Object& o = c.object();
  if (c.owner_) {
    c.host_ = ensure_body(*c.owner_);
    c.frame_ = shape_frame(o, c.owner_->object());
  } else {
    Pose2 p = world_pose(o);
    if (!c.own_host_) {
      b2BodyDef d;
      d.position = {p.x, p.y};
      d.angle = p.angle;
      c.host_ = b2_->CreateBody(&d);
      c.own_host_ = true;
    } else {
      c.host_->SetTransform({p.x, p.y}, p.angle);
    }
    c.host_pose_ = p;
    c.frame_ = shape_frame(o, o);
  }
  FixtureBuilder builder(c, *c.host_, c.frame_);
  c.build_shapes(builder);
  // Sleeping bodies would not notice a shape appearing under them.
  if (c.own_host_)
    wake_around(c.host_);
  else
    c.host_->SetAwake(true);
}

void PhysicsWorld::destroy_fixtures(Collider& c) {
  for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
  c.fixtures_.clear();
}

void PhysicsWorld::rehome(Collider& c, Body* owner) {
  // Contacts are kept: the book counts per collider pair, and the new fixtures touch again in
  // the next step.
  destroy_fixtures(c);
  if (Body* old = c.owner_) {
    std::erase(old->colliders_, &c);
    apply_mass(*old);
  }
  if (owner && c.own_host_) {
    b2_->DestroyBody(c.host_);
    c.own_host_ = false;
  }
  if (!c.own_host_) c.host_ = nullptr;
  c.owner_ = owner;
  contacts_->listeners_changed();  // the other side of its pairs now hears the new body
  c.chain_ = parent_chain_id(c.object());
  build_fixtures(c);
  if (owner) {
    owner->colliders_.push_back(&c);
    apply_mass(*owner);
  }
  if (c.attached_) track_owner(c);
}

void PhysicsWorld::refresh_collider(Collider& c) {
  if (!c.attached_) {
    if (c.enabled() && c.object().active()) attach(c);
    return;
  }
  if (!c.shape_ok_) {
    detach(c);
    return;
  }
  destroy_fixtures(c);
  build_fixtures(c);
  if (c.owner_) apply_mass(*c.owner_);
}

// --- hinges ---

void PhysicsWorld::update_joint(HingeJoint& j, bool live) {
  if (!live) {
    destroy_joint(j);
    return;
  }
  if (j.joint_ || !j.valid_) return;
  Body* body = joined_on<Body>(j.object(), this);
  if (!body) {
    j.report("", "needs a Body on the same object");
    return;
  }
  b2Body* b = ensure_body(*body);
  // The anchor is taken where the object stands now, which may be newer than the last step.
  teleport_to_object(bodies_[body->slot_]);
  Vec3 w = j.object().to_world({j.anchor_.x, j.anchor_.y, 0});
  b2RevoluteJointDef d;
  d.Initialize(ground_, b, {w.x, w.y});
  d.enableMotor = j.use_motor_;
  d.motorSpeed = j.motor_speed_ * kDegToRad;
  d.maxMotorTorque = j.max_motor_torque_;
  d.enableLimit = j.use_limits_;
  d.lowerAngle = j.lower_angle_ * kDegToRad;
  d.upperAngle = j.upper_angle_ * kDegToRad;
  j.joint_ = b2_->CreateJoint(&d);
  j.body_ = body;
  joints_.push_back(&j);
}

void PhysicsWorld::destroy_joint(HingeJoint& j) {
  if (!j.joint_) return;
  b2_->DestroyJoint(j.joint_);
  j.joint_ = nullptr;
  j.body_ = nullptr;
  std::erase(joints_, &j);
}

}  // namespace engine
