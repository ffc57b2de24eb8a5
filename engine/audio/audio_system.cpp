/*
 * Keeps the list of voices and drives the back end from it. Voices are started, stopped and paused
 * through calls made for their sources; end_of_frame_updates then drops voices whose source is
 * gone, moves the music fades, sends changed gains, advances the back end and last ends or wraps
 * what reached its end. A stopped piece can stay in the list as leaving until its fade reaches
 * zero. Between scene_unloading and scene_loaded such a piece is also marked carried, which lets a
 * later play of the same clip take it over.
 */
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

// Members are destroyed in reverse order, the clips before the back end, so voices are stopped
// here while their ClipInfo still exists.
AudioSystem::~AudioSystem() {
  for (const Voice& v : voices_) backend_->stop(v.id);
}

const SoundSource* AudioSystem::source_of(const Voice& v) const {
  if (v.leaving) return nullptr;
  return dynamic_cast<const SoundSource*>(world_.component_at(v.source));
}

// The gain before the fade: volume 0.5, scale 0.5 and effects at -20 dB under a full master give
// 0.025. A NaN would pass through clamp, so it becomes silence first.
float AudioSystem::level_of(const Voice& v, const SoundSource& s) const {
  if (s.mute) return 0.0f;
  const Mixer& mixer = audio_mixer();
  float g = s.volume * v.scale * (v.music ? mixer.music_gain() : mixer.effects_gain());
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

// Held pieces still compete here, which is how an older one comes back once the newer one pauses,
// leaves or ends.
const AudioSystem::Voice* AudioSystem::heard_piece() const {
  const Voice* heard = nullptr;
  for (const Voice& v : voices_)
    if (v.piece && !v.leaving && !v.paused && (!heard || v.order > heard->order)) heard = &v;
  return heard;
}

VoiceId AudioSystem::play(const SoundSource& source, const ClipInfo& clip, float scale, bool main) {
  // Recorded before the takeover below, so a piece that merely carries on counts as a play too.
  if (plays_.size() >= kMaxPlays) plays_.erase(plays_.begin());
  plays_.push_back({clip.name, world_.clock().frame(), source.mute});
  const bool piece = main && source.music;
  // Clips can be compared by address because the library keeps one ClipInfo per name. The voice
  // keeps its id, position and fade, and the back end is not told to start: taken over at fade
  // 0.4, it rises again from 0.4.
  if (piece)
    for (Voice& v : voices_)
      if (v.carried && v.clip == &clip) {  // the scene before left it playing: carry on
        v.source = source.handle();
        v.leaving = v.carried = false;
        v.scale = scale;
        v.loop = source.loop;
        v.order = next_order_++;
        return v.id;
      }
  Voice v;
  v.id = next_id_++;
  v.source = source.handle();
  v.clip = &clip;
  v.scale = scale;
  v.main = main;
  v.loop = main && source.loop;
  v.backend_loops = v.loop;
  v.music = source.music;
  v.piece = piece;
  v.order = piece ? next_order_++ : 0;
  v.fade = piece ? 0.0f : 1.0f;  // a piece fades in from silence
  // level_of reads scale and music, so both must be set by now.
  v.level = level_of(v, source);
  v.gain = v.level * v.fade;
  backend_->start(v.id, clip, v.gain, v.loop, v.music);
  voices_.push_back(v);
  return v.id;
}

// An audible piece is only marked as leaving and stays in the list. One that is paused, held or
// still at fade 0 has nothing to fade out, so it ends at once like an effect. Stopping a leaving
// piece again returns false, which keeps its fade from being cut short.
bool AudioSystem::end_voice(Voice& v) {
  if (v.piece && !v.leaving && !v.paused && !v.held && v.fade > 0) {
    v.leaving = true;
    v.carried = unloading_;
    v.source = {};
    return false;
  }
  if (v.leaving) return false;  // already on its way out
  backend_->stop(v.id);
  return true;
}

void AudioSystem::stop(VoiceId voice) {
  auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
  if (it != voices_.end() && end_voice(*it)) voices_.erase(it);
}

void AudioSystem::stop_all(Handle source) {
  std::erase_if(voices_,
                [&](Voice& v) { return !v.leaving && v.source == source && end_voice(v); });
}

// Pausing by the source and holding under a newer piece are separate reasons for silence. The back
// end sees them joined, so a source that resumes a held piece does not make it heard.
void AudioSystem::sync_pause(Voice& v) {
  const bool want = v.paused || v.held;
  if (want == v.backend_paused) return;
  v.backend_paused = want;
  backend_->set_paused(v.id, want);
}

void AudioSystem::set_paused_all(Handle source, bool paused) {
  for (Voice& v : voices_)
    if (!v.leaving && v.source == source && v.paused != paused) {
      v.paused = paused;
      sync_pause(v);
    }
}

bool AudioSystem::playing(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->leaving && !v->paused;
}

bool AudioSystem::paused(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->leaving && v->paused;
}

double AudioSystem::position(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->leaving ? v->position : 0.0;
}

// Without a source the last level stays, so a leaving piece changes by its fade alone.
void AudioSystem::update_voice(Voice& v, const SoundSource* s) {
  if (s) {
    v.loop = v.main && s->loop;
    v.level = level_of(v, *s);
  }
  const float g = v.level * v.fade;
  if (g != v.gain) {
    v.gain = g;
    backend_->set_gain(v.id, g);
  }
}

void AudioSystem::refresh(const SoundSource& source) {
  for (Voice& v : voices_)
    if (!v.leaving && v.source == source.handle()) update_voice(v, &source);
}

void AudioSystem::set_suspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  backend_->set_suspended(suspended);
}

std::vector<AudioSystem::VoiceView> AudioSystem::voices() const {
  std::vector<VoiceView> out;
  for (const Voice& v : voices_)
    out.push_back({v.clip->name, v.leaving ? Handle{} : v.source, v.main, v.paused, v.loop, v.gain,
                   v.position, v.held});
  return out;
}

void AudioSystem::scene_unloading(World&) {
  unloading_ = true;
}

void AudioSystem::scene_loaded(World&) {
  unloading_ = false;
}

void AudioSystem::end_of_frame_updates(World& world) {
  // A dt of zero freezes fades and positions, while voices of vanished sources are still dropped
  // and changed gains still sent.
  const double dt = suspended_ ? 0.0 : world.clock().unscaled_delta();
  // Voices whose source went without stopping them.
  std::erase_if(voices_, [&](Voice& v) { return !v.leaving && !source_of(v) && end_voice(v); });

  // The pieces' fades: the newest playing piece rises to full, every other one sinks; one that
  // is still wanted holds once silent.
  const Voice* heard = heard_piece();
  // At 60 fps each frame moves a fade by 1/60, so a full fade takes about 60 frames.
  const float step = float(dt / kMusicFade);
  for (Voice& v : voices_) {
    // A paused piece keeps its fade and so resumes at the loudness it had.
    if (v.piece && !v.paused) {
      const bool up = !v.leaving && &v == heard;
      v.fade = up ? std::min(1.0f, v.fade + step) : std::max(0.0f, v.fade - step);
      // A leaving piece is not held at zero, because the last pass below erases it.
      const bool hold = !v.leaving && !up && v.fade <= 0;
      if (hold != v.held) {
        v.held = hold;
        sync_pause(v);
      }
    }
    update_voice(v, source_of(v));
  }

  // Has to follow the gains and precede the stops below, so that a recording still includes the
  // last stretch of voices ending in this frame.
  backend_->advance(dt);

  std::erase_if(voices_, [&](Voice& v) {
    if (v.leaving && v.fade <= 0) {
      backend_->stop(v.id);
      return true;
    }
    if (v.paused || v.held) return false;
    v.position += dt;
    const double length = v.clip->seconds();
    if (v.position + kEndTolerance < length) return false;
    // A looping clip of zero length must end here too, or the division below would be by zero. The
    // stop also covers a voice the back end repeats but whose loop was switched off since: it ends
    // with the current pass.
    if (!v.loop || length <= 0) {
      backend_->stop(v.id);
      return true;
    }
    // A long frame can span several passes: 0.25 s into a 0.1 s loop is 2 passes, leaving 0.05 s.
    // The tolerance may count a pass a hair early, and max then keeps the position from going
    // negative.
    const double passes = std::floor((v.position + kEndTolerance) / length);
    v.position = std::max(0.0, v.position - passes * length);
    // The back end was told to play a single pass, which is now over, so the same id is started
    // again, this time repeating.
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
  nlohmann::json mixer = nlohmann::json::object();
  // These must match the names the mixer knows; a wrong one would be logged and dumped as 0.
  for (const char* name : {"volume", "musicVolume", "effectsVolume"}) {
    float db = 0;
    audio_mixer().get_float(name, db);
    mixer[name] = db;
  }
  out["mixer"] = std::move(mixer);
}

}  // namespace engine
