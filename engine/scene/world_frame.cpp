// The frame: activity changes, initialisation, and the moments in their fixed order.

#include "engine/scene/world.h"

#include "engine/base/prefetch.h"

namespace engine {

// --- activity ---

void World::object_activity_changed(Object& o, bool now_active) {
  // Goes by index and reads the size each time because a moment may attach components, which can
  // move the vector's storage.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (now_active) {
      c->on_activate();
    } else {
      // Sequences end before on_deactivate runs, so none outlives its component's active time.
      // Scheduled calls are left alone here; destroy_now cancels those.
      sequences_.end_owned_by(c->handle_);
      c->on_deactivate();
    }
  }
}

void World::run_initialisation() {
  // Components made inside on_init are appended and initialised in the same pass.
  size_t kept = 0;
  for (size_t i = 0; i < pending_init_.size(); ++i) {
    Handle h = pending_init_[i];
    Component* c = component_at(h);
    if (!c || c->initialised_) continue;
    if (!c->active_and_enabled()) {
      pending_init_[kept++] = h;
      continue;
    }
    c->initialised_ = true;
    c->note_state();
    c->on_init();
  }
  pending_init_.resize(kept);
}

// --- systems ---

void World::add_system(std::unique_ptr<System> system) {
  systems_.push_back(std::move(system));
}

// --- the frame ---

void World::run_moment(int list, void (Component::*moment)()) {
  // Only those there when it starts: components made during it wait for the next frame.
  // Slot 0 (a removed one) is never live.
  constexpr uint8_t kRuns = kSlotLive | kSlotInitialised;
  // Three places ahead of the walk memory is asked for: the slot first, then, once it is there,
  // the component, then the rest of it and its object (what moments read most).
  constexpr size_t kNear = kPrefetchAhead, kFar = 2 * kPrefetchAhead, kSlot = 3 * kPrefetchAhead;
  const std::vector<uint32_t>& slots = moment_lists_[list];
  const size_t n = slots.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kSlot < n) prefetch(&component_slots_[slots[i + kSlot]]);
    if (i + kFar < n) prefetch(component_slots_[slots[i + kFar]].component);
    if (i + kNear < n)
      if (const Component* c = component_slots_[slots[i + kNear]].component) {
        prefetch(reinterpret_cast<const char*>(c) + 64, 2);
        prefetch(c->object_, 2);
      }
    const ComponentSlot& s = component_slots_[slots[i]];
    if ((s.state & kRuns) == kRuns) (s.component->*moment)();
  }
}

void World::step(float real_delta) {
  in_frame_ = true;
  // The number of physics steps comes from the clock and can be 0, in which case the loop below
  // does nothing.
  int steps = clock_.begin_frame(real_delta);
  input_.sample();
  // Makes scripts from the last frame or a new scene ready before their first physics step.
  run_initialisation();

  input_.begin_physics_steps();
  for (int s = 0; s < steps; ++s) {
    run_moment(kPhysicsList, &Component::on_physics_step);
    for (auto& sys : systems_) sys->physics_step(*this, Clock::kPhysicsStep);
  }
  input_.end_physics_steps(steps, clock_.delta() > 0);

  // Second pass, for components made or activated during the physics steps, so that they get this
  // frame's on_frame.
  run_initialisation();
  for (auto& sys : systems_) sys->before_frame_moments(*this);
  run_moment(kFrameList, &Component::on_frame);
  calls_.run_due(*this, clock_.time());
  sequences_.run_due();
  for (auto& sys : systems_) sys->after_frame_moments(*this);
  run_moment(kAfterFrameList, &Component::on_after_frame);
  for (auto& sys : systems_) sys->end_of_frame_updates(*this);
  // Removals wait until every moment has run, so object pointers the scripts hold stay valid
  // through the frame's moments.
  end_of_frame();
  in_frame_ = false;
}

void World::end_of_frame() {
  if (!delayed_removals_.empty()) {
    double now = clock_.time();
    size_t kept = 0;
    for (size_t i = 0; i < delayed_removals_.size(); ++i) {
      DelayedRemoval d = delayed_removals_[i];
      Object* o = object_at(d.object);
      if (!o) continue;
      if (d.due <= now + kTimeTolerance)
        remove(o);
      else
        delayed_removals_[kept++] = d;
    }
    delayed_removals_.resize(kept);
  }
  // on_remove may remove more, so work until nothing is left.
  while (!pending_removal_.empty()) {
    Object* o = object_at(pending_removal_.back());
    pending_removal_.pop_back();
    if (o) destroy_now(o);
  }
  if (components_dirty_) {
    size_t out = 0;
    for (Component* c : components_)
      if (c) {
        component_places_[c->handle_.index].list = static_cast<uint32_t>(out);
        components_[out++] = c;
      }
    components_.resize(out);
    for (int k = 0; k < kMomentLists; ++k) {
      std::vector<uint32_t>& list = moment_lists_[k];
      size_t kept = 0;
      for (uint32_t slot : list)
        if (slot) {
          component_places_[slot].moment[k] = static_cast<uint32_t>(kept);
          list[kept++] = slot;
        }
      list.resize(kept);
    }
    components_dirty_ = false;
  }
  if (objects_dirty_) {
    size_t out = 0;
    for (Object* o : objects_)
      if (o) {
        o->list_index_ = static_cast<uint32_t>(out);
        objects_[out++] = o;
      }
    objects_.resize(out);
    objects_dirty_ = false;
  }
  if (pending_scene_) switch_to_pending_scene();
}

}  // namespace engine
