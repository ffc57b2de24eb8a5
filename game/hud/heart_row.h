#pragma once
// HealtSystems: a row of heart images showing the character's health as it is now. Each frame
// `health` takes the shared health counter (what the last hit or heal left), cut to
// `numberOfLives`, the most hearts the row shows; the first `health` slots show the full heart,
// the rest the empty one, and only the first `numberOfLives` slots are visible. A health of 0 or
// less shows every heart empty.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Image;
}

class HealtSystems : public engine::Script {
 public:
  void on_frame() override;
  static void describe(engine::ClassBuilder<HealtSystems>& c);

  int32_t health = 0;  // full hearts shown, from the shared counter
  int32_t numberOfLives = 0;
  std::vector<engine::Ref<engine::Image>> lives;  // the slots, in order
  std::string fullLive;                           // sprite names of the two hearts
  std::string emptyLive;
};
