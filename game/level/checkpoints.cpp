/*
 * Lights a checkpoint when the player touches it and hands its object to the level manager as the
 * respawn point. The two classes recognise the player differently, by tag or by name, and only
 * ChekPoint keeps a lit state. That state, `active`, links its trigger to its frame step: the
 * trigger changes it, and the frame step starts delayed sequences that bring the sound's mute in
 * line with it.
 */
#include "game/level/checkpoints.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/player_contact.h"
#include "game/level/level_manager.h"
#include "game/level/reduced_level_manager.h"

namespace {

constexpr float kMuteLag = 0.5f;  // seconds from a change of the lit state to the mute's

void set_flag_animating(const engine::ObjectRef& flag, bool on) {
  if (!flag) return;
  if (engine::Animator* a = flag->get<engine::Animator>()) a->set_enabled(on);
}

}  // namespace

// A checkpoint at (12.34, -3, 0) gives "(12.3, -3.0, 0.0)" after the fixed words. snprintf cuts
// the numbers at 95 characters, so huge coordinates shorten the line instead of overrunning the
// buffer.
std::string checkpoint_log_line(const engine::Object& checkpoint) {
  const engine::Vec3 p = checkpoint.position();
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return std::string("Activated Chekpoint ") + buf;
}

// --- ChekPoint ---

void ChekPoint::on_init() {
  active = false;
  sound = object().get<engine::SoundSource>();
  levelManager = world().find<LevelManager>();
  set_flag_animating(Green, false);
}

void ChekPoint::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  if (LevelManager* lm = levelManager.get()) lm->chekpoint = &object();
  CheckpointOn();
  engine::log_line(checkpoint_log_line(object()));
}

void ChekPoint::CheckpointOn() {
  const engine::ClassInfo* cls = &class_info();
  for (engine::Component* c : world().components_of(cls))
    if (c && c->object().active()) static_cast<ChekPoint*>(c)->CheckpointOff();
  // Must follow the loop, which can reach this checkpoint too and would put it out again. No frame
  // step runs in between, so a lit checkpoint touched again never shows as unlit.
  set_flag_animating(Green, true);
  active = true;
  if (engine::SoundSource* s = sound.get()) s->play();
}

void ChekPoint::CheckpointOff() {
  active = false;
  set_flag_animating(Green, false);
}

// Starts a new sequence each frame, so about half a second's worth wait side by side, some 30 at
// 60 frames a second. Each applies the state seen at its start, which is what makes the mute lag
// behind `active`.
void ChekPoint::on_frame() {
  start(active ? Play() : Stop());
}

engine::Sequence ChekPoint::Play() {
  co_await engine::wait_game(kMuteLag);
  if (engine::SoundSource* s = sound.get()) s->set_mute(true);
}

engine::Sequence ChekPoint::Stop() {
  co_await engine::wait_game(kMuteLag);
  if (engine::SoundSource* s = sound.get()) s->set_mute(false);
}

void ChekPoint::describe(engine::ClassBuilder<ChekPoint>& c) {
  c.state("levelManager", &ChekPoint::levelManager)
      .field("Green", &ChekPoint::Green)
      .state("active", &ChekPoint::active)
      .state("sound", &ChekPoint::sound)
      .method("CheckpointOn", &ChekPoint::CheckpointOn)
      .method("CheckpointOff", &ChekPoint::CheckpointOff)
      .method("Play", &ChekPoint::Play)
      .method("Stop", &ChekPoint::Stop);
}

// --- chekPoint2 ---

void chekPoint2::on_init() {
  levelManager2 = world().find<ReducedLevelManager>();
  set_flag_animating(Green, false);
}

void chekPoint2::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_name(contact)) return;
  if (ReducedLevelManager* lm = levelManager2.get()) lm->chekpoint = &object();
  engine::log_line(checkpoint_log_line(object()));
  set_flag_animating(Green, true);
}

void chekPoint2::describe(engine::ClassBuilder<chekPoint2>& c) {
  c.state("levelManager2", &chekPoint2::levelManager2).field("Green", &chekPoint2::Green);
}
