#pragma once
// AmmoItem: an apple pickup with a solid collider. The character bumping into it takes three
// apples; the pickup leaves its effect, plays "apple" and goes. Anything else bumps it in vain.

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/registry.h"

class AmmoItem : public engine::Script {
 public:
  static constexpr int kApples = 3;

  void on_collision_begin(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<AmmoItem>& c);

  engine::TemplateRef coinspick;  // the pick-up effect
};
