#pragma once
// Finding a collaborator by what it does rather than by its class: the way a script reaches one
// of the level's services declared in this folder (respawner.h, lives_counter.h, coin_purse.h)
// without knowing the class of the folder above that implements it.

#include <vector>

#include "engine/object/object.h"
#include "engine/scene/world.h"

// The first active component (in the order they were made) that is a T, whatever class it was
// registered as; nullptr when there is none. Meant for initialisation: it gathers every T.
template <class T>
T* find_first(const engine::World& world) {
  std::vector<T*> all;
  world.collect(all);
  for (T* c : all)
    if (c->object().active()) return c;
  return nullptr;
}
