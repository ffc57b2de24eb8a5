#pragma once
// PitShade: the darkness in a pit, on a child of the pit's zone. At initialisation its sprite
// takes the width of the zone's box (the rectangle the level drew) and rises `depth` units from
// the zone's bottom, so that every pit, however wide, reads as a drop into the dark rather than
// as more of the landscape behind it. Only the drawing changes: the zone is the pit's.

#include "engine/object/component.h"
#include "engine/object/registry.h"

class PitShade : public engine::Script {
 public:
  void on_init() override;
  static void describe(engine::ClassBuilder<PitShade>& c);

  float depth = 5;  // units from the zone's bottom to the shade's clear top
};
