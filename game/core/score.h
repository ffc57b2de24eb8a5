#pragma once
// Score: the score label of a level, and the operations that change the shared score counter
// (shared_counters().score). Every change is written to the store at once; the per-frame clamp
// to 0 is only shown, not stored.
//
// The label is the one on the own object.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Label;
}

class Score : public engine::Script {
 public:
  // Adds points (negative: a penalty) and stores the score. Needs no instance.
  static void AddPoint(int32_t pointToAdd);
  // Takes 20 points (an apple purchase) and stores the score.
  void MinusPoint();
  // Takes 100 points (a life purchase) and stores the score.
  void MinusLifePoint();
  // Sets the score to 0 and stores it. Needs no instance.
  static void Reset();

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<Score>& c);

  engine::Ref<engine::Label> text;

 private:
  // "Reset" bound to a button or called by name.
  void reset_by_name() { Reset(); }
};
