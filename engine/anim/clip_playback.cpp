#include "engine/anim/clip_playback.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/clip_pose.h"
#include "engine/base/log.h"
#include "engine/object/object.h"

namespace engine {

// A frame longer than this many passes of a looping clip calls the events of the last passes
// only; a stalled frame must not turn into thousands of calls.
static constexpr int kMaxPassesPerAdvance = 16;

void ClipPlayback::warn(const std::string& line) {
  std::string full =
      "animation on \"" + (object_ ? object_->name() : std::string()) + "\": " + line;
  if (warned_.insert(full).second) log_line(full);
}

void ClipPlayback::start(const AnimClip* clip, Object& object) {
  clip_ = clip;
  if (object_ != &object) pose_ = {};
  object_ = &object;
  time_ = 0;
  if (!clip_) return;
  apply_clip(
      *clip_, 0, object, [this](const std::string& l) { warn(l); }, &pose_);
  fire(0, 0, true);
}

double ClipPlayback::normalized_time() const {
  if (!clip_ || clip_->length <= 0) return 1.0;
  return time_ / clip_->length;
}

bool ClipPlayback::finished() const {
  return clip_ && !clip_->loop && time_ >= clip_->length;
}

float ClipPlayback::local_time() const {
  const double len = clip_->length;
  if (len <= 0) return 0;
  if (!clip_->loop) return float(std::min(time_, len));
  return float(std::fmod(time_, len));
}

void ClipPlayback::advance(float dt) {
  if (!clip_ || !(dt > 0)) {
    if (clip_)
      apply_clip(
          *clip_, local_time(), *object_, [this](const std::string& l) { warn(l); }, &pose_);
    return;
  }
  const double before = time_;
  time_ += dt;
  apply_clip(
      *clip_, local_time(), *object_, [this](const std::string& l) { warn(l); }, &pose_);
  if (clip_->events.empty()) return;

  const double len = clip_->length;
  if (!clip_->loop || len <= 0) {
    fire(float(before), float(std::min(time_, double(std::max(len, 0.0)))), false);
    return;
  }
  // Split the interval at every wrap: (before, end of pass], then [0, ...] of each later pass.
  // The passes are counted in an int: for a clip of almost no length the pass numbers grow past
  // where a double can still step by one.
  const double first = std::floor(before / len);
  const double last = std::floor(time_ / len);
  const bool capped = !(last - first <= kMaxPassesPerAdvance);
  const int passes = capped ? kMaxPassesPerAdvance : int(last - first);
  for (int i = 0; i <= passes; ++i) {
    const double start = (last - passes + i) * len;
    const bool in_first = !capped && i == 0;
    const float from = in_first ? float(std::max(before - start, 0.0)) : 0.0f;
    const float to = float(std::clamp(time_ - start, 0.0, len));
    fire(from, to, !in_first);
  }
}

void ClipPlayback::fire(float from, float to, bool include_from) {
  // Copy what to call first: a called method may add components or start clips.
  std::vector<std::pair<Component*, std::string>> calls;
  for (const AnimEvent& e : clip_->events) {
    if (e.time > to) break;
    if (e.time < from || (e.time == from && !include_from)) continue;
    bool found = false;
    for (const auto& c : object_->components())
      if (c->class_info().method(e.method)) {
        calls.emplace_back(c.get(), e.method);
        found = true;
      }
    if (!found)
      warn("clip \"" + clip_->name + "\" calls \"" + e.method +
           "\", but no component of the object has that method");
  }
  for (auto& [c, method] : calls) c->call(method);
}

}  // namespace engine
