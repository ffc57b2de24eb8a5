#pragma once
// Two small level features.
//
// Sign: while the character (tagged "Player") stands in its zone the shared prompt label says
// "?"; leaving clears it, whatever a door wrote meanwhile (the last writer wins). gm is the
// SharedPrompt of the object tagged "GameMaster", found at initialisation.
//
// SecterArea: a false wall of sprites (wallElements) that fades out at disappearRate opacity a
// second while the character is inside its zone and back in once it has left, when toggleWall
// says the wall closes again; otherwise it stays open for good. Only the opacity changes: what
// the wall blocks is up to its colliders.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class SpriteRenderer;
}
class SharedPrompt;

class Sign : public engine::Script {
 public:
  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<Sign>&) {}

  engine::Ref<SharedPrompt> gm;
};

class SecterArea : public engine::Script {
 public:
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<SecterArea>& c);

  std::vector<engine::Ref<engine::SpriteRenderer>> wallElements;
  float alphaValue = 1;
  float disappearRate = 1;  // opacity per second
  bool playerEntered = false;
  bool toggleWall = false;
};
