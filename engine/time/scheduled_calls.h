#pragma once
// Scheduled calls: a component's named method after a delay, or repeatedly, on game time.
// They survive deactivation and end when cancelled or when their component is removed.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/object/handle.h"

namespace engine {

struct MethodInfo;
class ObjectHost;

class ScheduledCalls {
 public:
  // every <= 0: once.
  void add(Handle owner, const MethodInfo* method, double due, double every);
  void cancel_owned_by(Handle owner);
  bool has(Handle owner, const MethodInfo* method) const;
  // Runs every call due at time now, in the order they fall due (ties: the order of scheduling).
  void run_due(const ObjectHost& host, double now);
  void clear() { calls_.clear(); }
  // Calls still waiting (cancelled ones are dropped at the next run).
  size_t size() const {
    size_t n = 0;
    for (const Call& c : calls_) n += c.cancelled ? 0 : 1;
    return n;
  }

 private:
  struct Call {
    Handle owner;
    const MethodInfo* method;
    double due;
    double every;
    uint64_t order;
    bool cancelled;
  };
  std::vector<Call> calls_;
  std::vector<size_t> due_scratch_;
  uint64_t next_order_ = 0;
};

}  // namespace engine
