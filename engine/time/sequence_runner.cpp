#include "engine/time/sequence_runner.h"

namespace engine {

// The clock does not move while a sequence runs, so fixing the deadline when the step returns
// gives the times the wait began at.
void SequenceRunner::fix_wait(Sequence::promise_type& p) const {
  if (!p.new_wait) return;
  p.new_wait = false;
  p.since_frame = clock_.frame();
  if (p.wait.kind == Wait::Kind::GameTime)
    p.deadline = clock_.time() + p.wait.seconds;
  else if (p.wait.kind == Wait::Kind::RealTime)
    p.deadline = clock_.real_time() + p.wait.seconds;
}

void SequenceRunner::start(Handle owner, Sequence&& sequence) {
  Sequence::handle_type h = sequence.release();
  if (!h) return;
  entries_.push_back({h, owner, false, false});
  resume(entries_.size() - 1);
}

bool SequenceRunner::due(const Sequence::promise_type& p) const {
  if (clock_.frame() <= p.since_frame) return false;  // never in the frame the wait began
  switch (p.wait.kind) {
    case Wait::Kind::None:
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::GameTime:
      return clock_.time() + kTimeTolerance >= p.deadline;
    case Wait::Kind::RealTime:
      return clock_.real_time() + kTimeTolerance >= p.deadline;
    case Wait::Kind::Until:
      return !p.wait.condition || p.wait.condition();
  }
  return true;
}

void SequenceRunner::resume(size_t index) {
  // Entries may grow while a sequence runs (it may start others), so work by index.
  Sequence::handle_type h = entries_[index].handle;
  entries_[index].running = true;
  ++depth_;
  h.resume();
  --depth_;
  Entry& e = entries_[index];
  e.running = false;
  if (!e.ended && !h.done()) fix_wait(h.promise());
  if (e.ended || h.done()) {
    h.destroy();
    e.handle = {};
    e.ended = true;
  }
  if (depth_ == 0) compact();
}

void SequenceRunner::run_due() {
  ++depth_;
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.ended || e.running || !e.handle) continue;
    if (!due(e.handle.promise())) continue;
    resume(i);
  }
  --depth_;
  compact();
}

void SequenceRunner::end_owned_by(Handle owner) {
  for (Entry& e : entries_) {
    if (e.ended || !(e.owner == owner)) continue;
    e.ended = true;
    if (!e.running && e.handle) {  // a running one is destroyed once it suspends
      e.handle.destroy();
      e.handle = {};
    }
  }
  if (depth_ == 0) compact();
}

void SequenceRunner::clear() {
  for (Entry& e : entries_) {
    if (e.running) {
      e.ended = true;
      continue;
    }
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.ended = true;
  }
  if (depth_ == 0) compact();
}

size_t SequenceRunner::running() const {
  size_t n = 0;
  for (const Entry& e : entries_)
    if (!e.ended) ++n;
  return n;
}

void SequenceRunner::compact() {
  size_t out = 0;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].ended) entries_[out++] = entries_[i];
  entries_.resize(out);
}

}  // namespace engine
