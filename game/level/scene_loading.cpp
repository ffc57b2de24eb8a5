/*
 * Starts background scene loads and runs the frozen level start with its visible countdown. Work
 * that lasts longer than a frame is written as sequences that give up control at co_await, so the
 * game loop goes on between their steps. The freeze and the countdown do not call each other; they
 * stay in step because both measure the clock's real time, which must run on while the time scale
 * is 0. The sound that ends the freeze is held in state shared through delay_start_shared().
 */
#include "game/level/scene_loading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/player_contact.h"

// A progress of 0.45 gives 0.5 and 0.9 gives 1; the clamp holds 0.95 at 1 instead of about 1.06.
float shown_load_progress(float progress) {
  return std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

engine::Sequence load_in_background(engine::World& world, int build_index) {
  // Holding the shared pointer keeps the operation alive across the waits. A null one ends the
  // sequence at once, with nothing logged.
  const std::shared_ptr<const engine::LoadOperation> op = world.request_scene_async(build_index);
  while (op && !op->done()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", shown_load_progress(op->progress()));
    engine::log_line(buf);
    co_await engine::next_frame();
  }
}

// --- loadlevel ---

void loadlevel::LoadLevel(float sceneIndex) {
  // The cast drops any fraction, so 2.9 asks for scene 2.
  start(LoadAsynchronosly(static_cast<int>(sceneIndex)));
}

engine::Sequence loadlevel::LoadAsynchronosly(int sceneIndex) {
  return load_in_background(world(), sceneIndex);
}

void loadlevel::describe(engine::ClassBuilder<loadlevel>& c) {
  c.method("LoadLevel", &loadlevel::LoadLevel);
}

// --- LevelLoad ---

void LevelLoad::on_init() {
  playerinZone = false;
}

void LevelLoad::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_name(contact)) playerinZone = true;
}

void LevelLoad::on_trigger_exit(const engine::Contact& contact) {
  if (touched_by_player_name(contact)) playerinZone = false;
}

void LevelLoad::on_frame() {
  if (playerinZone && world().input().pressed("Fire2")) world().request_scene_async(levelToLoad);
}

void LevelLoad::describe(engine::ClassBuilder<LevelLoad>& c) {
  c.state("playerinZone", &LevelLoad::playerinZone).field("levelToLoad", &LevelLoad::levelToLoad);
}

// --- delayStart ---

DelayStartShared& delay_start_shared() {
  return engine::process().get<DelayStartShared>();
}

void delayStart::on_create() {
  start(StartDelay());
}

void delayStart::on_init() {
  delay_start_shared().audioSrc = object().get<engine::SoundSource>();
}

engine::Sequence delayStart::StartDelay() {
  engine::World& w = world();
  w.clock().set_time_scale(0);
  // The end is set in real time because the wait runs at time scale 0, where game time would not
  // reach it.
  const double end = w.clock().real_time() + kFreeze;
  while (w.clock().real_time() < end) co_await engine::next_frame();
  if (engine::Object* c = countDown.get()) c->set_active(false);
  w.clock().set_time_scale(1);
  // Read after the wait, so a source stored during the freeze is the one played.
  if (engine::SoundSource* s = delay_start_shared().audioSrc.get()) s->play();
}

void delayStart::describe(engine::ClassBuilder<delayStart>& c) {
  c.field("countDown", &delayStart::countDown)
      .class_wide(
          "audioSrc",
          +[]() -> engine::Ref<engine::SoundSource>& { return delay_start_shared().audioSrc; })
      .method("StartDelay", &delayStart::StartDelay);
}

// --- countDownText ---

void countDownText::on_create() {
  started_ = world().clock().real_time();
}

void countDownText::on_init() {
  label_ = object().get<engine::Label>();
}

void countDownText::on_frame() {
  engine::Label* label = label_.get();
  if (!label) return;
  const double left = seconds - (world().clock().real_time() - started_);
  // Rounding up shows 3 for 2.4 seconds left. The small subtraction keeps a value a hair above 2
  // from showing as 3, and the lower bound holds the text at 1 once the time is up.
  label->set_text(std::to_string(std::max(1, static_cast<int>(std::ceil(left - 1e-6)))));
}

void countDownText::describe(engine::ClassBuilder<countDownText>& c) {
  c.field("seconds", &countDownText::seconds);
}
