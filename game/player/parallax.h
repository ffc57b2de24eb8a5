#pragma once
// Backgrounds that move against the camera, and two that scroll on their own.
//
// Palarax shifts each of its layers after every frame by the camera's sideways movement times
// the negated depth of the layer (z), eased by smoothing x frame time: a layer at z = 0 stays
// with the world, one behind the scene (z > 0) follows the camera in proportion to its depth.
// Paralaxefect places one repeating sprite at startpos + camera x x paralaxEffect in every
// physics step (0: with the world, 1: with the camera) and moves startpos a sprite width along
// when the camera has travelled past it, so side-by-side copies make an endless background.
// scrollbg slides its own body down at speed units per second unless stop is set.
// menusky slides its sprite's texture sideways at speed texture widths per second of game time.

#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
class SpriteRenderer;
}  // namespace engine

class Palarax : public engine::Script {
 public:
  void on_init() override;
  void on_after_frame() override;
  static void describe(engine::ClassBuilder<Palarax>& c);

  std::vector<engine::ObjectRef> background;
  std::vector<float> parallaxScales;  // set from the layers' depths at initialisation
  float smoothing = 1;
  engine::ObjectRef cam;
  engine::Vec3 previusCamPos;
};

class Paralaxefect : public engine::Script {
 public:
  void on_init() override;
  void on_physics_step() override;
  static void describe(engine::ClassBuilder<Paralaxefect>& c);

  float length = 0;  // world units, the sprite's width
  float startpos = 0;
  engine::ObjectRef cam;
  float paralaxEffect = 0;
};

class scrollbg : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<scrollbg>& c);

  engine::Ref<engine::Body> rg;
  float speed = -1.5f;  // units per second, up positive; fixed
  bool stop = false;
};

class menusky : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<menusky>& c);

  float speed = 0.3f;  // texture widths per second

 private:
  engine::Ref<engine::SpriteRenderer> sprite_;  // the one on the own object
};
