/*
 * Ties each script class of the level code to the name it is registered under, partly here and
 * partly through the door and title card helpers.
 */
#include "game/level/register.h"

#include "engine/object/registry.h"
#include "game/level/checkpoints.h"
#include "game/level/doors.h"
#include "game/level/endgame.h"
#include "game/level/level_manager.h"
#include "game/level/level_select.h"
#include "game/level/map_panels.h"
#include "game/level/players_spawns.h"
#include "game/level/reduced_level_manager.h"
#include "game/level/scene_loading.h"
#include "game/level/title_cards.h"

// The string is the registered name and need not match the C++ class: ReducedLevelManager goes in
// as "LevelManagers2" and SharedPrompt as "gamemaster". Renaming a class is harmless to scene
// data, but changing its string breaks the data that uses it.
void register_level_classes(engine::Registry& registry) {
  registry.add<LevelManager>("LevelManager");
  registry.add<ReducedLevelManager>("LevelManagers2");
  registry.add<PlayersSpawns>("PlayersSpawns");
  registry.add<respawnEnemy>("respawnEnemy");
  registry.add<ChekPoint>("ChekPoint");
  registry.add<chekPoint2>("chekPoint2");
  registry.add<SharedPrompt>("gamemaster");
  register_exit_doors(registry);
  register_title_cards(registry);
  registry.add<loadlevel>("loadlevel");
  registry.add<LevelLoad>("LevelLoad");
  registry.add<load>("load");
  registry.add<delayStart>("delayStart");
  registry.add<countDownText>("countDownText");
  registry.add<LevelSelectManagers>("LevelSelectManagers");
  registry.add<EnterBoss>("EnterBoss");
  registry.add<ENDGAME>("ENDGAME");
  registry.add<PlanetStates>("PlanetStates");
  registry.add<MissingSceneNotice>("MissingSceneNotice");
  registry.add<CompletionMark>("CompletionMark");
}
