#pragma once
// Mixes voices in software: each voice reads its clip's frames, scaled by its gain, into one
// stereo stream of floats at kMixRate. The headless recording and the SDL back end's music both
// mix here, so what a test hears is what a player hears.
//
// No voice ever jumps: a change of gain glides over kRampFrames, and pausing, resuming and
// stopping fade the voice out or in over the same span. Not thread-safe: the owner locks.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/pcm_reader.h"

namespace engine {

class SoftwareMixer {
 public:
  // 10 ms: short enough to follow any gain the game sets a frame, long enough not to click.
  static constexpr int kRampFrames = kMixRate / 100;

  // Starts a voice at the reader's current frame (replacing one of the same id). gain: 0 to 1.
  void start(VoiceId voice, std::unique_ptr<PcmReader> reader, float gain, bool loop);
  // Fades the voice out and forgets it; unknown voices are ignored.
  void stop(VoiceId voice);
  void set_paused(VoiceId voice, bool paused);
  void set_gain(VoiceId voice, float gain);
  // Whether the voice is still there (stopped and finished voices are not).
  bool has(VoiceId voice) const;
  size_t voice_count() const { return voices_.size(); }

  // Writes the next `frames` frames of the mix into out (two floats a frame, left then right).
  void render(float* out, size_t frames);

 private:
  struct Voice {
    VoiceId id = 0;
    std::unique_ptr<PcmReader> reader;
    float gain = 0;      // heard now
    float target = 0;    // gliding towards
    float set_gain = 0;  // what the owner asked for
    float step = 0;      // change a frame while gliding
    int ramp_left = 0;   // frames of glide left
    bool loop = false;
    bool paused = false;    // asked to pause: fades out, then holds
    bool stopping = false;  // fades out, then goes
    bool ended = false;     // the clip ran out
  };
  Voice* find(VoiceId id);
  static void glide_to(Voice& v, float target);
  // Mixes up to `frames` frames of one voice into out; false when the voice is finished.
  bool mix_voice(Voice& v, float* out, size_t frames);

  std::vector<Voice> voices_;
  std::vector<float> scratch_;
};

}  // namespace engine
