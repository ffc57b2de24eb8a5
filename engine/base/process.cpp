#include "engine/base/process.h"

namespace engine {

ProcessState::ProcessState() : store_(std::make_unique<MemoryStore>()) {}

void ProcessState::set_store(std::unique_ptr<Store> store) {
  store_ = store ? std::move(store) : std::make_unique<MemoryStore>();
}

void ProcessState::reset() {
  store_ = std::make_unique<MemoryStore>();
  std::array<std::string, 32> names;
  for (int i = 0; i < 32; ++i) names[static_cast<size_t>(i)] = layers_.name(i);
  layers_.reset();
  for (int i = 0; i < 32; ++i) layers_.set_name(i, names[static_cast<size_t>(i)]);
  random_.reseed(0);
  blocks_.clear();
}

ProcessState& process() {
  static ProcessState state;
  return state;
}

}  // namespace engine
