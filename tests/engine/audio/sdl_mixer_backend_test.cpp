// The real back end on SDL's dummy audio device: no speakers needed, but SDL2_mixer does all of
// its work, so channel bookkeeping faults show up here.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "audio_fixture.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/base/log.h"

namespace {

TEST(SdlMixerBackend, DrivesTheMixerThroughAVoicesLife) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir;
  dir.write("hit.wav", audio_test::wav_bytes(800));
  dir.write("broken.wav", "RIFF....WAVEjunk");
  engine::clear_log_lines();
  engine::ClipLibrary clips(dir.path());
  const engine::ClipInfo* hit = clips.get("hit");
  ASSERT_NE(hit, nullptr);
  {
    auto backend = engine::make_sdl_mixer_backend(true, false);
    backend->start(1, *hit, 0.5f, false, false);
    backend->start(2, *hit, 1.0f, true, true);  // music is off: not heard, and no harm
    backend->set_gain(1, 0.2f);
    backend->set_paused(1, true);
    backend->set_suspended(true);
    backend->set_suspended(false);
    backend->set_paused(1, false);
    // More voices than channels: the extra ones go unheard.
    for (engine::VoiceId v = 10; v < 60; ++v) backend->start(v, *hit, 1.0f, true, false);
    for (engine::VoiceId v = 10; v < 60; v += 2) backend->stop(v);
    backend->start(70, *hit, 1.0f, false, false);
    backend->stop(1);
    backend->stop(99);                             // never started
    backend->start(70, *hit, 1.0f, false, false);  // a restart of a playing voice
  }
  ::unsetenv("SDL_AUDIODRIVER");
  for (const std::string& line : engine::log_lines()) ADD_FAILURE() << line;
}

TEST(SdlMixerBackend, StreamsMusicThroughItsHookWhileTheDeviceRuns) {
  // The music is mixed on SDL's audio thread while this one changes it: the sanitizers watch.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::clear_log_lines();
  engine::ClipLibrary clips(ORBIT_ASSETS_DIR "/sounds");
  const engine::ClipInfo* song = clips.get("music_map");
  const engine::ClipInfo* hit = clips.get("hIT");
  ASSERT_NE(song, nullptr);
  ASSERT_NE(hit, nullptr);
  {
    auto backend = engine::make_sdl_mixer_backend(true, true);
    backend->start(1, *song, 0.0f, true, true);
    backend->start(2, *song, 1.0f, true, true);  // two pieces cross-fading
    backend->start(3, *hit, 1.0f, false, false);
    for (int frame = 0; frame < 20; ++frame) {
      backend->set_gain(1, 1.0f - frame / 20.0f);
      backend->set_gain(2, frame / 20.0f);
      if (frame == 10) backend->set_paused(2, true);
      if (frame == 12) backend->set_suspended(true);
      if (frame == 14) backend->set_suspended(false);
      if (frame == 15) backend->set_paused(2, false);
      SDL_Delay(5);
    }
    backend->stop(1);
  }
  ::unsetenv("SDL_AUDIODRIVER");
  for (const std::string& line : engine::log_lines()) ADD_FAILURE() << line;
}

}  // namespace
