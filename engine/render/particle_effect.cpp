/*
 * Simulates short bursts of particles: play adds new ones at the object's position, advance ages
 * and moves them and drops the expired, and stop empties the list. Activation starts the first
 * burst if the field asks for it. Directions and speeds come from a generator whose state is
 * seeded at the first draw and then carried on, so later bursts differ from the first.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/object/object.h"

namespace engine {

// Far more than any effect needs; a typo in the count must not stall the game.
static constexpr int32_t kMaxParticlesPerBurst = 4096;

void ParticleEffect::describe(ClassBuilder<ParticleEffect>& c) {
  c.field("playOnAwake", &ParticleEffect::play_on_awake_);
  c.field("count", &ParticleEffect::count_);
  c.field("lifetime", &ParticleEffect::lifetime_);
  c.field("speed", &ParticleEffect::speed_);
  c.field("spread", &ParticleEffect::spread_);
  c.field("gravity", &ParticleEffect::gravity_);
  c.field("size", &ParticleEffect::size_);
  c.field("color", &ParticleEffect::color_);
  c.field("sortingOrder", &ParticleEffect::sorting_order_);
  c.field("seed", &ParticleEffect::seed_);
  c.method("play", &ParticleEffect::play);  // buttons and animation events start bursts
  c.method("stop", &ParticleEffect::stop);
}

void ParticleEffect::check_fields(FieldCheck& check) const {
  // The ranges are written as negated conditions so that NaN fails the float checks below as well:
  // every comparison with NaN is false.
  if (!(count_ >= 0 && count_ <= kMaxParticlesPerBurst))
    check.error("count", "expected 0 to " + std::to_string(kMaxParticlesPerBurst) + " particles");
  if (!(lifetime_ > 0)) check.error("lifetime", "expected seconds above 0");
  if (!(speed_ >= 0)) check.error("speed", "expected a speed of 0 or more");
  if (!(spread_ >= 0 && spread_ <= 360)) check.error("spread", "expected 0 to 360 degrees");
  if (!(size_ > 0)) check.error("size", "expected a size above 0");
}

void ParticleEffect::on_activate() {
  // Set once and not cleared here, so switching the object off and on again does not burst a
  // second time.
  if (awoken_) return;
  awoken_ = true;
  if (play_on_awake_) play();
}

float ParticleEffect::next_random() {
  // Its own generator (splitmix64), so that effects never shift the game's random draws.
  if (random_state_ == 0) random_state_ = 0x9E3779B97F4A7C15ull * (uint64_t(uint32_t(seed_)) + 1);
  uint64_t z = (random_state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is never
  // reached.
  return float(z >> 40) / float(1ull << 24);
}

void ParticleEffect::play() {
  Vec3 p = object().position();
  int n = std::clamp(count_, 0, kMaxParticlesPerBurst);
  for (int i = 0; i < n; ++i) {
    // Centred on zero: a spread of 90 gives -45 to just under 45 degrees.
    float angle = (next_random() - 0.5f) * spread_ * kDegToRad;  // 0 is straight up
    float speed = speed_ * (0.5f + 0.5f * next_random());
    particles_.push_back({{p.x, p.y}, {std::sin(angle) * speed, std::cos(angle) * speed}, 0});
  }
}

void ParticleEffect::stop() {
  particles_.clear();
}

void ParticleEffect::advance(float dt) {
  for (Particle& q : particles_) {
    q.age += dt;
    // Velocity changes before position, so a particle's first step already includes gravity.
    q.velocity.y -= gravity_ * dt;
    q.position = q.position + q.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& q) { return q.age >= lifetime_; });
}

}  // namespace engine
