#include "engine/base/process.h"
#include "engine/store/store.h"

namespace engine {

namespace {
// The store room's block of process state.
struct ProgressStore {
  std::unique_ptr<Store> store = std::make_unique<MemoryStore>();
};
}  // namespace

Store& progress_store() {
  return *process().get<ProgressStore>().store;
}

void set_progress_store(std::unique_ptr<Store> store) {
  process().get<ProgressStore>().store = store ? std::move(store) : std::make_unique<MemoryStore>();
}

}  // namespace engine
