#pragma once
// Process-wide state in one place. Each room owns its block (the store room its progress
// store, the time room the random generator, physics the contact matrix, the game its shared
// counters and class-wide fields) and reaches it through process().get<T>(); the blocks outlive
// scenes, and tests call reset() between cases. The ground floor knows none of the types.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class ProcessState {
 public:
  // The block of type T, value-initialised at first use; valid until reset().
  template <class T>
  T& get() {
    auto it = blocks_.find(std::type_index(typeid(T)));
    if (it == blocks_.end())
      it = blocks_.emplace(std::type_index(typeid(T)), std::make_unique<Holder<T>>()).first;
    return static_cast<Holder<T>*>(it->second.get())->value;
  }

  // Drops every block, so each starts afresh at its next use. A block that must outlive a
  // reset in part (names read from the settings once) has a member on_process_reset(), which is
  // called instead, and is kept.
  void reset();

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    // True when the block reset itself and stays.
    virtual bool reset_in_place() = 0;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
    bool reset_in_place() override {
      if constexpr (requires(T & t) { t.on_process_reset(); }) {
        value.on_process_reset();
        return true;
      } else {
        return false;
      }
    }
  };

  std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> blocks_;
};

ProcessState& process();

}  // namespace engine
