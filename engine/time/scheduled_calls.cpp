/*
 * Keeps a flat list of pending method calls and runs those whose game time has come. Cancelling
 * only marks an entry; marked entries are erased at the end of run_due, so the indices it sorted
 * stay valid while the called methods add or cancel others.
 */
#include "engine/time/scheduled_calls.h"

#include <algorithm>

#include "engine/object/object_host.h"
#include "engine/object/registry.h"
#include "engine/time/clock.h"

namespace engine {

void ScheduledCalls::add(Handle owner, const MethodInfo* method, double due, double every) {
  calls_.push_back({owner, method, due, every, next_order_++, false});
}

void ScheduledCalls::cancel_owned_by(Handle owner) {
  for (Call& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool ScheduledCalls::has(Handle owner, const MethodInfo* method) const {
  for (const Call& c : calls_)
    if (!c.cancelled && c.owner == owner && c.method == method) return true;
  return false;
}

void ScheduledCalls::run_due(const ObjectHost& host, double now) {
  const double eps = kTimeTolerance;
  due_scratch_.clear();
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && calls_[i].due <= now + eps) due_scratch_.push_back(i);
  std::sort(due_scratch_.begin(), due_scratch_.end(), [this](size_t a, size_t b) {
    const Call& x = calls_[a];
    const Call& y = calls_[b];
    return x.due != y.due ? x.due < y.due : x.order < y.order;
  });
  // Calls made from inside a call are appended and wait for their own time.
  for (size_t k = 0; k < due_scratch_.size(); ++k) {
    size_t i = due_scratch_[k];
    // An earlier call in this same run may have cancelled this one.
    if (calls_[i].cancelled) continue;
    Component* target = host.component_at(calls_[i].owner);
    if (!target) {
      calls_[i].cancelled = true;
      continue;
    }
    // The entry is read and updated before the call, because the method may add calls and so
    // reallocate calls_.
    const MethodInfo* m = calls_[i].method;
    if (calls_[i].every > 0) {
      // A repeating call runs once per frame at most; missed periods are skipped.
      double next = calls_[i].due + calls_[i].every;
      while (next <= now + eps) next += calls_[i].every;
      // With due 1.0, every 0.5 and now 2.2, next steps through 1.5 and 2.0 to 2.5, so the call
      // keeps its original beat.
      calls_[i].due = next;
    } else {
      // Marked before the call, so has() is already false inside the method unless another entry
      // matches.
      calls_[i].cancelled = true;
    }
    m->call(*target);
  }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
