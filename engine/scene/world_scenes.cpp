// Loading scenes: now, at the end of the frame, or in the background.

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_parser.h"
#include "engine/scene/world.h"

namespace engine {

// --- scenes ---

void World::build_scene(const SceneDesc& desc, const SceneInfo& info) {
  // Callers parse the description first, because the old scene is gone after this line.
  unload_scene();
  scene_ = info;
  clock_.restart_physics_steps();
  scenes_entered_.push_back({info.name, clock_.frame()});
  // Only the scene gone to instead tells of the missing one; any other scene forgets it.
  if (scene_list_ && info.name != scene_list_->when_missing()) missing_scene_.clear();
  SceneBuilder b(*this);
  for (auto& r : desc.roots) b.build_root(*r);
  b.finish();
  // Systems hear of the scene only once its roots are built and the builder has finished.
  for (auto& s : systems_) s->scene_loaded(*this);
}

static std::string read_scene_file(const std::filesystem::path& file) {
  return read_data_file(file, "the scene file");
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
  enter_listed_scene(build_index, *name);
}

// Reading and parsing come before build_scene unloads anything, which is why a DataError from
// either leaves the current scene running.
void World::enter_listed_scene(int build_index, const std::string& name) {
  std::filesystem::path file = scene_list().file_of(build_index);
  std::string text = read_scene_file(file);
  // Templates named by the scene are fetched through get_template during parsing, so one that
  // fails to load also stops the change before the unload.
  auto desc = parse_scene(
      text, file.string(),
      [this](std::string_view n, bool) -> const Template& { return get_template(n); }, data_dir_,
      &map_reader_);
  build_scene(*desc, {name, build_index});
}

void World::load_scene_text(std::string_view json_text, const std::string& scene_name) {
  auto desc = parse_scene(
      json_text, scene_name,
      [this](std::string_view n, bool) -> const Template& { return get_template(n); }, data_dir_,
      &map_reader_);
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
    const std::string missing(name);
    const std::string& instead = scene_list().when_missing();
    // With "menu" as the whenMissing scene, a request for an unlisted "level_9" goes to "menu",
    // while a request for an unlisted "menu" stays here, as going to itself would fail again.
    const bool going = !instead.empty() && instead != missing;
    log_line("scene \"" + missing + "\" is not in the scene list; " +
             (going ? "going to \"" + instead + "\"" : std::string("staying here")));
    if (going) request_instead(missing);
    // False even when the whenMissing scene was queued: the scene asked for was refused, and
    // request_scene_async returns nullptr because of it.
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
    const std::string missing = "scene " + std::to_string(build_index);
    const std::string& instead = scene_list().when_missing();
    log_line("no scene with build index " + std::to_string(build_index) + "; " +
             (instead.empty() ? std::string("staying here") : "going to \"" + instead + "\""));
    if (!instead.empty()) request_instead(missing);
    return false;
  }
  // Replaces any earlier pending request, so the last one before the switch wins.
  pending_scene_ = std::make_unique<PendingScene>();
  pending_scene_->index = build_index;
  pending_scene_->name = *name;
  return true;
}

std::shared_ptr<const LoadOperation> World::request_scene_async(std::string_view name) {
  if (!request_scene(name)) return nullptr;
  // request_scene returned true, so pending_scene_ exists and only needs marking as a background
  // load.
  pending_scene_->async = true;
  pending_scene_->operation = std::make_shared<LoadOperation>();
  return pending_scene_->operation;
}

std::shared_ptr<const LoadOperation> World::request_scene_async(int build_index) {
  if (!request_scene(build_index)) return nullptr;
  pending_scene_->async = true;
  pending_scene_->operation = std::make_shared<LoadOperation>();
  return pending_scene_->operation;
}

void World::switch_to_pending_scene() {
  PendingScene& p = *pending_scene_;
  // A background request made during frame 10 shows 0.9 at the end of frame 10 and stays pending;
  // the scene is entered at the end of frame 11.
  if (p.async && p.frames_waited == 0) {
    // Reading takes this frame; the switch comes at the end of the next one.
    p.operation->progress_ = 0.9f;
    p.frames_waited = 1;
    return;
  }
  // Moved out first, so a request made while the new scene is being built lands in pending_scene_
  // and is kept for a later frame; the local also keeps the name passed below alive.
  std::unique_ptr<PendingScene> pending = std::move(pending_scene_);
  try {
    enter_listed_scene(pending->index, pending->name);
  } catch (const DataError& e) {
    log_line(std::string("scene not loaded: ") + e.what());
    // A scene that is listed but cannot be built strands the player as surely as one that is
    // not listed: go where the list says, at once.
    if (request_instead(pending->name)) {
      // Taken straight back out, so the whenMissing scene is entered in this same end of frame.
      std::unique_ptr<PendingScene> instead = std::move(pending_scene_);
      try {
        enter_listed_scene(instead->index, instead->name);
      } catch (const DataError& e2) {
        // No further scene is tried after this second failure.
        log_line(std::string("scene not loaded: ") + e2.what());
      }
    }
  }
  // Reached after a failed load too, so a caller polling done() does not wait forever; scene()
  // tells where the world really is.
  if (pending->operation) {
    pending->operation->progress_ = 1.0f;
    pending->operation->done_ = true;
  }
}

bool World::request_instead(const std::string& missing) {
  const std::string& instead = scene_list().when_missing();
  // Refusing when the whenMissing scene is itself the one that failed keeps it from being
  // requested over and over.
  if (instead.empty() || instead == missing) return false;
  auto index = scene_list().index_of(instead);
  if (!index) return false;
  // Set before the switch; build_scene then keeps it only if the scene entered is the whenMissing
  // one.
  missing_scene_ = missing;
  pending_scene_ = std::make_unique<PendingScene>();
  pending_scene_->index = *index;
  pending_scene_->name = instead;
  return true;
}

}  // namespace engine
