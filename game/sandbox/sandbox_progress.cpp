/*
 * Seeds the progress store's health and lives keys from the component's two fields as soon as it
 * is created.
 */
#include "game/sandbox/sandbox_progress.h"

#include <string_view>

#include "engine/store/store.h"
#include "game/core/store_keys.h"

namespace {

void write_if_absent(engine::Store& store, std::string_view key, int32_t value) {
  // Tests whether the key exists, not whether its value is zero, so a stored 0 stays 0.
  if (!store.values().contains(key)) store.set(key, value);
}

}  // namespace

void sandboxProgress::on_create() {
  engine::Store& store = engine::progress_store();
  write_if_absent(store, store_keys::kPlayerCurrentHealth, health);
  write_if_absent(store, store_keys::kPlayerMaxHealth, health);
  write_if_absent(store, store_keys::kPlayerCurrentLives, lives);
}

void sandboxProgress::describe(engine::ClassBuilder<sandboxProgress>& c) {
  c.field("health", &sandboxProgress::health).field("lives", &sandboxProgress::lives);
}
