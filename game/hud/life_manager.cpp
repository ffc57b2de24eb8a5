#include "game/hud/life_manager.h"

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"
#include "game/level/level_manager.h"
#include "game/level/respawn_lists.h"
#include "game/level/respawn_steps.h"
#include "game/player/player_controller.h"

// Counts from the value in memory, not the stored one: after a game over (0 here, -1 stored) one
// life given makes both 1.
void LifeManager::GiveLife() {
  lifeCounter = counter_plus(lifeCounter, 1);
  engine::progress_store().set(store_keys::kPlayerCurrentLives, lifeCounter);
}

void LifeManager::TakeLife() {
  lifeCounter = counter_plus(lifeCounter, -1);
  engine::progress_store().set(store_keys::kPlayerCurrentLives, lifeCounter);
}

void LifeManager::on_init() {
  lifeCounter = engine::progress_store().get(store_keys::kPlayerCurrentLives);
  theText = object().get<engine::Label>();
  player = world().find<PlayerController>();
  level = world().find<LevelManager>();
}

void LifeManager::on_frame() {
  if (lifeCounter < 0) game_over();
  if (engine::Label* label = theText.get()) label->set_text("x " + std::to_string(lifeCounter));
}

void LifeManager::game_over() {
  lifeCounter = 0;  // shown as 0; the store keeps -1 until a life is given
  if (engine::Object* music = sound.get())
    if (auto* source = music->get<engine::SoundSource>()) source->stop();
  if (engine::Object* panel = DeadUI.get()) panel->set_active(true);
  if (PlayerController* p = player.get()) p->object().set_active(false);
  // Ends the respawn sequence and the loose-item clean-up.
  if (LevelManager* lm = level.get()) lm->object().set_active(false);
  // Every copy: the slime king's halves are copies of the king, and one left behind would go on
  // fighting behind the game-over panel.
  remove_all_of_each(world(), kGameOverBossCopies, kRespawnRemovalDelay);
}

void LifeManager::describe(engine::ClassBuilder<LifeManager>& c) {
  c.state("lifeCounter", &LifeManager::lifeCounter)
      .field("DeadUI", &LifeManager::DeadUI)
      .state("theText", &LifeManager::theText)
      .state("player", &LifeManager::player)
      .state("level", &LifeManager::level)
      .field("sound", &LifeManager::sound)
      .method("GiveLife", &LifeManager::GiveLife)
      .method("TakeLife", &LifeManager::TakeLife);
}
