#pragma once
// Runs the timed sequences of one world: resumes those whose wait has ended, once per frame,
// and ends those of an owner that is deactivated or removed.

#include <vector>

#include "engine/base/sequence.h"
#include "engine/object/handle.h"
#include "engine/time/clock.h"

namespace engine {

class SequenceRunner {
 public:
  explicit SequenceRunner(const Clock& clock) : clock_(clock) {}
  ~SequenceRunner() { clear(); }

  // Takes the sequence over for owner and runs its first step now.
  void start(Handle owner, Sequence&& sequence);
  // Resumes every sequence whose wait has ended (started ones too, after their first step).
  void run_due();
  // Ends every sequence of owner (safe from inside one of them).
  void end_owned_by(Handle owner);
  void clear();
  size_t running() const;
  const Clock& clock() const { return clock_; }

 private:
  struct Entry {
    Sequence::handle_type handle;
    Handle owner;
    bool running = false;
    bool ended = false;
  };
  bool due(const Sequence::promise_type& p) const;
  void fix_wait(Sequence::promise_type& p) const;
  void resume(size_t index);
  void compact();

  const Clock& clock_;
  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace engine
