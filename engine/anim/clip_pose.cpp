/*
 * Puts a clip's values at one moment onto an object and its children, and saves and restores the
 * values a clip is about to change. Every call resolves a track afresh, first its path to an
 * object and then its target to a component; read and write convert between that component's value
 * and the four floats of a TrackValue. A track that cannot be resolved is skipped, and only
 * applying warns about it. Snapshot entries match tracks by index, so capture and restore need the
 * same clip and the same root object.
 */
#include "engine/anim/clip_pose.h"

#include <cmath>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/object/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

// Follows path one child name at a time, and an empty path gives root itself. For "a/b" it asks
// for "a" (start 0, slash 1), then for "b" (start 2, slash 3), and stops at start 4. A missing
// child makes o null, which ends the loop and is returned.
Object* target_object(Object& root, const std::string& path) {
  Object* o = &root;
  size_t start = 0;
  while (o && start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    o = o->child(std::string_view(path).substr(start, slash - start));
    start = slash + 1;
  }
  return o;
}

// Takes the first component with exactly this class name, so a second one of the same class on the
// object is not animated.
Component* field_owner(Object& o, const Track& t) {
  for (const auto& c : o.components())
    if (c->class_name() == t.class_name) return c.get();
  return nullptr;
}

TrackValue from_color(Color c) {
  return {c.r, c.g, c.b, c.a};
}
Color to_color(const TrackValue& v) {
  return {v[0], v[1], v[2], v[3]};
}

// Reads the current value; false when the object lacks what the track animates.
bool read(Object& o, const Track& t, TrackValue& v) {
  // Clears all four channels, since a Float, Int or Bool field fills only v[0].
  v = {};
  switch (t.target) {
    case TrackTarget::SpriteColor:
    case TrackTarget::SpriteMaterialColor:
    case TrackTarget::SpriteOpacity: {
      auto* s = o.get<SpriteRenderer>();
      if (!s) return false;
      v = from_color(t.target == TrackTarget::SpriteMaterialColor ? s->material_color()
                                                                  : s->color());
      // An opacity track keeps its number in channel 0, where write expects it: a colour of (1,
      // 0.5, 0, 0.25) is read as (0.25, 0, 0, 0).
      if (t.target == TrackTarget::SpriteOpacity) v = {v[3], 0, 0, 0};
      return true;
    }
    case TrackTarget::ImageColor:
    case TrackTarget::ImageOpacity: {
      auto* i = o.get<Image>();
      if (!i) return false;
      v = from_color(i->color());
      if (t.target == TrackTarget::ImageOpacity) v = {v[3], 0, 0, 0};
      return true;
    }
    case TrackTarget::Field: {
      Component* c = field_owner(o, t);
      if (!c) return false;
      // The address is untyped, so t.kind must match the field's real type for the casts below to
      // hold.
      void* p = t.field->access(*c);
      switch (t.kind) {
        case FieldKind::Float:
          v[0] = *static_cast<float*>(p);
          break;
        case FieldKind::Int:
          v[0] = float(*static_cast<int32_t*>(p));
          break;
        case FieldKind::Bool:
          v[0] = *static_cast<bool*>(p) ? 1.0f : 0.0f;
          break;
        case FieldKind::Vec2: {
          Vec2 x = *static_cast<Vec2*>(p);
          v = {x.x, x.y, 0, 0};
          break;
        }
        case FieldKind::Vec3: {
          Vec3 x = *static_cast<Vec3*>(p);
          v = {x.x, x.y, x.z, 0};
          break;
        }
        case FieldKind::Color:
          v = from_color(*static_cast<Color*>(p));
          break;
        // Kinds without a form in floats count as unreadable, so capture_pose stores no value for
        // them.
        default:
          return false;
      }
      return true;
    }
  }
  return false;
}

// The reverse of read, with the same channel layout. Sprites and images change through their
// setters, while a field is written straight into the component's memory, so no setter runs. On
// false nothing has been changed.
bool write(Object& o, const Track& t, const TrackValue& v) {
  switch (t.target) {
    case TrackTarget::SpriteColor:
    case TrackTarget::SpriteMaterialColor:
    case TrackTarget::SpriteOpacity: {
      auto* s = o.get<SpriteRenderer>();
      if (!s) return false;
      if (t.target == TrackTarget::SpriteMaterialColor) {
        s->set_material_color(to_color(v));
      } else if (t.target == TrackTarget::SpriteColor) {
        s->set_color(to_color(v));
      } else {
        // Only alpha is animated here, so red, green and blue are taken from the current colour.
        Color c = s->color();
        c.a = v[0];
        s->set_color(c);
      }
      return true;
    }
    case TrackTarget::ImageColor:
    case TrackTarget::ImageOpacity: {
      auto* i = o.get<Image>();
      if (!i) return false;
      if (t.target == TrackTarget::ImageColor)
        i->set_color(to_color(v));
      else
        i->set_opacity(v[0]);
      return true;
    }
    case TrackTarget::Field: {
      Component* c = field_owner(o, t);
      if (!c) return false;
      void* p = t.field->access(*c);
      switch (t.kind) {
        case FieldKind::Float:
          *static_cast<float*>(p) = v[0];
          break;
        // Rounds to the nearest whole number, with halves away from zero: 2.6 becomes 3 and -0.5
        // becomes -1.
        case FieldKind::Int:
          *static_cast<int32_t*>(p) = int32_t(std::lround(v[0]));
          break;
        // Any value but 0 counts as true, so 0.25 already switches the flag on.
        case FieldKind::Bool:
          *static_cast<bool*>(p) = v[0] != 0;
          break;
        case FieldKind::Vec2:
          *static_cast<Vec2*>(p) = {v[0], v[1]};
          break;
        case FieldKind::Vec3:
          *static_cast<Vec3*>(p) = {v[0], v[1], v[2]};
          break;
        case FieldKind::Color:
          *static_cast<Color*>(p) = to_color(v);
          break;
        default:
          return false;
      }
      return true;
    }
  }
  return false;
}

const char* what_is_missing(const Track& t) {
  switch (t.target) {
    case TrackTarget::SpriteColor:
    case TrackTarget::SpriteMaterialColor:
    case TrackTarget::SpriteOpacity:
      return "a SpriteRenderer";
    case TrackTarget::ImageColor:
    case TrackTarget::ImageOpacity:
      return "an Image";
    // The class name is known only from the track, so null tells apply_clip to build the text
    // itself.
    case TrackTarget::Field:
      break;
  }
  return nullptr;
}

}  // namespace

void apply_clip(const AnimClip& clip, float t, Object& object, const PoseWarning& warn,
                PoseCache* cache) {
  if (const std::string* frame = clip.frame_at(t)) {
    // Components are only ever added, after the others: the first renderer found stays first.
    auto* s = cache ? static_cast<SpriteRenderer*>(cache->sprite.get()) : nullptr;
    // Searches the object only when the cache gives no renderer.
    if (!s) s = object.get<SpriteRenderer>();
    if (!s) {
      warn("clip \"" + clip.name + "\" shows sprites, but the object has no SpriteRenderer");
    } else if (!cache || cache->frame != frame || cache->sprite_changes != s->sprite_changes()) {
      // Reached without a cache, on a new frame, or when the renderer's change count has moved.
      // Frames are compared by address, so the text comparison still spares a set_sprite for an
      // equal name.
      if (s->sprite() != *frame) s->set_sprite(*frame);
      // The count is read after set_sprite, so this change is not taken for a foreign one on the
      // next call.
      if (cache) *cache = {s, frame, s->sprite_changes(), s};
    }
  }
  for (const Track& track : clip.tracks) {
    Object* o = target_object(object, track.path);
    if (!o) {
      warn("clip \"" + clip.name + "\": no child \"" + track.path + "\" for \"" + track.property +
           "\"");
      // One broken track does not stop the others.
      continue;
    }
    if (!write(*o, track, track.sample(t))) {
      const char* missing = what_is_missing(track);
      warn("clip \"" + clip.name + "\": object \"" + o->name() + "\" has no " +
           (missing ? std::string(missing) : "component of class \"" + track.class_name + "\"") +
           " for \"" + track.property + "\"");
    }
  }
}

PoseSnapshot capture_pose(const AnimClip& clip, Object& object) {
  PoseSnapshot pose;
  // The sprite is saved only for a clip with frames; otherwise restore_pose leaves it alone.
  if (!clip.frames.empty())
    if (auto* s = object.get<SpriteRenderer>()) pose.sprite = s->sprite();
  for (const Track& track : clip.tracks) {
    TrackValue v;
    Object* o = target_object(object, track.path);
    if (o && read(*o, track, v))
      pose.tracks.emplace_back(v);
    else
      pose.tracks.emplace_back();
  }
  return pose;
}

void restore_pose(const AnimClip& clip, const PoseSnapshot& pose, Object& object) {
  if (pose.sprite)
    if (auto* s = object.get<SpriteRenderer>()) s->set_sprite(*pose.sprite);
  // Stops at the shorter list, so an empty snapshot restores nothing.
  for (size_t i = 0; i < clip.tracks.size() && i < pose.tracks.size(); ++i) {
    if (!pose.tracks[i]) continue;
    if (Object* o = target_object(object, clip.tracks[i].path))
      write(*o, clip.tracks[i], *pose.tracks[i]);
  }
}

}  // namespace engine
