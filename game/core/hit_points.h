#pragma once
// Hit points that the character's thrown apples and stomps take: an ordinary enemy's health
// (game/enemies/) or a boss's (game/bosses/). Each answers to the tag of the body its hits come
// through, so the character's scripts need to know neither class.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/object/component.h"

namespace engine {
class Object;
}

// The tags of the bodies that take hits.
namespace hit_tags {
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kSlimeKing = "Boss";
inline constexpr std::string_view kSpider = "BossSpider";
inline constexpr std::string_view kSkull = "BossScull";
inline constexpr std::string_view kLastBoss = "LastBoss";
}  // namespace hit_tags

// Every tag above: a thrown apple sounds its hit on all of them, whether or not it finds hit
// points there.
inline constexpr auto kHitTags =
    std::to_array<std::string_view>({hit_tags::kEnemy, hit_tags::kSlimeKing, hit_tags::kSpider,
                                     hit_tags::kSkull, hit_tags::kLastBoss});

class HitPoints : public engine::Script {
 public:
  // Takes damageToGive hit points (never clamped) and shows the hit. Death waits for the frame.
  virtual void giveDamage(int32_t damageToGive) = 0;
  // The tag (one of kHitTags) of the body that hits reach these hit points through.
  virtual std::string_view hit_tag() const = 0;
};

// The first hit points on the object that answer to the object's own tag, or nullptr (no
// object, or none that answer to its tag).
HitPoints* hit_points_of(engine::Object* object);
