#pragma once
// The crowd of walkers written with plain Box2D calls and nothing of ours: the yardstick for
// what a crowded frame costs per walker at any size, Box2D's own growth with the count.
//
// Everything the Enemy template asks of physics is here in the same shape: a dynamic body with
// fixed rotation and a mass of 1; its frictionless six-sided shell; the hurt box, a sensor
// below the middle that touches none of the layers present; the layer filter (Enemy meets
// Enemy and Ground, the hurt box nothing here); and, every frame, the walker's two circle
// probes of radius 0.1 against the Ground (wall ahead, ground ahead), the turn when the wall is
// hit or the ground runs out, and the velocity along the facing. A turn mirrors the walker, so
// at the next step both fixtures are built again mirrored and the mass applied again, as a
// new object scale does in the engine. Frames of 1/60 s run physics steps of 0.02 s on the
// engine's accumulator.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace raw_crowd {

constexpr float kStep = 0.02f;
constexpr float kFrame = 1.0f / 60;
constexpr float kProbeRadius = 0.1f;
constexpr float kSpeed = 1;

// Filter bits of the three layers met here.
constexpr uint16 kEnemy = 1, kGround = 2, kEnemyTouch = 4;

struct Walker {
  b2Body* body = nullptr;
  b2Fixture* shell = nullptr;
  b2Fixture* hurt = nullptr;
  bool right = false;        // facing and walking right
  bool built_right = false;  // the facing its fixtures were built for
};

class Crowd {
 public:
  // Rows of per_floor walkers spacing units apart on floors 10 units apart, as the engine's
  // crowded benchmark lays them out.
  Crowd(int n, int per_floor, float spacing) : world_({0, -9.81f}) {
    const int floors = (n + per_floor - 1) / per_floor;
    for (int f = 0; f < floors; ++f) {
      const float y = -200.0f - 10.0f * f;
      const float length = per_floor * spacing + 4;
      add_floor(length / 2 - 2, y, length);
      for (int i = f * per_floor; i < n && i < (f + 1) * per_floor; ++i)
        add_walker((i - f * per_floor) * spacing + 1, y + 1.01f);
    }
  }

  void frame() {
    accumulator_ += kFrame;
    while (accumulator_ + 1e-7 >= kStep) {
      accumulator_ -= kStep;
      step();
    }
    for (Walker& w : walkers_) walk(w);
  }

  // Walkers facing right now: a check that both sides turn alike.
  int facing_right() const {
    int n = 0;
    for (const Walker& w : walkers_) n += w.right;
    return n;
  }

 private:
  class Probe : public b2QueryCallback {
   public:
    explicit Probe(b2Vec2 at) {
      circle_.m_p = at;
      circle_.m_radius = kProbeRadius;
    }
    bool ReportFixture(b2Fixture* f) override {
      if (!(f->GetFilterData().categoryBits & kGround)) return true;
      b2Transform identity;
      identity.SetIdentity();
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
        if (b2TestOverlap(&circle_, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
          hit_ = true;
          return false;
        }
      return true;
    }
    b2AABB box() const {
      b2Vec2 r{kProbeRadius, kProbeRadius};
      return {circle_.m_p - r, circle_.m_p + r};
    }
    bool hit() const { return hit_; }

   private:
    b2CircleShape circle_;
    bool hit_ = false;
  };

  bool touches(b2Vec2 at) {
    Probe p(at);
    world_.QueryAABB(&p, p.box());
    return p.hit();
  }

  void add_floor(float x, float y, float length) {
    b2BodyDef d;
    d.position = {x, y};
    b2Body* b = world_.CreateBody(&d);
    b2PolygonShape box;
    box.SetAsBox(length / 2, 0.5f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.friction = 0.4f;
    fd.density = 1;
    fd.filter.categoryBits = kGround;
    fd.filter.maskBits = kEnemy | kGround;
    b->CreateFixture(&fd);
  }

  void add_walker(float x, float y) {
    b2BodyDef d;
    d.type = b2_dynamicBody;
    d.position = {x, y};
    d.fixedRotation = true;
    d.angularDamping = 0.05f;
    Walker w;
    w.body = world_.CreateBody(&d);
    build(w);
    walkers_.push_back(w);
  }

  // The shell and the hurt box for the walker's facing (the art faces left: right mirrors).
  void build(Walker& w) {
    const float m = w.right ? -1.0f : 1.0f;
    static constexpr float kShell[6][2] = {{-0.36f, -0.5f}, {0.36f, -0.5f},  {0.36f, 0.04f},
                                           {0.216f, 0.4f},  {-0.216f, 0.4f}, {-0.36f, 0.04f}};
    b2Vec2 v[6];
    for (int i = 0; i < 6; ++i) v[i] = {m * kShell[i][0], kShell[i][1]};
    b2PolygonShape shell;
    shell.Set(v, 6);
    b2FixtureDef fd;
    fd.shape = &shell;
    fd.friction = 0;
    fd.density = 1;
    fd.filter.categoryBits = kEnemy;
    fd.filter.maskBits = kEnemy | kGround;
    w.shell = w.body->CreateFixture(&fd);
    apply_mass(*w.body);

    b2PolygonShape hurt;
    const float hx = 0.46f, hy = 0.2475f, cy = -0.2325f;
    b2Vec2 h[4] = {{m * -hx, cy - hy}, {m * hx, cy - hy}, {m * hx, cy + hy}, {m * -hx, cy + hy}};
    hurt.Set(h, 4);
    b2FixtureDef hd;
    hd.shape = &hurt;
    hd.isSensor = true;
    hd.density = 1;
    hd.filter.categoryBits = kEnemyTouch;
    hd.filter.maskBits = 0;  // the player's layers only, and no player here
    w.hurt = w.body->CreateFixture(&hd);
    apply_mass(*w.body);
    w.built_right = w.right;
    w.body->SetAwake(true);
  }

  // A mass of 1 with the shape's spread of inertia, as the template's `mass` gives.
  static void apply_mass(b2Body& b) {
    b.ResetMassData();
    b2MassData md;
    b.GetMassData(&md);
    if (md.mass > 0) md.I *= 1 / md.mass;
    md.mass = 1;
    b.SetMassData(&md);
  }

  void step() {
    for (Walker& w : walkers_)
      if (w.right != w.built_right) {
        w.body->DestroyFixture(w.shell);
        w.body->DestroyFixture(w.hurt);
        build(w);
      }
    world_.Step(kStep, 8, 3);
  }

  void walk(Walker& w) {
    const b2Vec2 at = w.body->GetPosition();
    const float ahead = w.right ? 0.46f : -0.46f;
    const bool wall = touches({at.x + ahead, at.y - 0.05f});
    const bool ground = touches({at.x + ahead, at.y - 0.55f});
    if (wall || !ground) w.right = !w.right;
    w.body->SetLinearVelocity({w.right ? kSpeed : -kSpeed, w.body->GetLinearVelocity().y});
  }

  b2World world_;
  std::vector<Walker> walkers_;
  float accumulator_ = 0;
};

}  // namespace raw_crowd
