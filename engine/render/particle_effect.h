#pragma once
// A burst of coloured particles: small squares flung out from the object that fall under
// gravity and fade over their lifetime. Class "ParticleEffect". The ranges given below are
// checked when the scene loads.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  struct Particle {
    Vec2 position;  // world units
    Vec2 velocity;  // world units per second
    float age = 0;  // seconds
  };

  // Starts a burst at the object's position (particles of an earlier burst go on).
  void play();
  // Removes every particle.
  void stop();
  // True while any particle lives.
  bool is_playing() const { return !particles_.empty(); }
  // Moves the particles on by dt seconds of game time and drops the expired ones.
  void advance(float dt);

  const std::vector<Particle>& particles() const { return particles_; }
  float lifetime() const { return lifetime_; }
  float particle_size() const { return size_; }
  Color color() const { return color_; }
  int sorting_order() const { return sorting_order_; }

  void check_fields(FieldCheck& check) const;
  void on_activate() override;
  static void describe(ClassBuilder<ParticleEffect>& c);

 protected:
  float next_random();  // 0 to 1

  bool play_on_awake_ = true;  // burst when the object first becomes active
  int32_t count_ = 16;         // particles per burst, 0 to 4096
  float lifetime_ = 0.6f;      // seconds of game time, above 0
  // World units per second, 0 or more; each particle a random share between half and all of it.
  float speed_ = 3;
  float spread_ = 360;  // degrees around straight up, 0 to 360; 360: every way
  float gravity_ = 6;   // world units per second squared, downwards
  float size_ = 0.12f;  // world units, above 0
  Color color_{1, 0.9f, 0.4f, 1};
  int32_t sorting_order_ = 10;
  int32_t seed_ = 1;  // of its own random numbers, so runs repeat

  bool awoken_ = false;
  uint64_t random_state_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine
