#pragma once
// Scene-change machinery besides the doors and cards.
//
// loadlevel: LoadLevel(sceneIndex), for interface buttons (their argument is the build
// index), starts LoadAsynchronosly: a background load that writes its progress (the loader's
// progress / 0.9, from 0 to 1) to the log once a frame until the new scene replaces this one.
// LevelLoad: a zone; "Fire2" going down in a frame while the object named "player" is inside
// starts a background load of levelToLoad. No prompt, no fade.
// load: nothing.
// delayStart: from the creation of its object, holds the level still (time scale 0) for 3 s of
// real time, then deactivates countDown, sets the time scale to 1 and plays audioSrc, the
// sound source of the delayStart that initialised last (one for all of them).

#include <string>

#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Label;
class SoundSource;
class World;
}  // namespace engine

// The background load by build index; logs the progress once a frame. Shared by loadlevel and
// the title screen's StartMenu.
engine::Sequence load_in_background(engine::World& world, int build_index);
// The value the background loads log for a loader progress: progress / 0.9 within 0..1.
float shown_load_progress(float progress);

class loadlevel : public engine::Script {
 public:
  // sceneIndex: a build index (a float only because buttons pass numbers that way).
  void LoadLevel(float sceneIndex);
  engine::Sequence LoadAsynchronosly(int sceneIndex);
  static void describe(engine::ClassBuilder<loadlevel>& c);
};

class LevelLoad : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<LevelLoad>& c);

  bool playerinZone = false;
  std::string levelToLoad;
};

class load : public engine::Script {
 public:
  static void describe(engine::ClassBuilder<load>&) {}
};

class delayStart : public engine::Script {
 public:
  static constexpr float kFreeze = 3.0f;  // seconds of real time

  engine::Sequence StartDelay();
  void on_create() override;
  void on_init() override;
  static void describe(engine::ClassBuilder<delayStart>& c);

  engine::ObjectRef countDown;
};

// countDownText: the visible countdown of the level-start freeze. Its label shows the whole
// seconds left (3, 2, 1) of `seconds` counted on real time from its object's creation, as the
// freeze is; the freeze's end removes it with the countDown object.
class countDownText : public engine::Script {
 public:
  void on_create() override;
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<countDownText>& c);

  float seconds = delayStart::kFreeze;

 private:
  double started_ = 0;                // real time at creation
  engine::Ref<engine::Label> label_;  // the one on the own object
};

// The class-wide audioSrc of delayStart.
struct DelayStartShared {
  engine::Ref<engine::SoundSource> audioSrc;
};
DelayStartShared& delay_start_shared();
