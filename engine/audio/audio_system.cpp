#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/world.h"

namespace engine {

// Float frame deltas add up a hair short of a clip's exact length; this keeps a 0.1 s clip at
// 60 fps playing for 6 frames, not 7.
static constexpr double kEndTolerance = 1e-6;

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world),
      backend_(backend ? std::move(backend) : make_silent_backend()),
      clips_(world.data_dir() / "sounds") {}

AudioSystem::~AudioSystem() {
  for (const Voice& v : voices_) backend_->stop(v.id);
}

const SoundSource* AudioSystem::source_of(const Voice& v) const {
  return dynamic_cast<const SoundSource*>(world_.component_at(v.source));
}

float AudioSystem::gain_of(const Voice& v, const SoundSource& s) const {
  if (s.mute) return 0.0f;
  float g = s.volume * v.scale * audio_mixer().master_gain();
  return std::isnan(g) ? 0.0f : std::clamp(g, 0.0f, 1.0f);
}

AudioSystem::Voice* AudioSystem::find(VoiceId id) {
  if (!id) return nullptr;
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const AudioSystem::Voice* AudioSystem::find(VoiceId id) const {
  return const_cast<AudioSystem*>(this)->find(id);
}

VoiceId AudioSystem::play(const SoundSource& source, const ClipInfo& clip, float scale, bool main) {
  Voice v;
  v.id = next_id_++;
  v.source = source.handle();
  v.clip = &clip;
  v.scale = scale;
  v.main = main;
  v.loop = main && source.loop;
  v.backend_loops = v.loop;
  v.music = source.music;
  v.gain = gain_of(v, source);
  if (plays_.size() >= kMaxPlays) plays_.erase(plays_.begin());
  plays_.push_back({clip.name, world_.clock().frame(), source.mute});
  backend_->start(v.id, clip, v.gain, v.loop, v.music);
  voices_.push_back(v);
  return v.id;
}

void AudioSystem::stop(VoiceId voice) {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  backend_->stop(it->id);
  voices_.erase(it);
}

void AudioSystem::stop_all(Handle source) {
  std::erase_if(voices_, [&](const Voice& v) {
    if (v.source != source) return false;
    backend_->stop(v.id);
    return true;
  });
}

void AudioSystem::set_paused_all(Handle source, bool paused) {
  for (Voice& v : voices_)
    if (v.source == source && v.paused != paused) {
      v.paused = paused;
      backend_->set_paused(v.id, paused);
    }
}

bool AudioSystem::playing(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->paused;
}

bool AudioSystem::paused(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && v->paused;
}

double AudioSystem::position(VoiceId voice) const {
  const Voice* v = find(voice);
  return v ? v->position : 0.0;
}

void AudioSystem::update_voice(Voice& v, const SoundSource& s) {
  v.loop = v.main && s.loop;
  float g = gain_of(v, s);
  if (g != v.gain) {
    v.gain = g;
    backend_->set_gain(v.id, g);
  }
}

void AudioSystem::refresh(const SoundSource& source) {
  for (Voice& v : voices_)
    if (v.source == source.handle()) update_voice(v, source);
}

void AudioSystem::set_suspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  backend_->set_suspended(suspended);
}

std::vector<AudioSystem::VoiceView> AudioSystem::voices() const {
  std::vector<VoiceView> out;
  for (const Voice& v : voices_)
    out.push_back({v.clip->name, v.source, v.main, v.paused, v.loop, v.gain, v.position});
  return out;
}

void AudioSystem::end_of_frame_updates(World& world) {
  const double dt = suspended_ ? 0.0 : world.clock().unscaled_delta();
  std::erase_if(voices_, [&](Voice& v) {
    const SoundSource* s = source_of(v);
    if (!s) {  // its source is gone
      backend_->stop(v.id);
      return true;
    }
    update_voice(v, *s);
    if (v.paused) return false;
    v.position += dt;
    const double length = v.clip->seconds();
    if (v.position + kEndTolerance < length) return false;
    if (!v.loop || length <= 0) {
      backend_->stop(v.id);
      return true;
    }
    const double passes = std::floor((v.position + kEndTolerance) / length);
    v.position = std::max(0.0, v.position - passes * length);
    if (!v.backend_loops) {  // looping switched on during the first pass: repeat from here on
      backend_->start(v.id, *v.clip, v.gain, true, v.music);
      v.backend_loops = true;
    }
    return false;
  });
}

void AudioSystem::dump(World&, nlohmann::json& out) {
  nlohmann::json sounds = nlohmann::json::array();
  for (const Play& p : plays_) {
    nlohmann::json e = {{"clip", p.clip}, {"frame", p.frame}};
    if (p.muted) e["muted"] = true;
    sounds.push_back(std::move(e));
  }
  out["sounds"] = std::move(sounds);
  float volume = 0;
  audio_mixer().get_float("volume", volume);
  out["mixer"] = {{"volume", volume}};
}

}  // namespace engine
