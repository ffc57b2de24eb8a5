#include "game/hud/heart_row.h"

#include "engine/ui/image.h"
#include "game/core/counters.h"

void HealtSystems::on_frame() {
  // A row set once in the scene would show full hearts after every hit, and at game over.
  health = shared_counters().health;
  if (health > numberOfLives) health = numberOfLives;
  for (size_t i = 0; i < lives.size(); ++i) {
    engine::Image* slot = lives[i].get();
    if (!slot) continue;
    const auto index = static_cast<int64_t>(i);
    slot->set_sprite(index < health ? fullLive : emptyLive);
    slot->set_enabled(index < numberOfLives);
  }
}

void HealtSystems::describe(engine::ClassBuilder<HealtSystems>& c) {
  c.state("health", &HealtSystems::health)
      .field("numberOfLives", &HealtSystems::numberOfLives)
      .field("lives", &HealtSystems::lives)
      .field("fullLive", &HealtSystems::fullLive)
      .field("emptyLive", &HealtSystems::emptyLive);
}
