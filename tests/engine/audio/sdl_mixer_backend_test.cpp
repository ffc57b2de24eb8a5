// The real back end on SDL's dummy audio device: no speakers needed, but SDL2_mixer does all of
// its work, so channel bookkeeping faults show up here.
#include <gtest/gtest.h>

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

}  // namespace
