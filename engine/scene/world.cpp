// The world's objects and components: slots and handles, making objects, templates and
// copies, and the lookups by name, tag and class.

#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_parser.h"

namespace engine {

World::World(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

// The scene is unloaded while the systems are still installed, as they have a hook for that
// moment.
World::~World() {
  unload_scene();
  systems_.clear();
}

// Loaded on first use and then kept. If load throws, nothing is stored, so the next call reads the
// file again.
const SceneList& World::scene_list() {
  if (!scene_list_) scene_list_ = std::make_unique<SceneList>(SceneList::load(data_dir_));
  return *scene_list_;
}

// --- making objects ---

Object* World::new_object(std::string name, Object* parent) {
  uint32_t index;
  // Freed slots are reused before the table grows. The handle takes the slot's current generation
  // along with the index, since the index alone cannot tell one occupant from the next.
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
  o->host_ = this;
  // An object made under a doomed parent is doomed from the start.
  o->doomed_ = parent && parent->doomed_;
  o->handle_ = {index, slot.generation};
  o->name_ = std::move(name);
  o->parent_ = parent;
  if (parent) parent->children_.push_back(o);
  // The size before the push is the new object's place: with 3 objects in the list it gets index
  // 3.
  o->list_index_ = static_cast<uint32_t>(objects_.size());
  objects_.push_back(o);
  o->alive_ = true;
  // Both indexes use the object's current name and tag as keys, so the name must be set by now.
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
    // Grows together with component_slots_, so one index serves both tables.
    component_places_.emplace_back();
  }
  Component* c = component.get();
  ComponentSlot& slot = component_slots_[index];
  slot.component = c;
  c->object_ = &object;
  c->class_info_ = &cls;
  c->handle_ = {index, slot.generation};
  c->serial_ = ++component_serial_;
  c->note_state();
  // A factory that made another class than the one registered may implement anything.
  c->moments_ = typeid(*c) == cls.type ? cls.moments : kMomentsAll;
  ComponentPlaces& places = component_places_[index];
  places.list = static_cast<uint32_t>(components_.size());
  components_.push_back(c);
  // A component enters only the lists of the moments it has, and its place in each is noted. The
  // lists hold slot indexes, not pointers.
  for (int k = 0; k < kMomentLists; ++k)
    if (c->moments_ & kListMoment[k]) {
      places.moment[k] = static_cast<uint32_t>(moment_lists_[k].size());
      moment_lists_[k].push_back(index);
    }
  if (object.built_ && (c->moments_ & kMomentsContact & ~object.moments_))
    ++contact_listeners_version_;  // a new listener on an object that may be touching already
  object.moments_ |= c->moments_;
  by_class_[&cls].push_back(c);
  pending_init_.push_back(c->handle_);
  // Ownership passes to the object here; c stays valid because moving the unique_ptr does not move
  // the component.
  object.components_.push_back(std::move(component));
  if (object.built_) {  // added at run time to a finished object: its moments run at once
    c->on_create();
    if (object.active_) c->on_activate();
  }
  return c;
}

// Runs the first moments of a finished batch in three passes. All objects are marked as built
// before any on_create, so a component attached from within one gets its moments directly from
// attach. Activation waits until every on_create has run.
void World::finish_created(const std::vector<Object*>& made) {
  for (Object* o : made) o->built_ = true;
  // Goes by index because on_create may attach components, and a growing list would invalidate
  // iterators.
  for (Object* o : made)
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->on_create();
  // Only the tops of the batch are started here; an object whose parent is in the batch is left to
  // the parent. A top whose removal began during on_create is skipped.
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

// Returns the stored template or loads it now. An entry that is present but not loaded gives an
// error, which is also what stops a template from placing itself without end.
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
  FileRead read = read_regular_file(file);
  if (read.status == FileRead::Status::kMissing)
    throw DataError(file.string(), "", "no such template (no such file)");
  if (read.status == FileRead::Status::kFailed)
    throw DataError(file.string(), "", "cannot read the template: " + read.error);
  // Each template read inside another deepens the stack; a long chain of them must not end it.
  if (templates_loading_ >= kMaxObjectDepth)
    throw DataError(file.string(), "",
                    "templates place or name one another more than " +
                        std::to_string(kMaxObjectDepth) + " deep");
  // Entered before parsing, so that a template naming this one again finds the entry and does not
  // load it a second time.
  Template* t = templates_.emplace(n, std::make_unique<Template>(n)).first->second.get();
  ++templates_loading_;
  // Lowers the nesting count on every way out, also when parse_template throws.
  struct Unnest {
    int& n;
    ~Unnest() { --n; }
  } unnest{templates_loading_};
  // A failed template stays in the table unloaded: others may already point at it.
  t->root_ = parse_template(
      read.bytes, file.string(), n,
      [this](std::string_view tn, bool placing) -> const Template& {
        // If A refers to B and B refers back to A, B gets A's unfinished entry, whose address
        // stays the same once A is loaded. Placing needs the content, so it goes to get_template
        // and fails.
        auto it = templates_.find(tn);
        if (it != templates_.end() && !it->second->loaded() && !placing)
          return *it->second;  // a reference to one still loading
        return get_template(tn);
      },
      data_dir_);
  return *t;
}

Object* World::copy(const TemplateRef& t, Vec3 position, Quat rotation) {
  return t.tpl ? copy(*t.tpl, position, rotation) : nullptr;
}

Object* World::copy(const Template& t, Vec3 position, Quat rotation) {
  if (!t.loaded()) return nullptr;
  SceneBuilder b(*this);
  Object* o = b.build_copy(t.root());
  // Set before finish, so that on_create and on_activate already see the copy at its place. Both
  // replace what the template's root had.
  o->local_position_ = position;
  o->local_rotation_ = rotation;
  b.finish(o, t.name() + "(Clone)");
  return o;
}

// --- sequences and scheduled calls of components ---

void World::start_sequence(Handle owner, Sequence&& sequence) {
  sequences_.start(owner, std::move(sequence));
}

void World::schedule_call(Handle owner, const MethodInfo* method, float delay, float every) {
  // The delay becomes a point on the world's clock: a delay of 2 asked for at time 10 is due at
  // 12.
  calls_.add(owner, method, clock_.time() + delay, every);
}

void World::cancel_calls(Handle owner) {
  calls_.cancel_owned_by(owner);
}

bool World::has_call(Handle owner, const MethodInfo* method) const {
  return calls_.has(owner, method);
}

// --- indexes ---

void World::index_name(Object& o, bool add) {
  if (add) {
    by_name_[o.name_].push_back(&o);
    return;
  }
  // Looks under the object's current name, so a rename must remove the old entry before it changes
  // name_ and add the new one after.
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

// Objects of one name are tried in the order they were indexed, and inactive ones are passed over.
// A name held only by inactive objects gives null.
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

const std::vector<Component*>& World::components_of(const ClassInfo* cls) const {
  // A shared empty list, so that a class without components can still return a reference.
  // Otherwise the caller gets the live list, which changes as components are attached, and it
  // includes those on inactive objects.
  static const std::vector<Component*> none;
  auto it = by_class_.find(cls);
  return it == by_class_.end() ? none : it->second;
}

// Matches the registered class itself, not classes derived from it. The object must be active, but
// whether the component is enabled is not looked at.
Component* World::find_component(std::string_view class_name) const {
  const ClassInfo* cls = registry().find(class_name);
  if (!cls) return nullptr;
  auto it = by_class_.find(cls);
  if (it == by_class_.end()) return nullptr;
  for (Component* c : it->second)
    if (c->object_->active_) return c;
  return nullptr;
}

}  // namespace engine
