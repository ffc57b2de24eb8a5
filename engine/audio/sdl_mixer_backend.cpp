// The SDL2_mixer back end: every voice is a mixer channel. The first channels are kept for
// music so that a burst of effects can never cut the level's song.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/base/log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr int kMusicChannels = 4;

// Testing with !(gain > 0) sends NaN to silence together with zero and negative gains, before any
// float is converted to int. MIX_MAX_VOLUME is 128, so a gain of 0.5 becomes int(64.5), which is
// 64.
int to_mixer_volume(float gain) {
  if (!(gain > 0)) return 0;
  if (gain >= 1) return MIX_MAX_VOLUME;
  return int(gain * MIX_MAX_VOLUME + 0.5f);
}

class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend(bool sound, bool music) : sound_on_(sound), music_on_(music) {}

  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log_line(std::string("audio: cannot start SDL audio (") + SDL_GetError() + "); sound is off");
      return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      log_line(std::string("audio: cannot open the audio device (") + Mix_GetError() +
               "); sound is off");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);
    // Set only once both the SDL subsystem and the mixer are up. The destructor relies on it:
    // after a failed open there is nothing left for it to undo, since the device failure above
    // shuts the subsystem down itself.
    opened_ = true;
    return true;
  }

  ~SdlMixerBackend() override {
    if (!opened_) return;
    // Teardown runs in reverse of open: channels are silenced before the chunks they play are
    // freed, and the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void start(VoiceId voice, const ClipInfo& clip, float gain, bool loop, bool music) override {
    // A voice holds at most one channel, so restarting it first gives up the old one. This happens
    // even when the checks below then play nothing.
    stop(voice);
    if (music ? !music_on_ : !sound_on_) return;
    Mix_Chunk* chunk = load(clip);
    if (!chunk) return;
    int channel = free_channel(music);
    if (channel < 0) return;  // every channel busy: this one is not heard
    // The channel may still carry the volume of its last voice, so the gain is set before the
    // first sample is mixed.
    Mix_Volume(channel, to_mixer_volume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    // Ownership is recorded only after the mixer has accepted the chunk. On failure the channel
    // stays ownerless, as free_channel left it.
    owner_[channel] = voice;
    channel_of_[voice] = channel;
    paused_[channel] = false;
    // A voice started during suspension takes its channel but is held at once. Its paused_ flag
    // stays false, so set_suspended(false) lets it run.
    if (suspended_) Mix_Pause(channel);
  }

  void stop(VoiceId voice) override {
    int channel = channel_of(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owner_[channel] = 0;
    channel_of_.erase(voice);
  }

  void set_paused(VoiceId voice, bool paused) override {
    int channel = channel_of(voice);
    if (channel < 0) return;
    paused_[channel] = paused;
    // While everything is suspended the wish is only recorded; the loop in set_suspended applies
    // it later.
    if (suspended_) return;
    if (paused)
      Mix_Pause(channel);
    else
      Mix_Resume(channel);
  }

  void set_gain(VoiceId voice, float gain) override {
    int channel = channel_of(voice);
    if (channel >= 0) Mix_Volume(channel, to_mixer_volume(gain));
  }

  void set_suspended(bool suspended) override {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (suspended) {
      Mix_Pause(-1);
      return;
    }
    // Voices paused on their own stay paused. If channel 5 was paused before the suspension and
    // channel 6 was not, only channel 6 continues here.
    for (int c = 0; c < kChannels; ++c)
      if (!paused_[c]) Mix_Resume(c);
  }

 private:
  // The channel still playing this voice, or -1 (a channel that finished on its own may since
  // have been given to another voice).
  int channel_of(VoiceId voice) {
    auto it = channel_of_.find(voice);
    if (it == channel_of_.end()) return -1;
    // owner_ has the last word on who holds a channel; an entry in channel_of_ that disagrees is
    // stale and is dropped on lookup.
    if (owner_[it->second] != voice) {
      channel_of_.erase(it);
      return -1;
    }
    return it->second;
  }

  int free_channel(bool music) {
    // Music searches channels 0 to 3 and effects 4 to 31, so neither kind can take the other's
    // channels.
    const int first = music ? 0 : kMusicChannels;
    const int last = music ? kMusicChannels : kChannels;
    for (int c = first; c < last; ++c)
      if (!Mix_Playing(c)) {
        // The channel ended on its own, so its last voice is still on record and is forgotten
        // here. Mix_Playing also counts paused channels as playing, so a paused voice keeps its
        // place.
        if (owner_[c]) channel_of_.erase(owner_[c]);
        owner_[c] = 0;
        return c;
      }
    return -1;
  }

  // Decodes a clip at its first use and keeps it until the destructor, so voices with the same
  // clip name share one chunk. Failures are stored too, which spares later starts another attempt.
  Mix_Chunk* load(const ClipInfo& clip) {
    auto it = chunks_.find(clip.name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.string().c_str());
    if (!chunk)
      log_line(clip.file.string() + ": sound clip \"" + clip.name + "\": cannot decode (" +
               Mix_GetError() + ")");
    chunks_.emplace(clip.name, chunk);
    return chunk;
  }

  bool sound_on_, music_on_;
  bool opened_ = false;
  bool suspended_ = false;
  std::array<VoiceId, kChannels> owner_{};
  std::array<bool, kChannels> paused_{};
  std::unordered_map<VoiceId, int> channel_of_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be decoded (reported once)
};

}  // namespace

std::unique_ptr<AudioBackend> make_sdl_mixer_backend(bool sound, bool music) {
  auto backend = std::make_unique<SdlMixerBackend>(sound, music);
  // The caller gets a working back end either way: when the device cannot be opened, calls go to
  // the silent one.
  if (!backend->open()) return make_silent_backend();
  return backend;
}

}  // namespace engine
