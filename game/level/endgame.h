#pragma once
// ENDGAME: the completion screen. Types its message into the label on its own object, 0.2 s of
// game time a character; respawnDelay seconds after initialisation it fades to black and, once
// the black image is fully opaque, writes 1, 2, 3 and 4 under the keys named by levelTag1 to
// levelTag4 and returns to "Level-Select".

#include <string>
#include <string_view>

#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

class ENDGAME : public engine::Script {
 public:
  static constexpr std::string_view kMessage =
      "Congratulations you have completed the game Orbit-Hop      by Lumenfold";
  static constexpr float kTypingStep = 0.2f;  // seconds of game time per character

  engine::Sequence AutoType();
  engine::Sequence Auto();
  engine::Sequence Fading();

  void on_init() override;
  static void describe(engine::ClassBuilder<ENDGAME>& c);

  float respawnDelay = 0;  // seconds
  engine::Ref<engine::Image> black;
  engine::Ref<engine::Animator> animator;
  std::string levelTag1, levelTag2, levelTag3, levelTag4;
  std::string myString{kMessage};

 private:
  engine::Ref<engine::Label> label_;
};
