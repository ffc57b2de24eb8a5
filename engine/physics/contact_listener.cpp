/*
 * Box2D's begin and end callbacks here only adjust a pair's contact count and list its slot as
 * fresh or ended. deliver_step() runs once the step is over, turns those lists and the standing
 * stays_ list into queued events, and lets deliver() send them. A pair lives in a reusable slot of
 * pairs_, so other lists hold the slot with its generation, and a reference whose generation no
 * longer matches counts as dead. Between steps, end_contacts() closes a collider's pairs early,
 * before its fixtures are destroyed.
 */
#include "engine/physics/contact_listener.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

// Null when the fixture's user data is zero; the callbacks then leave its contacts out of the
// book.
static Collider* collider_of(b2Fixture* f) {
  return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

// The collider's serial, from the fixture's filter (fixture_builder.cpp): Box2D has just read
// the fixture, the collider may lie anywhere.
static uint32_t serial_of(const b2Fixture* f) {
  const b2Filter& filter = f->GetFilterData();
  // Low 16 bits come from the category, high 16 from the mask: serial 70000 is stored as 4464 and
  // 1, since 1 * 65536 + 4464 = 70000.
  return filter.categoryBits | (static_cast<uint32_t>(filter.maskBits) << 16);
}

// With the smaller serial first, both fixture orders give one key, and sorting keys orders pairs
// by their older collider, then by the younger.
static uint64_t pair_key(uint32_t first, uint32_t second) {
  return (static_cast<uint64_t>(first) << 32) | second;
}

bool ContactBook::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  if (!collider_of(fa) || !collider_of(fb)) return true;
  // The filter group holds the layer the fixture was filtered with (the collider's layer_), so
  // Box2D's pair search never leaves its own fixtures for ours.
  const int a = fa->GetFilterData().groupIndex;
  const int b = fb->GetFilterData().groupIndex;
  // Both group indices must lie in 0 to 31. Only the row of the first fixture is read, so the
  // matrix has to be symmetric for the answer not to depend on fixture order.
  return (rows_[static_cast<size_t>(a)] >> b) & 1u;
}

ContactBook::Pair* ContactBook::find(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (!collider_of(fa) || !collider_of(fb)) return nullptr;
  uint32_t sa = serial_of(fa), sb = serial_of(fb);
  if (sb < sa) std::swap(sa, sb);
  uint32_t* slot = by_key_.find(pair_key(sa, sb));
  return slot ? &pairs_[*slot] : nullptr;
}

void ContactBook::BeginContact(b2Contact* contact) {
  Collider* a = collider_of(contact->GetFixtureA());
  Collider* b = collider_of(contact->GetFixtureB());
  if (!a || !b) return;
  uint32_t sa = serial_of(contact->GetFixtureA()), sb = serial_of(contact->GetFixtureB());
  if (sb < sa) {
    std::swap(a, b);
    std::swap(sa, sb);
  }
  const uint64_t key = pair_key(sa, sb);
  bool made = false;
  // A second fixture contact of the same two colliders finds the existing entry, so touching_
  // counts pairs, not Box2D contacts.
  uint32_t& indexed = by_key_.insert(key, made);
  if (made) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<uint32_t>(pairs_.size());
      pairs_.emplace_back();
    }
    indexed = slot;
    Pair& p = pairs_[slot];
    p.a = a;
    p.b = b;
    p.key = key;
    p.count = 0;
    p.contact = nullptr;
    p.in_use = true;
    p.touching = false;
    p.fresh = false;
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    ++a->touching_;
    ++b->touching_;
  }
  const uint32_t slot = indexed;
  Pair& p = pairs_[slot];
  // A pair whose count fell to 0 earlier in this step is still touching, so beginning again does
  // not make it fresh and scripts hear no second begin.
  if (!p.touching && !p.fresh) {
    p.fresh = true;
    fresh_.push_back(slot);
  }
  ++p.count;
  if (!p.contact) p.contact = contact;
}

void ContactBook::EndContact(b2Contact* contact) {
  Pair* p = find(contact);
  if (!p) return;
  if (p->count > 0) --p->count;
  if (p->contact == contact) p->contact = nullptr;
  const uint32_t slot = static_cast<uint32_t>(p - pairs_.data());
  // The pair keeps its slot until deliver_step(), which may find that it has begun again; the flag
  // stops it being listed twice.
  if (p->count == 0 && p->touching && !p->ended_listed) {
    p->ended_listed = true;
    ended_.push_back({slot, p->generation});
  }
  release_if_done(slot);
}

void ContactBook::release(uint32_t slot) {
  Pair& p = pairs_[slot];
  by_key_.erase(p.key);
  --p.a->touching_;
  --p.b->touching_;
  if (p.seq != 0) ++order_ended_;  // it had a place in order_
  // The raised generation kills every reference still held in order_, stays_ or the queue, so they
  // need not be searched. Resetting seq to 0 marks the slot as having no place in order_.
  p = Pair{nullptr, nullptr, nullptr, 0, 0, p.generation + 1};
  free_.push_back(slot);
}

uint32_t ContactBook::listeners(const Pair& p) {
  auto side = [](const Collider& c) {
    const Object& own = c.object();
    uint32_t m = own.moments();
    if (c.owner_ && &c.owner_->object() != &own) m |= c.owner_->object().moments();
    return m;
  };
  return (side(*p.a) | side(*p.b)) & kMomentsContact;
}

bool ContactBook::listens(const Pair& p, ContactPhase phase) const {
  return (listeners(p) & contact_moment(phase, p.trigger)) != 0;
}

void ContactBook::rebuild_stays() {
  listeners_dirty_ = false;
  stays_.clear();
  for (PairRef r : order_)
    if (Pair* p = live(r); p && p->touching && listens(*p, ContactPhase::Stay)) stays_.push_back(r);
}

void ContactBook::compact_order() {
  size_t kept = 0;
  for (PairRef r : order_)
    if (Pair* p = live(r); p && p->touching) order_[kept++] = r;
  order_.resize(kept);
  order_ended_ = 0;
}

// A slot is freed only when no Box2D contact, no undelivered end and no entry in fresh_ still
// depends on it.
void ContactBook::release_if_done(uint32_t slot) {
  const Pair& p = pairs_[slot];
  if (p.in_use && p.count == 0 && !p.touching && !p.fresh) release(slot);
}

ContactBook::Pair* ContactBook::live(PairRef r) {
  Pair& p = pairs_[r.slot];
  return p.in_use && p.generation == r.generation ? &p : nullptr;
}

b2Contact* ContactBook::touching_contact(Pair& p) {
  if (p.contact && p.contact->IsTouching()) return p.contact;
  // The remembered contact ended while others of the pair go on: look one up.
  p.contact = nullptr;
  if (!p.a->host_) return nullptr;
  for (b2ContactEdge* e = p.a->host_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    Collider* x = collider_of(c->GetFixtureA());
    Collider* y = collider_of(c->GetFixtureB());
    if ((x == p.a && y == p.b) || (x == p.b && y == p.a)) return p.contact = c;
  }
  return nullptr;
}

ContactEvent ContactBook::make_event(const Pair& p, uint32_t slot, ContactPhase phase) {
  ContactEvent e;
  e.phase = phase;
  e.trigger = p.trigger;
  e.a = p.a;
  e.b = p.b;
  e.body_a = p.a->owner_;
  e.body_b = p.b->owner_;
  e.pair = slot;
  e.generation = p.generation;
  if (phase == ContactPhase::End || p.trigger) return e;
  // Goes through pairs_ because p is const here and the lookup updates the remembered contact.
  b2Contact* c = touching_contact(pairs_[slot]);
  if (!c) return e;
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  int n = std::min(c->GetManifold()->pointCount, 2);
  e.point_count = n;
  for (int i = 0; i < n; ++i) e.points[static_cast<size_t>(i)] = {wm.points[i].x, wm.points[i].y};
  // Box2D's normal points from fixture A to fixture B, which need not match the creation order of
  // a and b.
  bool flipped = collider_of(c->GetFixtureA()) != p.a;
  e.normal = flipped ? Vec2{-wm.normal.x, -wm.normal.y} : Vec2{wm.normal.x, wm.normal.y};
  return e;
}

void ContactBook::deliver_step() {
  if (listeners_dirty_) rebuild_stays();
  // The pairs that ended and those someone hears staying, merged in the order they began.
  std::sort(ended_.begin(), ended_.end(),
            [this](PairRef x, PairRef y) { return pairs_[x.slot].seq < pairs_[y.slot].seq; });
  size_t kept = 0, e = 0;
  const size_t stays = stays_.size();
  // With stays at seq 2, 5, 9 and ended at 5, 7, the visits run 2, 5, 7, 9. On a tie the stay goes
  // first, so the matching ended entry can be skipped with it.
  for (size_t s = 0; s < stays || e < ended_.size();) {
    PairRef r;
    bool staying = false;  // taken from stays_
    if (e == ended_.size() ||
        (s < stays && pairs_[stays_[s].slot].seq <= pairs_[ended_[e].slot].seq)) {
      r = stays_[s++];
      staying = true;
      // The same pair may also have ended in the step: one visit does for both.
      if (e < ended_.size() && ended_[e].slot == r.slot && ended_[e].generation == r.generation)
        ++e;
    } else {
      r = ended_[e++];
    }
    Pair* p = live(r);
    if (!p) continue;
    p->ended_listed = false;
    if (!p->touching) continue;  // ended between steps
    // A positive count means the pair touched again before the step finished, as when a shape is
    // rebuilt, so no end is sent.
    if (p->count > 0) {
      if (staying) {
        queue_.push_back(make_event(*p, r.slot, ContactPhase::Stay));
        // Compacts in place: kept is always behind s, so no unread entry is overwritten.
        stays_[kept++] = r;
      }
      continue;
    }
    // The event must be made before release(), which clears the collider pointers it copies.
    if (listens(*p, ContactPhase::End)) queue_.push_back(make_event(*p, r.slot, ContactPhase::End));
    p->touching = false;
    release(r.slot);
  }
  stays_.resize(kept);
  ended_.clear();
  // Compacts only when more than half is dead: with 10 entries, at 6 ended but not at 5.
  if (order_ended_ > order_.size() / 2) compact_order();

  std::sort(fresh_.begin(), fresh_.end(),
            [this](uint32_t x, uint32_t y) { return pairs_[x].key < pairs_[y].key; });
  for (uint32_t slot : fresh_) {
    Pair& p = pairs_[slot];
    p.fresh = false;
    if (p.count == 0) {  // began and ended inside the step
      release_if_done(slot);
      continue;
    }
    p.touching = true;
    // Starts at 1, leaving 0 to mean never ordered. The pair joins stays_ after this step's stays
    // were queued, so its first stay event comes a step after its begin.
    p.seq = ++next_seq_;
    order_.push_back({slot, p.generation});
    const uint32_t heard = listeners(p);
    if (heard & contact_moment(ContactPhase::Stay, p.trigger))
      stays_.push_back({slot, p.generation});
    if (heard & contact_moment(ContactPhase::Begin, p.trigger))
      queue_.push_back(make_event(p, slot, ContactPhase::Begin));
  }
  fresh_.clear();
  deliver();
}

void ContactBook::end_contacts(Collider& c) {
  if (c.touching_ == 0) return;
  for (PairRef r : order_) {
    Pair* p = live(r);
    if (!p || !p->touching || (p->a != &c && p->b != &c)) continue;
    if (listens(*p, ContactPhase::End)) queue_.push_back(make_event(*p, r.slot, ContactPhase::End));
    // Also makes deliver() drop begin and stay events already queued for the pair. While its count
    // is above 0 the slot survives until EndContact() brings it to 0.
    p->touching = false;
    release_if_done(r.slot);
  }
}

void ContactBook::deliver() {
  if (delivering_) return;
  delivering_ = true;
  // By index and by copy: moments may end more contacts, which appends to the queue.
  for (size_t i = 0; i < queue_.size(); ++i) {
    ContactEvent e = queue_[i];
    // End events skip this check because their pair is usually released already; they carry their
    // own collider and body pointers.
    if (e.phase != ContactPhase::End) {
      const Pair& p = pairs_[e.pair];
      if (!p.in_use || p.generation != e.generation || !p.touching) continue;
    }
    send_contact_event(e);
  }
  queue_.clear();
  delivering_ = false;
}

void ContactBook::clear() {
  // Keeps the unused slot 0. Generations restart at 0, so every list of references must be emptied
  // too, or an old one could match a new pair.
  pairs_.assign(1, Pair{});
  free_.clear();
  by_key_.clear();
  order_.clear();
  order_ended_ = 0;
  stays_.clear();
  ended_.clear();
  fresh_.clear();
  queue_.clear();
}

}  // namespace engine
