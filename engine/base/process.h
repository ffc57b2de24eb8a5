#pragma once
// Process-wide state in one place: the progress store, the layer matrix, the random generator
// and the game's own process-wide blocks (shared counters, class-wide fields). It outlives
// scenes; tests call reset() between cases.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/layers.h"
#include "engine/store/store.h"
#include "engine/time/random.h"

namespace engine {

class ProcessState {
 public:
  ProcessState();

  Store& store() { return *store_; }
  // Takes over the store (a file store in the game, a memory store in tests).
  void set_store(std::unique_ptr<Store> store);

  PhysicsLayers& layers() { return layers_; }
  Random& random() { return random_; }

  // The game's block of type T, value-initialised at first use; valid until reset().
  template <class T>
  T& get() {
    auto it = blocks_.find(std::type_index(typeid(T)));
    if (it == blocks_.end())
      it = blocks_.emplace(std::type_index(typeid(T)), std::make_shared<Holder<T>>()).first;
    return static_cast<Holder<T>*>(it->second.get())->value;
  }

  // Fresh memory store, default layers (names kept), random seeded with 0, game blocks dropped.
  void reset();

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
  };

  std::unique_ptr<Store> store_;
  PhysicsLayers layers_;
  Random random_;
  std::unordered_map<std::type_index, std::shared_ptr<HolderBase>> blocks_;
};

ProcessState& process();

}  // namespace engine
