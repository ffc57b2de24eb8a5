/*
 * Mixes the voices into one stream. The control calls only change a voice's state and set up a
 * glide; render does the reading, scaling and adding, and erases the voices that are done. A
 * stopped voice therefore stays in voices_ until render has played its fade or its clip runs out.
 */
#include "engine/audio/software_mixer.h"

#include <algorithm>

namespace engine {

SoftwareMixer::Voice* SoftwareMixer::find(VoiceId id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

bool SoftwareMixer::has(VoiceId voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

// Starts from the gain heard now, so a change in mid-glide does not jump. From 0 to 1 the step is
// 1/441.
void SoftwareMixer::glide_to(Voice& v, float target) {
  v.target = target;
  v.ramp_left = kRampFrames;
  v.step = (target - v.gain) / float(kRampFrames);
}

void SoftwareMixer::start(VoiceId voice, std::unique_ptr<PcmReader> reader, float gain, bool loop) {
  // The old voice goes at once, without a fade, even when reader is null.
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
  if (!reader) return;
  Voice v;
  v.id = voice;
  v.reader = std::move(reader);
  v.gain = v.target = v.set_gain = gain;  // a clip starts at its own beginning: no glide
  v.loop = loop;
  voices_.push_back(std::move(v));
}

void SoftwareMixer::stop(VoiceId voice) {
  if (Voice* v = find(voice)) {
    v->stopping = true;
    glide_to(*v, 0);
  }
}

void SoftwareMixer::set_paused(VoiceId voice, bool paused) {
  Voice* v = find(voice);
  if (!v || v->stopping || v->paused == paused) return;
  v->paused = paused;
  glide_to(*v, paused ? 0 : v->set_gain);
}

void SoftwareMixer::set_gain(VoiceId voice, float gain) {
  Voice* v = find(voice);
  if (!v || v->set_gain == gain) return;
  // Kept even while paused, so that unpausing glides to the newest gain.
  v->set_gain = gain;
  if (!v->paused && !v->stopping) glide_to(*v, gain);
}

bool SoftwareMixer::mix_voice(Voice& v, float* out, size_t frames) {
  const bool fading_out = v.paused || v.stopping;
  if (fading_out && v.ramp_left == 0) return !v.stopping;  // faded: holds, or goes
  // While fading out, read no further than the fade, so that a paused voice resumes where it
  // went quiet.
  const size_t limit = fading_out ? std::min(frames, size_t(v.ramp_left)) : frames;
  scratch_.resize(2 * limit);
  size_t done = 0;
  bool rewound = false;
  // A looping clip of 100 frames fills 441 by rewinding four times; an empty one reads 0, rewinds,
  // reads 0 again and ends.
  while (done < limit) {
    const size_t n = v.reader->read(scratch_.data() + 2 * done, limit - done);
    done += n;
    if (n > 0) rewound = false;
    if (done == limit) break;
    // The clip ran out: round again if it loops (an empty clip ends even then).
    if (v.loop && !(rewound && n == 0) && v.reader->rewind()) {
      rewound = true;
      continue;
    }
    v.ended = true;
    break;
  }
  for (size_t i = 0; i < done; ++i) {
    // The last step takes target itself, so rounding in the sums cannot leave a faded voice
    // slightly off 0.
    if (v.ramp_left > 0) v.gain = --v.ramp_left == 0 ? v.target : v.gain + v.step;
    out[2 * i] += scratch_[2 * i] * v.gain;
    out[2 * i + 1] += scratch_[2 * i + 1] * v.gain;
  }
  if (v.ended) return false;
  return !(v.stopping && v.ramp_left == 0);
}

void SoftwareMixer::render(float* out, size_t frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  std::erase_if(voices_, [&](Voice& v) { return !mix_voice(v, out, frames); });
}

}  // namespace engine
