#pragma once
// The world's animation: reads controllers and clips by name and advances every animator and
// clip-animation component once a frame, after the scripts' frame moments. Animation runs on
// game time (it stands still at a time scale of 0) unless its controller asks for real time.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.h"
#include "engine/anim/anim_controller.h"
#include "engine/object/handle.h"
#include "engine/scene/system.h"

namespace engine {

class Animated;

class AnimationSystem : public System {
 public:
  // data_dir: the assets folder; controllers are anim/<name>.json, clips anim/clips/<name>.json.
  explicit AnimationSystem(std::filesystem::path data_dir);
  ~AnimationSystem() override;

  // The controller or clip of that name, read on first use and kept for the world's life.
  // nullptr when missing or malformed: the error (file, key) is logged the first time only.
  const AnimController* controller(std::string_view name);
  const AnimClip* clip(std::string_view name);

  // Signs a component up to be advanced every frame while it is active and enabled.
  void add(Animated& component);

  void after_frame_moments(World& world) override;

 private:
  const AnimClip& clip_or_throw(std::string_view name);

  std::filesystem::path dir_;
  std::map<std::string, std::unique_ptr<AnimController>, std::less<>> controllers_;
  std::map<std::string, std::unique_ptr<AnimClip>, std::less<>> clips_;
  std::map<std::string, std::string, std::less<>> clip_errors_;
  struct Member {
    Handle handle;
    Animated* animated;  // valid while the handle still names it
  };
  std::vector<Member> members_;  // in the order they were created
};

}  // namespace engine
