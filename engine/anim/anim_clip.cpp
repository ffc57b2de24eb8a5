/*
 * Builds animation clips from JSON and answers what a clip shows at a given time. parse_clip hands
 * the parsed text to clip_from_json, which reads frames, tracks and events in turn while noting
 * the latest time they mention, and uses that as the length unless one is given. Each track's
 * property is resolved before its keys, because the field's kind decides how key values are read.
 * The checks made while reading, such as at least one key per track and keys in time order, are
 * what Track::sample relies on later.
 */
#include "engine/anim/anim_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_json.h"
#include "engine/base/error.h"

namespace engine {

using anim_json::at;
using anim_json::Json;

// Needs at least one key, which read_track guarantees. Times outside the keys hold the first or
// last value.
TrackValue Track::sample(float t) const {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The two returns above ensure that it exists and has a key
  // before it. Where several inner keys share a time, a is the last of them, so the value jumps
  // there and the division below is never by zero.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const TrackKey& k) { return time < k.time; });
  const TrackKey& b = *next;
  const TrackKey& a = *(next - 1);
  // A boolean holds its value until the next key even on a linear track. Integers are blended like
  // floats, so halfway between 1 and 2 the sample is 1.5.
  if (step || kind == FieldKind::Bool) return a.value;
  const float u = (t - a.time) / (b.time - a.time);  // a.time <= t < b.time
  TrackValue v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
  return v;
}

// Example with 4 frames at 10 per second and t = 0.55: the index is floor(5.5) = 5, which a
// looping clip wraps to 1 and any other clip holds at 3, the last frame.
const std::string* AnimClip::frame_at(float t) const {
  if (frames.empty()) return nullptr;
  const double n = double(frames.size());
  double index = std::floor(double(t) * frame_rate);
  // Written as a negation so that NaN ends up at frame 0 as well as negative times.
  if (!(index >= 0)) index = 0;
  index = loop ? std::fmod(index, n) : std::min(index, n - 1);
  return &frames[size_t(index)];
}

namespace {

struct Property {
  TrackTarget target;
  FieldKind kind;
};

// Fills in class_name and field on the track only for the general Class.field form. The fixed
// names above it return before the registry is consulted, so those tracks leave both untouched.
Property resolve_property(Track& track, const std::string& file, const std::string& where) {
  const std::string& p = track.property;
  if (p == "SpriteRenderer.color") return {TrackTarget::SpriteColor, FieldKind::Color};
  if (p == "SpriteRenderer.materialColor")
    return {TrackTarget::SpriteMaterialColor, FieldKind::Color};
  if (p == "SpriteRenderer.opacity") return {TrackTarget::SpriteOpacity, FieldKind::Float};
  if (p == "Image.color") return {TrackTarget::ImageColor, FieldKind::Color};
  if (p == "Image.opacity") return {TrackTarget::ImageOpacity, FieldKind::Float};

  const size_t dot = p.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == p.size())
    throw DataError(file, where, "property \"" + p + "\" is not of the form Class.field");
  // Splits at the first dot: "Slider.value" gives class "Slider" and field "value". Any further
  // dots stay in the field name.
  track.class_name = p.substr(0, dot);
  const std::string field = p.substr(dot + 1);
  // The class must already be registered when the clip is read, or the clip is refused.
  const ClassInfo* cls = registry().find(track.class_name);
  if (!cls) throw DataError(file, where, "unknown class \"" + track.class_name + "\"");
  const FieldInfo* f = cls->field(field);
  if (!f)
    throw DataError(file, where,
                    "class \"" + track.class_name + "\" has no field \"" + field + "\"");
  switch (f->kind) {
    case FieldKind::Float:
    case FieldKind::Int:
    case FieldKind::Bool:
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Color:
      // A list of an otherwise accepted kind falls through to the error below.
      if (!f->list) {
        // The track keeps this pointer, so the field's description has to outlive the clip.
        track.field = f;
        return {TrackTarget::Field, f->kind};
      }
      break;
    default:
      break;
  }
  throw DataError(file, where,
                  "field \"" + p +
                      "\" cannot be animated (numbers, booleans, vectors and "
                      "colours can)");
}

// Stores every kind in the same array of floats: a boolean as 0 or 1, a vector or colour one
// component per slot. Unused slots stay 0.
TrackValue read_value(const Json& j, FieldKind kind, const std::string& file,
                      const std::string& where) {
  TrackValue v{};
  switch (kind) {
    case FieldKind::Bool:
      if (!j.is_boolean()) throw DataError(file, where, "expected true or false");
      v[0] = j.get<bool>() ? 1.0f : 0.0f;
      return v;
    case FieldKind::Int:
      if (!j.is_number_integer()) throw DataError(file, where, "expected an integer");
      v[0] = anim_json::number(j, file, where);
      return v;
    case FieldKind::Float:
      v[0] = anim_json::number(j, file, where);
      return v;
    default:
      break;
  }
  // A colour may leave out its alpha and a Vec3 its third number. [1, 0, 0] becomes the colour 1,
  // 0, 0, 1, while [1, 2] as a Vec3 becomes 1, 2, 0.
  const size_t min = kind == FieldKind::Color ? 3 : 2;
  const size_t max = kind == FieldKind::Vec2 ? 2 : kind == FieldKind::Vec3 ? 3 : 4;
  if (!j.is_array() || j.size() < min || j.size() > max)
    throw DataError(file, where, std::string("expected ") + field_kind_name(kind));
  if (kind == FieldKind::Color) v[3] = 1.0f;
  for (size_t i = 0; i < j.size(); ++i) v[i] = anim_json::number(j[i], file, at(where, i));
  return v;
}

Track read_track(const Json& j, const std::string& file, const std::string& where) {
  anim_json::expect_keys(j, {"property", "path", "interpolation", "keys"}, file, where);
  Track t;
  t.property = anim_json::string_member(j, "property", file, where);
  // Must come before the keys are read, since read_value needs the kind found here.
  Property p = resolve_property(t, file, at(where, "property"));
  t.target = p.target;
  t.kind = p.kind;
  if (j.contains("path")) t.path = anim_json::string_member(j, "path", file, where);
  if (j.contains("interpolation")) {
    const std::string mode = anim_json::string_member(j, "interpolation", file, where);
    if (mode != "linear" && mode != "step")
      throw DataError(file, at(where, "interpolation"), "expected \"linear\" or \"step\"");
    t.step = mode == "step";
  }
  auto keys = j.find("keys");
  if (keys == j.end() || !keys->is_array() || keys->empty())
    throw DataError(file, at(where, "keys"), "expected a list of at least one key");
  for (size_t i = 0; i < keys->size(); ++i) {
    const std::string kw = at(at(where, "keys"), i);
    const Json& k = (*keys)[i];
    anim_json::expect_keys(k, {"time", "value"}, file, kw);
    TrackKey key;
    if (!k.contains("time")) throw DataError(file, at(kw, "time"), "missing (seconds)");
    key.time = anim_json::number(k["time"], file, at(kw, "time"));
    if (key.time < 0) throw DataError(file, at(kw, "time"), "must not be negative");
    // Equal times are allowed and make a sudden jump; only going backwards is an error. The order
    // is what lets sample search by halves and lets the last key stand for the track's end.
    if (!t.keys.empty() && key.time < t.keys.back().time)
      throw DataError(file, at(kw, "time"), "keys must be in time order");
    if (!k.contains("value")) throw DataError(file, at(kw, "value"), "missing");
    key.value = read_value(k["value"], t.kind, file, at(kw, "value"));
    t.keys.push_back(key);
  }
  return t;
}

}  // namespace

// Any error leaves by exception and frees the half-built clip, so a caller gets a complete clip or
// none.
std::unique_ptr<AnimClip> clip_from_json(const Json& j, const std::string& file,
                                         const std::string& where, const std::string& name) {
  anim_json::expect_keys(j, {"length", "loop", "frameRate", "frames", "tracks", "events"}, file,
                         where);
  auto clip = std::make_unique<AnimClip>();
  clip->name = name;
  clip->file = file;
  clip->loop = anim_json::bool_member(j, "loop", false, file, where);
  float end = 0;  // latest moment the data mentions

  if (auto frames = j.find("frames"); frames != j.end()) {
    if (!frames->is_array() || frames->empty())
      throw DataError(file, at(where, "frames"), "expected a list of sprite names");
    for (size_t i = 0; i < frames->size(); ++i) {
      if (!(*frames)[i].is_string() || (*frames)[i].get<std::string>().empty())
        throw DataError(file, at(at(where, "frames"), i), "expected a sprite name");
      clip->frames.push_back((*frames)[i].get<std::string>());
    }
    clip->frame_rate = anim_json::number_member(j, "frameRate", 0, file, where);
    // The fallback of 0 fails this test too, so frames without a rate are refused before the
    // division below.
    if (!(clip->frame_rate > 0))
      throw DataError(file, at(where, "frameRate"), "expected frames per second above 0");
    // The last frame counts for its full duration: 4 frames at 10 per second end at 0.4, not 0.3.
    end = float(clip->frames.size()) / clip->frame_rate;
  } else if (j.contains("frameRate")) {
    throw DataError(file, at(where, "frameRate"), "given without \"frames\"");
  }

  if (auto tracks = j.find("tracks"); tracks != j.end()) {
    if (!tracks->is_array()) throw DataError(file, at(where, "tracks"), "expected a list");
    for (size_t i = 0; i < tracks->size(); ++i) {
      clip->tracks.push_back(read_track((*tracks)[i], file, at(at(where, "tracks"), i)));
      end = std::max(end, clip->tracks.back().keys.back().time);
    }
  }

  if (auto events = j.find("events"); events != j.end()) {
    if (!events->is_array()) throw DataError(file, at(where, "events"), "expected a list");
    for (size_t i = 0; i < events->size(); ++i) {
      const std::string ew = at(at(where, "events"), i);
      const Json& e = (*events)[i];
      anim_json::expect_keys(e, {"time", "method"}, file, ew);
      AnimEvent ev;
      ev.time = anim_json::number_member(e, "time", 0, file, ew);
      if (ev.time < 0) throw DataError(file, at(ew, "time"), "must not be negative");
      ev.method = anim_json::string_member(e, "method", file, ew);
      if (ev.method.empty()) throw DataError(file, at(ew, "method"), "expected a method name");
      clip->events.push_back(std::move(ev));
      end = std::max(end, clip->events.back().time);
    }
    // Events may be listed in any order in the file. The stable sort keeps those with equal times
    // in the order they were written.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  }

  // A last key at 1.5 and frames ending at 0.4 give a length of 1.5.
  clip->length = end;
  if (j.contains("length")) {
    clip->length = anim_json::number_member(j, "length", 0, file, where);
    if (clip->length < 0) throw DataError(file, at(where, "length"), "must not be negative");
    // A given length may exceed the data, but may not leave a key or an event beyond the end.
    // Frames are not checked, so it may be shorter than their run.
    for (const Track& t : clip->tracks)
      if (t.keys.back().time > clip->length)
        throw DataError(file, at(where, "length"),
                        "shorter than the keys of \"" + t.property + "\"");
    for (const AnimEvent& e : clip->events)
      if (e.time > clip->length)
        throw DataError(file, at(where, "length"),
                        "shorter than the time of event \"" + e.method + "\"");
  }
  return clip;
}

std::unique_ptr<AnimClip> parse_clip(std::string_view text, const std::string& file,
                                     const std::string& name) {
  return clip_from_json(anim_json::parse(text, file), file, "", name);
}

}  // namespace engine
