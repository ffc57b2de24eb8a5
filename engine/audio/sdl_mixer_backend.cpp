// The SDL2_mixer back end. Sound effects are mixer channels playing decoded clips. Music is
// mixed by our software mixer inside SDL2_mixer's music hook, streamed from the file as it
// plays: starting a long piece costs no more than opening it, and several pieces can cross-fade
// (SDL2_mixer's own music plays one piece at a time).
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/pcm_reader.h"
#include "engine/audio/software_mixer.h"
#include "engine/base/log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr int kChunkFrames = 1024;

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
    // Exactly the software mixer's format: SDL converts for the device if it must.
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
      log_line(std::string("audio: cannot open the audio device (") + Mix_GetError() +
               "); sound is off");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_HookMusic(&SdlMixerBackend::mix_music, this);
    opened_ = true;
    return true;
  }

  ~SdlMixerBackend() override {
    if (!opened_) return;
    Mix_HookMusic(nullptr, nullptr);  // waits for a music mix in progress
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void start(VoiceId voice, const ClipInfo& clip, float gain, bool loop, bool music) override {
    stop(voice);
    if (music ? !music_on_ : !sound_on_) return;
    if (music) {
      std::unique_ptr<PcmReader> reader = decoder_.open(clip);  // opens the file: not locked
      std::lock_guard<std::mutex> lock(music_lock_);
      music_.start(voice, std::move(reader), gain, loop);
      return;
    }
    Mix_Chunk* chunk = load(clip);
    if (!chunk) return;
    int channel = free_channel();
    if (channel < 0) return;  // every channel busy: this one is not heard
    Mix_Volume(channel, to_mixer_volume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    owner_[channel] = voice;
    channel_of_[voice] = channel;
    paused_[channel] = false;
    if (suspended_) Mix_Pause(channel);
  }

  void stop(VoiceId voice) override {
    {
      std::lock_guard<std::mutex> lock(music_lock_);
      music_.stop(voice);
    }
    int channel = channel_of(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    owner_[channel] = 0;
    channel_of_.erase(voice);
  }

  void set_paused(VoiceId voice, bool paused) override {
    {
      std::lock_guard<std::mutex> lock(music_lock_);
      music_.set_paused(voice, paused);
    }
    int channel = channel_of(voice);
    if (channel < 0) return;
    paused_[channel] = paused;
    if (suspended_) return;
    if (paused)
      Mix_Pause(channel);
    else
      Mix_Resume(channel);
  }

  void set_gain(VoiceId voice, float gain) override {
    {
      std::lock_guard<std::mutex> lock(music_lock_);
      music_.set_gain(voice, gain);
    }
    int channel = channel_of(voice);
    if (channel >= 0) Mix_Volume(channel, to_mixer_volume(gain));
  }

  void set_suspended(bool suspended) override {
    if (suspended == suspended_) return;
    {
      std::lock_guard<std::mutex> lock(music_lock_);
      suspended_ = suspended;
    }
    if (suspended) {
      Mix_Pause(-1);
      return;
    }
    for (int c = 0; c < kChannels; ++c)
      if (!paused_[c]) Mix_Resume(c);
  }

 private:
  // SDL2_mixer's audio thread asks for the music here, before it adds the channels.
  static void mix_music(void* self, Uint8* stream, int len) {
    auto& b = *static_cast<SdlMixerBackend*>(self);
    const size_t frames = size_t(len) / (2 * sizeof(int16_t));
    auto* out = reinterpret_cast<int16_t*>(stream);
    std::lock_guard<std::mutex> lock(b.music_lock_);
    if (b.suspended_) {  // held where it is until the window comes back
      std::fill(out, out + 2 * frames, int16_t(0));
      return;
    }
    b.mix_.resize(2 * frames);
    b.music_.render(b.mix_.data(), frames);
    for (size_t i = 0; i < 2 * frames; ++i)
      out[i] = int16_t(std::lround(std::fmax(-1.0f, std::fmin(1.0f, b.mix_[i])) * 32767.0f));
  }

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

  int free_channel() {
    for (int c = 0; c < kChannels; ++c)
      if (!Mix_Playing(c)) {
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
  bool suspended_ = false;  // written under music_lock_: the music hook reads it
  std::array<VoiceId, kChannels> owner_{};
  std::array<bool, kChannels> paused_{};
  std::unordered_map<VoiceId, int> channel_of_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be decoded (reported once)

  std::mutex music_lock_;  // the music mixer is shared with SDL2_mixer's audio thread
  ClipDecoder decoder_;
  SoftwareMixer music_;
  std::vector<float> mix_;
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
