#pragma once
// HealtSystems: a row of heart images. The first `health` slots show the full heart, the rest
// the empty one; only the first `numberOfLives` slots are visible.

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

  int32_t health = 0;
  int32_t numberOfLives = 0;
  std::vector<engine::Ref<engine::Image>> lives;  // the slots, in order
  std::string fullLive;                           // sprite names of the two hearts
  std::string emptyLive;
};
