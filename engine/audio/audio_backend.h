#pragma once
// Where sound goes. The audio system keeps all playback state itself (which voices play, how
// far along they are) and tells a back end only what to make audible, so the silent back end of
// headless runs, the recording one and the SDL2_mixer one behave the same.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

struct ClipInfo;

using VoiceId = uint32_t;  // 0 means none

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a voice at the beginning of the clip. gain: 0 to 1, everything applied (mixer,
  // volume, mute, fades). music: the voice belongs to the music, not to the sound effects.
  virtual void start(VoiceId voice, const ClipInfo& clip, float gain, bool loop, bool music) = 0;
  // Ends the voice; unknown or finished voices are ignored.
  virtual void stop(VoiceId voice) = 0;
  virtual void set_paused(VoiceId voice, bool paused) = 0;
  virtual void set_gain(VoiceId voice, float gain) = 0;
  // Silences everything while suspended (the window lost focus); voices resume where they were.
  virtual void set_suspended(bool suspended) = 0;
  // Real time moved on by `seconds` (once a frame, after the frame's starts, stops and gains).
  // A recording back end mixes that stretch; the others play on the sound device's own clock.
  virtual void advance(double /*seconds*/) {}
  // The run is over: a recording is completed. Throws DataError when it cannot be.
  virtual void finish() {}
};

// Receives a recording: frames of 16-bit stereo at kMixRate (pcm_reader.h), in order.
using PcmSink = std::function<void(const int16_t* stereo, size_t frames)>;

// Plays nothing: headless runs and machines without an audio device.
std::unique_ptr<AudioBackend> make_silent_backend();
// Real sound through SDL2_mixer. sound / music: whether effects and music are heard at all.
// Falls back to the silent back end (logged) when no audio device can be opened.
std::unique_ptr<AudioBackend> make_sdl_mixer_backend(bool sound, bool music);
// Mixes everything in software on the world's clock and hands the mix to sink, a frame's worth
// at each advance: the same clips, gains and times give the same samples.
std::unique_ptr<AudioBackend> make_recording_backend(bool sound, bool music, PcmSink sink);
// The same into a 16-bit PCM WAV file, completed by finish(). Throws DataError naming the file
// when it cannot be created.
std::unique_ptr<AudioBackend> make_wav_recording_backend(bool sound, bool music,
                                                         const std::filesystem::path& file);

}  // namespace engine
