#pragma once
// The world: the active scene's objects and components, the clock, the timed sequences and
// scheduled calls, the input, the systems, and the frame that runs them all in a fixed order:
//
//   1. sample input
//   2. physics steps (0.02 s each, none while the time scale is 0, at most 8 a frame): every
//      script's physics-step moment, then each system's step with its contact events
//   3. initialisation of scripts not yet initialised, each system's before-frame hook (the
//      interface focus), then every frame moment
//   4. scheduled calls that are due;  5. timed sequences whose wait has ended
//   6. every after-frame moment;  7. drawing (a system)
//   8. end of frame: removals, then a requested scene change

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/object/object_host.h"
#include "engine/object/registry.h"
#include "engine/scene/map_reader.h"
#include "engine/scene/scene_list.h"
#include "engine/scene/system.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/time/scheduled_calls.h"
#include "engine/time/sequence_runner.h"

namespace engine {

struct SceneDesc;

struct SceneInfo {
  std::string name;
  int build_index = -1;  // -1: not from the scene list (a fixture)
};

// A scene the world entered, and the frame in whose end it was entered (0: before the first).
struct SceneEntry {
  std::string name;
  uint64_t frame = 0;
};

// A background scene load; progress reaches 0.9 before the switch, 1 after it.
class LoadOperation {
 public:
  float progress() const { return progress_; }
  bool done() const { return done_; }

 private:
  friend class World;
  float progress_ = 0;
  bool done_ = false;
};

class World : public ObjectHost {
 public:
  // data_dir: the assets folder (scenes/, templates/, sounds/, ...).
  explicit World(std::filesystem::path data_dir);
  ~World() override;

  const std::filesystem::path& data_dir() const { return data_dir_; }
  const SceneList& scene_list();

  // --- scenes ---
  // Loads a scene of the scene list now, replacing the current one. Throws DataError; on error
  // the current scene stays as it was.
  void load_scene_now(std::string_view name);
  void load_scene_now(int build_index);
  // Builds a scene from JSON text (fixture scenes in tests); file names the text in errors.
  void load_scene_text(std::string_view json_text, const std::string& scene_name = "fixture");
  // Requests a change at the end of this frame. An unknown name or index is logged, and so is a
  // scene that fails to load; the world then goes to the scene list's "whenMissing" scene, or,
  // when the list names none (or that one is what failed), keeps the current one. Returns
  // whether the request itself was accepted.
  bool request_scene(std::string_view name);
  bool request_scene(int build_index);
  // Loads in the background: progress 0.9 once read, then the switch at the end of a frame.
  // The caller shares the operation, so it stays readable after the switch or after a later
  // request takes the load over (that one is then never done).
  std::shared_ptr<const LoadOperation> request_scene_async(std::string_view name);
  std::shared_ptr<const LoadOperation> request_scene_async(int build_index);
  const SceneInfo& scene() const { return scene_; }
  // The scene last asked for that could not be had ("level_9", or "scene 12" for a build index);
  // empty: none. Kept only while the world is in the "whenMissing" scene it went to instead,
  // which tells the player; entering any other scene forgets it.
  std::string take_missing_scene() { return std::exchange(missing_scene_, {}); }
  // Every scene entered so far, in order (the dump lists them).
  const std::vector<SceneEntry>& scenes_entered() const { return scenes_entered_; }
  // Reads the maps that scene files name; installed by the room that reads maps.
  void set_map_reader(MapReader reader) { map_reader_ = std::move(reader); }

  // --- templates and copies ---
  // The template of that name, loaded on first use. Throws DataError.
  const Template& get_template(std::string_view name);
  // Copy named "<template>(Clone)" at a world position and rotation; nullptr for no template.
  Object* copy(const TemplateRef& t, Vec3 position, Quat rotation);
  Object* copy(const Template& t, Vec3 position, Quat rotation);

  // --- objects ---
  Object* create_object(std::string name, Object* parent = nullptr);
  // Removes the object and its children at the end of the frame, or delay seconds of game time
  // later (the earliest of several requests wins).
  void remove(Object* object, float delay = 0);
  // First active object (in the order they were made) with this name, tag or script class.
  Object* find_object(std::string_view name) const;
  Object* find_tagged(std::string_view tag) const;
  Component* find_component(std::string_view class_name) const;
  template <class T>
  T* find(std::string_view class_name) const {
    return dynamic_cast<T*>(find_component(class_name));
  }
  // By the one class registered for T.
  template <class T>
  T* find() const {
    const ClassInfo* info = registry().find<T>();
    return info ? dynamic_cast<T*>(find_component(info->name)) : nullptr;
  }
  // Every live object in the order they were made (inactive ones too).
  const std::vector<Object*>& objects() const { return objects_; }
  // Every live component in the order they were made.
  const std::vector<Component*>& components() const { return components_; }
  // Every live component of one registered class (active or not), in the order they were made;
  // systems use it instead of scanning every component.
  const std::vector<Component*>& components_of(const ClassInfo* cls) const;
  // Every live component that is a T, whatever class it was registered as, in the order they
  // were made (active or not): the lists of the classes whose components are Ts, not a scan of
  // every component. Replaces out's contents.
  template <class T>
  void collect(std::vector<T*>& out) const {
    out.clear();
    int lists = 0;
    for (const auto& [cls, list] : by_class_) {
      if (list.empty() || !dynamic_cast<T*>(list.front())) continue;
      ++lists;
      for (Component* c : list) out.push_back(static_cast<T*>(c));
    }
    if (lists > 1)
      std::sort(out.begin(), out.end(), [](T* a, T* b) { return a->serial() < b->serial(); });
  }
  // Bumped whenever a component that implements contact moments joins an object that was built
  // already, so that who listens to a touching pair may have changed.
  uint64_t contact_listeners_version() const { return contact_listeners_version_; }

  // object_at(handle) and component_at(handle) come from ObjectHost.

  // --- time, input, services ---
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Input& input() { return input_; }
  SequenceRunner& sequences() { return sequences_; }
  ScheduledCalls& calls() { return calls_; }
  Random& random() { return shared_random(); }

  // --- systems ---
  void add_system(std::unique_ptr<System> system);
  template <class S>
  S* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

  // --- the frame ---
  // Runs one frame of real_delta seconds (clamped).
  void step(float real_delta);
  // Set by the game (quitting); the main loop ends after the frame.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

 private:
  friend class Object;
  friend class Component;
  friend class SceneBuilder;

  Object* new_object(std::string name, Object* parent);
  // Runs created and activated moments for objects built together.
  void finish_created(const std::vector<Object*>& made);
  // --- ObjectHost ---
  Component* attach(Object& object, std::unique_ptr<Component> component,
                    const ClassInfo& cls) override;
  void index_name(Object& o, bool add) override;
  void index_tag(Object& o, bool add) override;
  void object_activity_changed(Object& o, bool now_active) override;
  void start_sequence(Handle owner, Sequence&& sequence) override;
  void schedule_call(Handle owner, const MethodInfo* method, float delay, float every) override;
  void cancel_calls(Handle owner) override;
  bool has_call(Handle owner, const MethodInfo* method) const override;
  void run_initialisation();
  enum MomentList { kPhysicsList, kFrameList, kAfterFrameList };
  // Calls the moment on every initialised, enabled component of the list whose object is active.
  void run_moment(int list, void (Component::*moment)());
  void end_of_frame();
  void destroy_now(Object* o);
  void unload_scene();
  void build_scene(const SceneDesc& desc, const SceneInfo& info);
  void switch_to_pending_scene();
  // Reads, parses and builds a listed scene. Throws DataError; the current scene then stays.
  void enter_listed_scene(int build_index, const std::string& name);
  // After a request that cannot be met: notes it and asks for the "whenMissing" scene instead,
  // unless that is the one that failed. Returns whether it did.
  bool request_instead(const std::string& missing);

  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using NameIndex =
      std::unordered_map<std::string, std::vector<Object*>, StringHash, std::equal_to<>>;

  struct DelayedRemoval {
    Handle object;
    double due;
  };
  struct PendingScene {
    bool by_index = false;
    std::string name;
    int index = -1;
    std::shared_ptr<LoadOperation> operation;
    bool async = false;
    int frames_waited = 0;
  };

  std::filesystem::path data_dir_;
  std::unique_ptr<SceneList> scene_list_;
  std::unordered_map<std::string, std::unique_ptr<Template>, StringHash, std::equal_to<>>
      templates_;
  int templates_loading_ = 0;  // templates being read inside one another just now
  SceneInfo scene_;
  std::string missing_scene_;
  std::vector<SceneEntry> scenes_entered_;
  MapReader map_reader_;

  std::vector<Object*> objects_;
  std::vector<Component*> components_;
  bool components_dirty_ = false;
  // The components of each frame moment, in the order they were made, by their slots (0:
  // removed): a walk reads whether each runs from the slots, in order, and visits only those
  // that do.
  static constexpr int kMomentLists = 3;
  static constexpr uint32_t kListMoment[kMomentLists] = {kMomentPhysicsStep, kMomentFrame,
                                                         kMomentAfterFrame};
  std::vector<uint32_t> moment_lists_[kMomentLists];
  // By component slot: where the component stands in components_ and in each moment list it is
  // in (physics step, frame, after frame), for its removal.
  struct ComponentPlaces {
    uint32_t list = 0;
    uint32_t moment[kMomentLists] = {};
  };
  std::vector<ComponentPlaces> component_places_{1};  // slot 0 unused, as in the slots
  uint64_t component_serial_ = 0;
  uint64_t contact_listeners_version_ = 0;
  bool objects_dirty_ = false;
  std::vector<Handle> pending_init_;
  std::vector<Handle> pending_removal_;
  std::vector<DelayedRemoval> delayed_removals_;
  NameIndex by_name_;
  NameIndex by_tag_;
  std::unordered_map<const ClassInfo*, std::vector<Component*>> by_class_;

  Clock clock_;
  Input input_;
  SequenceRunner sequences_{clock_};
  ScheduledCalls calls_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<PendingScene> pending_scene_;
  bool quit_requested_ = false;
  bool in_frame_ = false;
};

}  // namespace engine
