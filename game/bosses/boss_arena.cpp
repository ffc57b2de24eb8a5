/*
 * Stages a boss fight with scheduled calls and a test made each frame. Both spawners only schedule
 * Spawn when they start, so neither creates anything at that moment. A wall looks up the
 * SpawnAppleBoss once at its own start and cancels its schedule when no boss is left, which ends
 * the drops. Walls of one class share one audio slot, indexed by their row and exposed to the
 * registry as audioSrc.
 */
#include "game/bosses/boss_arena.h"

#include "engine/audio/sound_source.h"
#include "engine/base/process.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/core/counters.h"
#include "game/core/random_spawn.h"

void bosssPAWN::on_init() {
  schedule("Spawn", kSpawnDelay);
}

void bosssPAWN::Spawn() {
  // One draw serves both copies, so the boss and the wall share a place; without a point neither
  // is made.
  const engine::Object* point = random_point(world(), spawnPoins);
  if (!point) return;
  world().copy(enemy, point->position(), point->rotation());
  world().copy(wall, point->position(), point->rotation());
}

void bosssPAWN::describe(engine::ClassBuilder<bosssPAWN>& c) {
  c.field("enemy", &bosssPAWN::enemy)
      .field("wall", &bosssPAWN::wall)
      .field("spawnPoins", &bosssPAWN::spawnPoins)
      .field("spawn", &bosssPAWN::spawn)
      .method("Spawn", &bosssPAWN::Spawn);
}

void SpawnAppleBoss::on_init() {
  // The first drop also waits a full interval: at 8.5 the drops come at 8.5, 17 and 25.5 seconds.
  schedule_repeating("Spawn", spawnTime, spawnTime);
}

void SpawnAppleBoss::Spawn() {
  copy_at_random_point(world(), bullets, spawnPoins);
}

void SpawnAppleBoss::describe(engine::ClassBuilder<SpawnAppleBoss>& c) {
  c.field("bullets", &SpawnAppleBoss::bullets)
      .field("spawnTime", &SpawnAppleBoss::spawnTime)
      .field("spawnPoins", &SpawnAppleBoss::spawnPoins)
      .method("Spawn", &SpawnAppleBoss::Spawn);
}

namespace {

// The class-wide audio of each wall class, process-wide so that tests reset it.
struct ArenaAudio {
  std::array<engine::Ref<engine::SoundSource>, kArenaWallRows.size()> by_class;
};

engine::Ref<engine::SoundSource>& audio_slot(size_t index) {
  return engine::process().get<ArenaAudio>().by_class[index];
}

}  // namespace

engine::Component* ArenaWall::audio_source() const {
  return audio_slot(index_).get();
}

void ArenaWall::on_init() {
  engine::SoundSource* own = object().get<engine::SoundSource>();
  // A wall without a sound source stores null here, and on_frame then has nothing to stop.
  audio_slot(index_) = own;
  if (own) own->play();
  spawnapple = world().find<SpawnAppleBoss>();
  // Empty names leave a null entry, which boss_left skips.
  for (size_t i = 0; i < row_.bosses.size(); ++i)
    if (!row_.bosses[i].empty()) boss_classes_[i] = engine::registry().find(row_.bosses[i]);
}

bool ArenaWall::boss_left() const {
  for (const engine::ClassInfo* cls : boss_classes_) {
    if (!cls) continue;
    for (const engine::Component* c : world().components_of(cls))
      if (c && c->object().active()) return true;
  }
  return false;
}

void ArenaWall::on_frame() {
  if (object().removing() || boss_left()) return;
  if (engine::SoundSource* audio = audio_slot(index_).get()) audio->stop();
  shared_counters().ammo = 0;
  world().remove(&object());
  if (SpawnAppleBoss* drops = spawnapple.get()) drops->cancel_scheduled();
}

void ArenaWall::register_rows(engine::Registry& registry) {
  registry.add_family<ArenaWall>(
      kArenaWallRows, [](engine::ClassBuilder<ArenaWall>& c, const ArenaWallRow& row) {
        // The row must be an element of kArenaWallRows itself, not a copy, for this subtraction to
        // give its index: 1 for bosswal3.
        const size_t index = static_cast<size_t>(&row - kArenaWallRows.data());
        c.class_wide("audioSrc", [index]() -> engine::Ref<engine::SoundSource>& {
           return audio_slot(index);
         }).state("spawnapple", &ArenaWall::spawnapple);
      });
}
