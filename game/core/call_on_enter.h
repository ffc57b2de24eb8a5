#pragma once
// CallOnEnter: binds an operation to the moment a scene opens, as a button binds one to a press
// (the level template saves the game this way). In its first frame, once every script of the
// scene has initialised, it calls `method` on the first script of `target` that has it, then
// switches itself off; a target without it logs a line.

#include <string>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class CallOnEnter : public engine::Script {
 public:
  void on_frame() override;
  static void describe(engine::ClassBuilder<CallOnEnter>& c);

  engine::ObjectRef target;
  std::string method;
};
