/*
 * Moves backgrounds in four independent ways, two driven by a camera and two by speed alone.
 * Palarax works from the camera's movement since the last frame, so it must store the camera
 * position at the end of its update, whereas Paralaxefect works from the camera's absolute
 * position. scrollbg leaves the movement to its physics body, and menusky shifts only the texture
 * offset.
 */
#include "game/player/parallax.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

// --- Palarax ---

void Palarax::on_init() {
  engine::Camera* main = engine::main_camera(world());
  cam = main ? &main->object() : nullptr;
  if (cam) previusCamPos = cam->position();
  // One scale per layer, at the same index; an empty entry gets 0 to keep the two lists aligned.
  // background must not grow afterwards, as on_after_frame indexes both by its size.
  parallaxScales.resize(background.size());
  for (size_t i = 0; i < background.size(); ++i)
    parallaxScales[i] = background[i] ? -background[i]->position().z : 0.0f;
}

void Palarax::on_after_frame() {
  if (!cam) return;
  const engine::Vec3 now = cam->position();
  // Capped at 1 so that a long frame cannot carry a layer past its goal.
  const float t = std::clamp(smoothing * world().clock().delta(), 0.0f, 1.0f);
  for (size_t i = 0; i < background.size(); ++i) {
    engine::Object* layer = background[i].get();
    if (!layer) continue;
    // Camera from 10 to 10.5 with a layer at z = 4: -0.5 x -4 = 2 units to the right, of which t =
    // 0.02 applies 0.04 this frame.
    const float shift = (previusCamPos.x - now.x) * parallaxScales[i];
    const engine::Vec3 p = layer->position();
    const float goal_x = p.x + shift;
    layer->set_position({p.x + (goal_x - p.x) * t, p.y, p.z});
  }
  previusCamPos = now;
}

void Palarax::describe(engine::ClassBuilder<Palarax>& c) {
  c.field("background", &Palarax::background)
      .state("parallaxScales", &Palarax::parallaxScales)
      .field("smoothing", &Palarax::smoothing)
      .state("cam", &Palarax::cam)
      .state("previusCamPos", &Palarax::previusCamPos);
}

// --- Paralaxefect ---

void Paralaxefect::on_init() {
  startpos = object().position().x;
  const engine::SpriteRenderer* sprite = object().get<engine::SpriteRenderer>();
  // The extents are half the size, hence the doubling. Without a sprite the length is 0 and
  // startpos never moves.
  length = sprite ? 2 * sprite->bounds_extents().x : 0.0f;
}

void Paralaxefect::on_physics_step() {
  if (!cam) return;
  const float cam_x = cam->position().x;
  const engine::Vec3 own = object().position();
  object().set_position({startpos + cam_x * paralaxEffect, own.y, own.z});
  // How far the camera has moved relative to the sprite's offset. With startpos 0, length 20 and
  // paralaxEffect 0.5, a camera at 42 gives 21, so startpos becomes 20 and the sprite jumps on in
  // the next step.
  const float travelled = cam_x * (1 - paralaxEffect);
  if (travelled > startpos + length)
    startpos += length;
  else if (travelled < startpos - length)
    startpos -= length;
}

void Paralaxefect::describe(engine::ClassBuilder<Paralaxefect>& c) {
  c.state("length", &Paralaxefect::length)
      .state("startpos", &Paralaxefect::startpos)
      .field("cam", &Paralaxefect::cam)
      .field("paralaxEffect", &Paralaxefect::paralaxEffect);
}

// --- scrollbg ---

void scrollbg::on_init() {
  rg = object().get<engine::Body>();
  if (engine::Body* b = rg.get()) b->set_velocity({0, speed});
}

void scrollbg::on_frame() {
  // Set again in every frame, so a change of stop takes effect without further calls.
  if (engine::Body* b = rg.get()) b->set_velocity({0, stop ? 0.0f : speed});
}

void scrollbg::describe(engine::ClassBuilder<scrollbg>& c) {
  c.state("rg", &scrollbg::rg).state("speed", &scrollbg::speed).field("stop", &scrollbg::stop);
}

// --- menusky ---

void menusky::on_init() {
  sprite_ = object().get<engine::SpriteRenderer>();
}

void menusky::on_frame() {
  engine::SpriteRenderer* sprite = sprite_.get();
  if (!sprite) return;
  // Computed from the total game time, not accumulated: at 10 s and speed 0.3 the offset is 3
  // widths.
  sprite->set_texture_offset(
      {static_cast<float>(world().clock().time()) * speed, object().position().y});
}

void menusky::describe(engine::ClassBuilder<menusky>& c) {
  c.field("speed", &menusky::speed);
}
