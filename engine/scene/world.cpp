#include "engine/scene/world.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_parser.h"

namespace engine {

World::World(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {
  // Slot 0 stays empty so that a zero handle means none.
  object_slots_.emplace_back();
  component_slots_.emplace_back();
}

World::~World() {
  unload_scene();
  systems_.clear();
}

const SceneList& World::scene_list() {
  if (!scene_list_) scene_list_ = std::make_unique<SceneList>(SceneList::load(data_dir_));
  return *scene_list_;
}

// --- handles ---

Object* World::object_at(Handle h) const {
  if (!h || h.index >= object_slots_.size()) return nullptr;
  const ObjectSlot& s = object_slots_[h.index];
  return s.generation == h.generation ? s.object.get() : nullptr;
}

Component* World::component_at(Handle h) const {
  if (!h || h.index >= component_slots_.size()) return nullptr;
  const ComponentSlot& s = component_slots_[h.index];
  return s.generation == h.generation ? s.component : nullptr;
}

// --- making objects ---

Object* World::new_object(std::string name, Object* parent) {
  uint32_t index;
  if (!free_objects_.empty()) {
    index = free_objects_.back();
    free_objects_.pop_back();
  } else {
    index = static_cast<uint32_t>(object_slots_.size());
    object_slots_.emplace_back();
  }
  ObjectSlot& slot = object_slots_[index];
  slot.object.reset(new Object());
  Object* o = slot.object.get();
  o->world_ = this;
  o->handle_ = {index, slot.generation};
  o->name_ = std::move(name);
  o->parent_ = parent;
  if (parent) parent->children_.push_back(o);
  o->list_index_ = static_cast<uint32_t>(objects_.size());
  objects_.push_back(o);
  o->alive_ = true;
  index_name(*o, true);
  index_tag(*o, true);
  return o;
}

Component* World::attach(Object& object, std::unique_ptr<Component> component,
                         const ClassInfo& cls) {
  uint32_t index;
  if (!free_components_.empty()) {
    index = free_components_.back();
    free_components_.pop_back();
  } else {
    index = static_cast<uint32_t>(component_slots_.size());
    component_slots_.emplace_back();
  }
  Component* c = component.get();
  ComponentSlot& slot = component_slots_[index];
  slot.component = c;
  c->object_ = &object;
  c->class_info_ = &cls;
  c->handle_ = {index, slot.generation};
  c->list_index_ = static_cast<uint32_t>(components_.size());
  components_.push_back(c);
  by_class_[&cls].push_back(c);
  pending_init_.push_back(c->handle_);
  object.components_.push_back(std::move(component));
  if (object.built_) {  // added at run time to a finished object: its moments run at once
    c->on_create();
    if (object.active_) c->on_activate();
  }
  return c;
}

void World::finish_created(const std::vector<Object*>& made) {
  for (Object* o : made) o->built_ = true;
  for (Object* o : made)
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->on_create();
  for (Object* o : made) {
    bool root_of_batch =
        !o->parent_ || std::find(made.begin(), made.end(), o->parent_) == made.end();
    if (root_of_batch && !o->removing_)
      o->propagate_active(o->parent_ ? o->parent_->active_ : true);
  }
}

Object* World::create_object(std::string name, Object* parent) {
  Object* o = new_object(std::move(name), parent);
  finish_created({o});
  return o;
}

const Template& World::get_template(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) {
    if (!it->second->loaded())
      throw DataError("templates/" + std::string(name) + ".json", "",
                      "template not available (it failed to load, or is placed inside itself)");
    return *it->second;
  }
  std::string n(name);
  if (n.empty() || n.find_first_of("/\\") != std::string::npos || n[0] == '.')
    throw DataError("templates", "", "bad template name \"" + n + "\"");
  std::filesystem::path file = data_dir_ / "templates" / (n + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "", "no such template (cannot read the file)");
  std::stringstream ss;
  ss << in.rdbuf();
  Template* t = templates_.emplace(n, std::make_unique<Template>(n)).first->second.get();
  // A failed template stays in the table unloaded: others may already point at it.
  t->root_ = parse_template(ss.str(), file.string(), n,
                            [this](std::string_view tn, bool placing) -> const Template& {
                              auto it = templates_.find(tn);
                              if (it != templates_.end() && !it->second->loaded() && !placing)
                                return *it->second;  // a reference to one still loading
                              return get_template(tn);
                            });
  return *t;
}

Object* World::copy(const TemplateRef& t, Vec3 position, Quat rotation) {
  return t.tpl ? copy(*t.tpl, position, rotation) : nullptr;
}

Object* World::copy(const Template& t, Vec3 position, Quat rotation) {
  if (!t.loaded()) return nullptr;
  SceneBuilder b(*this);
  Object* o = b.build_copy(t.root());
  o->local_position_ = position;
  o->local_rotation_ = rotation;
  b.finish(o, t.name() + "(Clone)");
  return o;
}

// --- removal ---

void World::remove(Object* object, float delay) {
  if (!object || object->removing_ || object->world_ != this) return;
  if (delay > 0) {
    double due = clock_.time() + delay;
    for (DelayedRemoval& d : delayed_removals_)
      if (d.object == object->handle_) {
        d.due = std::min(d.due, due);
        return;
      }
    delayed_removals_.push_back({object->handle_, due});
    return;
  }
  object->removing_ = true;
  pending_removal_.push_back(object->handle_);
}

void World::destroy_now(Object* root) {
  std::vector<Object*> subtree{root};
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
      ++cs.generation;
      free_components_.push_back(c->handle_.index);
      components_[c->list_index_] = nullptr;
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
  sequences_.clear();
  calls_.clear();
  by_name_.clear();
  by_tag_.clear();
  by_class_.clear();
  for (Object* o : objects_)
    if (o) {
      o->alive_ = false;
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
    if (component_slots_[i].component) {
      component_slots_[i].component = nullptr;
      ++component_slots_[i].generation;
      free_components_.push_back(static_cast<uint32_t>(i));
    }
  }
  objects_.clear();
  components_.clear();
  pending_init_.clear();
  pending_removal_.clear();
  delayed_removals_.clear();
}

// --- indexes ---

void World::index_name(Object& o, bool add) {
  if (add) {
    by_name_[o.name_].push_back(&o);
    return;
  }
  auto it = by_name_.find(o.name_);
  if (it == by_name_.end()) return;
  std::erase(it->second, &o);
  if (it->second.empty()) by_name_.erase(it);
}

void World::index_tag(Object& o, bool add) {
  if (add) {
    by_tag_[o.tag_].push_back(&o);
    return;
  }
  auto it = by_tag_.find(o.tag_);
  if (it == by_tag_.end()) return;
  std::erase(it->second, &o);
  if (it->second.empty()) by_tag_.erase(it);
}

Object* World::find_object(std::string_view name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->active_) return o;
  return nullptr;
}

Object* World::find_tagged(std::string_view tag) const {
  auto it = by_tag_.find(tag);
  if (it == by_tag_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->active_) return o;
  return nullptr;
}

Component* World::find_component(std::string_view class_name) const {
  const ClassInfo* cls = registry().find(class_name);
  if (!cls) return nullptr;
  auto it = by_class_.find(cls);
  if (it == by_class_.end()) return nullptr;
  for (Component* c : it->second)
    if (c->object_->active_) return c;
  return nullptr;
}

// --- activity ---

void World::object_activity_changed(Object& o, bool now_active) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (now_active) {
      c->on_activate();
    } else {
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
    c->on_init();
  }
  pending_init_.resize(kept);
}

// --- systems ---

void World::add_system(std::unique_ptr<System> system) {
  systems_.push_back(std::move(system));
}

// --- the frame ---

void World::step(float real_delta) {
  in_frame_ = true;
  int steps = clock_.begin_frame(real_delta);
  input_.sample();
  run_initialisation();

  for (int s = 0; s < steps; ++s) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->initialised_ && c->enabled_ && c->object_->active_) c->on_physics_step();
    }
    for (auto& sys : systems_) sys->physics_step(*this, Clock::kPhysicsStep);
  }

  run_initialisation();
  {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->initialised_ && c->enabled_ && c->object_->active_) c->on_frame();
    }
  }
  calls_.run_due(*this, clock_.time());
  sequences_.run_due();
  for (auto& sys : systems_) sys->after_frame_moments(*this);
  {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->initialised_ && c->enabled_ && c->object_->active_) c->on_after_frame();
    }
  }
  for (auto& sys : systems_) sys->end_of_frame_updates(*this);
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
        c->list_index_ = static_cast<uint32_t>(out);
        components_[out++] = c;
      }
    components_.resize(out);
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

// --- scenes ---

void World::build_scene(const SceneDesc& desc, const SceneInfo& info) {
  unload_scene();
  scene_ = info;
  SceneBuilder b(*this);
  for (auto& r : desc.roots) b.build_root(*r);
  b.finish();
  for (auto& s : systems_) s->scene_loaded(*this);
}

static std::string read_scene_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "", "cannot read the scene file");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void World::load_scene_now(std::string_view name) {
  auto index = scene_list().index_of(name);
  if (!index)
    throw DataError((data_dir_ / "scenes" / "scene_list.json").string(), "",
                    "no scene named \"" + std::string(name) + "\" in the scene list");
  load_scene_now(*index);
}

void World::load_scene_now(int build_index) {
  auto name = scene_list().name_at(build_index);
  if (!name)
    throw DataError((data_dir_ / "scenes" / "scene_list.json").string(), "",
                    "no scene with build index " + std::to_string(build_index));
  std::filesystem::path file = scene_list().file_of(build_index);
  std::string text = read_scene_file(file);
  auto desc = parse_scene(text, file.string(), [this](std::string_view n, bool) -> const Template& {
    return get_template(n);
  });
  build_scene(*desc, {*name, build_index});
}

void World::load_scene_text(std::string_view json_text, const std::string& scene_name) {
  auto desc =
      parse_scene(json_text, scene_name,
                  [this](std::string_view n, bool) -> const Template& { return get_template(n); });
  build_scene(*desc, {scene_name, -1});
}

bool World::request_scene(std::string_view name) {
  std::optional<int> index;
  try {
    index = scene_list().index_of(name);
  } catch (const DataError& e) {
    log_line(e.what());
    return false;
  }
  if (!index) {
    log_line("scene \"" + std::string(name) + "\" is not in the scene list; staying here");
    return false;
  }
  return request_scene(*index);
}

bool World::request_scene(int build_index) {
  std::optional<std::string> name;
  try {
    name = scene_list().name_at(build_index);
  } catch (const DataError& e) {
    log_line(e.what());
    return false;
  }
  if (!name) {
    log_line("no scene with build index " + std::to_string(build_index) + "; staying here");
    return false;
  }
  pending_scene_ = std::make_unique<PendingScene>();
  pending_scene_->index = build_index;
  pending_scene_->name = *name;
  return true;
}

const LoadOperation* World::request_scene_async(std::string_view name) {
  if (!request_scene(name)) return nullptr;
  pending_scene_->async = true;
  pending_scene_->operation = std::make_unique<LoadOperation>();
  return pending_scene_->operation.get();
}

const LoadOperation* World::request_scene_async(int build_index) {
  if (!request_scene(build_index)) return nullptr;
  pending_scene_->async = true;
  pending_scene_->operation = std::make_unique<LoadOperation>();
  return pending_scene_->operation.get();
}

void World::switch_to_pending_scene() {
  PendingScene& p = *pending_scene_;
  if (p.async && p.frames_waited == 0) {
    // Reading takes this frame; the switch comes at the end of the next one.
    p.operation->progress_ = 0.9f;
    p.frames_waited = 1;
    return;
  }
  std::unique_ptr<PendingScene> pending = std::move(pending_scene_);
  std::filesystem::path file = scene_list().file_of(pending->index);
  try {
    std::string text = read_scene_file(file);
    auto desc = parse_scene(
        text, file.string(),
        [this](std::string_view n, bool) -> const Template& { return get_template(n); });
    build_scene(*desc, {pending->name, pending->index});
  } catch (const DataError& e) {
    log_line(std::string("scene not loaded: ") + e.what());
  }
  if (pending->operation) {
    pending->operation->progress_ = 1.0f;
    pending->operation->done_ = true;
    finished_operation_ = std::move(pending->operation);
  }
}

}  // namespace engine
