#pragma once
// Animation clips: data read from assets/anim/clips/<name>.json (or written inline in a
// controller). A clip may show a row of sprites at a frame rate, move properties (a colour, an
// opacity, a script field) through keys over time, and call named methods at given times
// (animation events). See engine/anim/README.md for the format.

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/registry.h"

namespace engine {

// Up to four numbers: a float, an int or a bool in [0], a vector or colour in order.
using TrackValue = std::array<float, 4>;

enum class TrackTarget {
  SpriteColor,          // SpriteRenderer.color
  SpriteMaterialColor,  // SpriteRenderer.materialColor
  SpriteOpacity,        // SpriteRenderer.opacity: the colour's alpha alone
  ImageColor,           // Image.color
  ImageOpacity,         // Image.opacity
  Field,                // <Class>.<field> of a registered class
};

struct TrackKey {
  float time = 0;  // seconds from the start of the clip
  TrackValue value{};
};

struct Track {
  std::string property;  // as written, for messages
  TrackTarget target = TrackTarget::Field;
  std::string path;        // object animated, relative to the animated object; empty: itself
  std::string class_name;  // Field tracks: the registered class
  const FieldInfo* field = nullptr;   // Field tracks
  FieldKind kind = FieldKind::Float;  // shape of the values
  bool step = false;                  // hold each key until the next one
  std::vector<TrackKey> keys;         // in time order, at least one

  // The value at t seconds. Before the first key it is the first; from the last key on it is
  // exactly the last key's value (a fade that ends on 1 gives 1, never 0.99999).
  TrackValue sample(float t) const;
};

struct AnimEvent {
  float time = 0;  // seconds from the start of the clip
  std::string method;
};

struct AnimClip {
  std::string name;
  std::string file;  // for messages
  float length = 0;  // seconds
  bool loop = false;
  float frame_rate = 0;             // sprite frames per second
  std::vector<std::string> frames;  // sprite names, shown in turn
  std::vector<Track> tracks;
  std::vector<AnimEvent> events;  // in time order

  // The sprite to show t seconds in (t within the clip), or nullptr when it has no frames.
  const std::string* frame_at(float t) const;
};

// Reads a clip file's text. Throws DataError naming the file and the key.
std::unique_ptr<AnimClip> parse_clip(std::string_view text, const std::string& file,
                                     const std::string& name);
// Reads a clip written as a JSON object inside another file; where: its place in that file.
std::unique_ptr<AnimClip> clip_from_json(const nlohmann::json& j, const std::string& file,
                                         const std::string& where, const std::string& name);

}  // namespace engine
