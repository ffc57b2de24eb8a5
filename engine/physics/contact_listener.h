#pragma once
// Internal: the book of touching collider pairs. Box2D reports contacts between fixtures while
// it steps; the book counts them per pair of colliders (a collider may have many fixtures, a
// shape may be rebuilt without its contacts ending) and, after the step, turns the changes into
// begin / stay / end events in a fixed order: pairs in the order they began, then the pairs new
// in this step by the creation order of their colliders. Nothing here touches Box2D from inside
// its callbacks; scripts only hear events after the step.
//
// An event is made only when a component of either side implements its moment. A step visits
// the touching pairs that someone listens to staying, and the pairs whose last Box2D contact
// ended in it; pairs nobody listens to cost nothing while they touch.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/contact_events.h"
#include "engine/physics/pair_index.h"

namespace engine {

class Collider;

class ContactBook : public b2ContactListener, public b2ContactFilter {
 public:
  // rows: the contact matrix the filter follows (bit b of rows[a]: layers a and b touch); it
  // must outlive the book.
  explicit ContactBook(const std::array<uint32_t, 32>& rows) : rows_(rows) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After a step: queues the step's events and delivers them.
  void deliver_step();
  // Ends every contact of the collider now, queuing end / exit events; call before its
  // fixtures go, then deliver().
  void end_contacts(Collider& c);
  // Sends queued events; inside a delivery it returns at once and the running one sends them.
  void deliver();
  // Forgets every pair and event without a word (the Box2D world is being cleared).
  void clear();
  // Who listens to the touching pairs may have changed (a listener joined a built object, a
  // collider moved to another body): look again before the next step's events.
  void listeners_changed() { listeners_dirty_ = true; }

 private:
  struct Pair {
    Collider* a = nullptr;  // created first
    Collider* b = nullptr;
    b2Contact* contact = nullptr;  // one touching Box2D contact of the pair, for the points
    uint64_t key = 0;
    uint32_t count = 0;  // touching Box2D contacts
    uint32_t generation = 0;
    bool in_use = false;
    bool touching = false;  // scripts have heard it begin and not yet end
    bool fresh = false;     // began touching during the current step
    bool trigger = false;
    bool ended_listed = false;  // in ended_: its count dropped to 0 during the step
    uint64_t seq = 0;           // when it began touching: the order of its events
  };
  struct PairRef {
    uint32_t slot;
    uint32_t generation;
  };

  Pair* find(b2Contact* contact);
  Pair* live(PairRef r);
  void release(uint32_t slot);
  void release_if_done(uint32_t slot);
  ContactEvent make_event(const Pair& p, uint32_t slot, ContactPhase phase);
  b2Contact* touching_contact(Pair& p);
  // The contact Moment bits that the components of the pair's sides implement.
  static uint32_t listeners(const Pair& p);
  bool listens(const Pair& p, ContactPhase phase) const;
  void rebuild_stays();
  void compact_order();

  const std::array<uint32_t, 32>& rows_;
  std::vector<Pair> pairs_{1};  // slot 0 unused
  std::vector<uint32_t> free_;
  PairIndex by_key_;
  std::vector<PairRef> order_;  // touching pairs, in the order they began (and some ended ones)
  size_t order_ended_ = 0;      // entries of order_ that ended since it was last compacted
  std::vector<PairRef> stays_;  // touching pairs that someone listens to staying, in order_'s order
  std::vector<PairRef> ended_;  // pairs whose last Box2D contact ended during this step
  std::vector<uint32_t> fresh_;
  std::vector<ContactEvent> queue_;
  uint64_t next_seq_ = 0;
  bool delivering_ = false;
  bool listeners_dirty_ = false;
};

}  // namespace engine
