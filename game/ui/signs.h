#pragma once
// Two small level features.
//
// Sign: while the character (tagged "Player") stands in its zone the sign says its message,
// "?" unless the level gives it one, with the controls it names in braces ("Press {Jump} to
// jump") put as the device last used calls them (engine/input/input_labels.h). A sign with a
// bubble (an object holding a Label, and an Image behind it as a plate) shows the message there,
// above the sign, kept on screen; a sign without one writes it into the shared prompt label, and
// leaving clears that label, whatever a door wrote meanwhile (the last writer wins). gm is the
// SharedPrompt of the object tagged "GameMaster", found at initialisation.
//
// SecterArea: a false wall of sprites (wallElements) that fades out at disappearRate opacity a
// second while the character is inside its zone and back in once it has left, when toggleWall
// says the wall closes again; otherwise it stays open for good. Only the opacity changes: what
// the wall blocks is up to its colliders.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Image;
class Label;
class SpriteRenderer;
}  // namespace engine
class SharedPrompt;

class Sign : public engine::Script {
 public:
  static constexpr float kBubbleAbove = 1.0f;  // units from the sign's middle to the bubble

  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  // While the bubble is up: keeps it over the sign and its controls those of the last device.
  void on_after_frame() override;
  void check_fields(engine::FieldCheck& check) const;
  static void describe(engine::ClassBuilder<Sign>& c);

  std::string message = "?";
  engine::ObjectRef bubble;  // optional
  engine::Ref<SharedPrompt> gm;

 private:
  void show_bubble();
  bool reading_ = false;  // the character is at the sign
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
