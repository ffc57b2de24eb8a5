// Removing objects: at the end of the frame, after a delay, or all at once with the scene.

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

// --- removal ---

void World::remove(Object* object, float delay) {
  // A null object, one already queued for removal, or one of another world is ignored.
  if (!object || object->removing_ || object->world_ != this) return;
  if (delay > 0) {
    double due = clock_.time() + delay;
    // Each object has at most one delayed entry and the earlier time wins: at time 10, a delay of
    // 5 and then one of 2 leave a single entry due at 12.
    for (DelayedRemoval& d : delayed_removals_)
      if (d.object == object->handle_) {
        d.due = std::min(d.due, due);
        return;
      }
    delayed_removals_.push_back({object->handle_, due});
    return;
  }
  object->removing_ = true;
  object->propagate_doomed(object->parent_ && object->parent_->doomed_);
  // A handle is queued, not a pointer, because removing a parent may destroy this object first;
  // end_of_frame then skips it.
  pending_removal_.push_back(object->handle_);
}

void World::destroy_now(Object* root) {
  std::vector<Object*> subtree{root};
  // Walked by index because the list grows meanwhile; parents land ahead of their children, which
  // the reverse walk below relies on.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Object* c : subtree[i]->children_) subtree.push_back(c);
  for (Object* o : subtree)
    for (auto& c : o->components_) {
      sequences_.end_owned_by(c->handle_);
      calls_.cancel_owned_by(c->handle_);
    }
  for (Object* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (o->active_) c->on_deactivate();
    }
  // A separate pass, so the whole subtree has been through deactivation before the first on_remove
  // runs.
  for (Object* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      sequences_.end_owned_by(c->handle_);  // in case a moment above started one
      c->removed_ = true;
      c->on_remove();
    }
  if (root->parent_) std::erase(root->parent_->children_, root);
  root->parent_ = nullptr;
  // Children first, so nothing points at a freed parent.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    Object* o = *it;
    index_name(*o, false);
    index_tag(*o, false);
    for (auto& c : o->components_) {
      auto& bucket = by_class_[c->class_info_];
      std::erase(bucket, c.get());
      ComponentSlot& cs = component_slots_[c->handle_.index];
      cs.component = nullptr;
      cs.state = 0;
      // Handles still kept elsewhere stop matching, even once the slot is reused.
      ++cs.generation;
      free_components_.push_back(c->handle_.index);
      const ComponentPlaces& places = component_places_[c->handle_.index];
      // Cleared in place, not erased, so the positions stored for other components stay valid;
      // end_of_frame closes the gaps.
      components_[places.list] = nullptr;
      for (int k = 0; k < kMomentLists; ++k)
        if (c->moments_ & kListMoment[k]) moment_lists_[k][places.moment[k]] = 0;
      components_dirty_ = true;
    }
    objects_[o->list_index_] = nullptr;
    objects_dirty_ = true;
    o->alive_ = false;
    o->active_ = false;
    uint32_t index = o->handle_.index;
    ObjectSlot& os = object_slots_[index];
    ++os.generation;
    free_objects_.push_back(index);
    // Frees the object together with its components, so o must not be used after this.
    os.object.reset();
  }
}

void World::unload_scene() {
  for (auto& s : systems_) s->scene_unloading(*this);
  sequences_.clear();
  calls_.clear();
  for (Component* c : components_)
    if (c && c->object_->active_) c->on_deactivate();
  for (Component* c : components_)
    if (c) {
      c->removed_ = true;
      c->on_remove();
    }
  // Cleared a second time because the callbacks above may have started sequences or scheduled
  // calls.
  sequences_.clear();
  calls_.clear();
  by_name_.clear();
  by_tag_.clear();
  by_class_.clear();
  for (Object* o : objects_)
    if (o) {
      o->alive_ = false;
      // Links are cut beforehand because the slots below are freed in index order, not children
      // first.
      o->children_.clear();
      o->parent_ = nullptr;
    }
  for (size_t i = 1; i < object_slots_.size(); ++i) {
    if (object_slots_[i].object) {
      object_slots_[i].object.reset();
      ++object_slots_[i].generation;
      free_objects_.push_back(static_cast<uint32_t>(i));
    }
  }
  for (size_t i = 1; i < component_slots_.size(); ++i) {
    // The component was already freed with its object, so the pointer is only tested here, not
    // followed.
    if (component_slots_[i].component) {
      component_slots_[i].component = nullptr;
      component_slots_[i].state = 0;
      ++component_slots_[i].generation;
      free_components_.push_back(static_cast<uint32_t>(i));
    }
  }
  objects_.clear();
  components_.clear();
  for (auto& list : moment_lists_) list.clear();
  pending_init_.clear();
  pending_removal_.clear();
  delayed_removals_.clear();
}

}  // namespace engine
