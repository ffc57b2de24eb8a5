/*
 * Accepts the calls of an audio back end and does nothing with them, so callers need no special
 * case for a run without sound.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

namespace {

class SilentBackend : public AudioBackend {
 public:
  void start(VoiceId, const ClipInfo&, float, bool, bool) override {}
  void stop(VoiceId) override {}
  void set_paused(VoiceId, bool) override {}
  void set_gain(VoiceId, float) override {}
  void set_suspended(bool) override {}
};

}  // namespace

std::unique_ptr<AudioBackend> make_silent_backend() {
  return std::make_unique<SilentBackend>();
}

}  // namespace engine
