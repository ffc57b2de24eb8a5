#pragma once
// rockTriger: a zone that switches two objects on while the character is inside it and off
// when it leaves (shooters that only fire while someone is there to see it).

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class rockTriger : public engine::Script {
 public:
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<rockTriger>& c);

  engine::ObjectRef shoot;
  engine::ObjectRef sh;

 private:
  void set_both(bool on);
};
