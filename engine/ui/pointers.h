#pragma once
// Mice and fingers on the screen, the same in a window and in a headless run: a pointer that
// goes down on an interface button or adjustable slider belongs to the interface (UiPointer);
// any other one is a finger on the on-screen controls. Positions are screen pixels, y down.

#include <cstdint>
#include <map>

#include "engine/base/math.h"
#include "engine/input/touch_controls.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

class InputRecorder;
class OnScreenControls;
class World;

class Pointers {
 public:
  // The screen the positions refer to, in pixels.
  void set_screen(int width, int height);
  void down(World& world, int64_t id, Vec2 px);
  void move(World& world, int64_t id, Vec2 px);
  void up(World& world, int64_t id, Vec2 px);
  // The mouse moved with no button down: hovering reaches buttons.
  void hover(World& world, Vec2 px);
  // Forgets every pointer (focus lost).
  void reset();
  // Notes the presses the interface takes in recorder, as touches (what a finger on the
  // on-screen controls does is recorded as the inputs they feed). The recorder must outlive
  // this; nullptr: none.
  void record_to(InputRecorder* recorder) { recorder_ = recorder; }
  // Rebuilds the on-screen controls from the fingers that are down (as shown: hidden while a
  // panel that hides them is up, or while touch is not the device in use on Auto) and writes
  // their axes and buttons to the world's input.
  void feed(World& world, OnScreenControls& controls) const;

 private:
  Vec2 normalised(Vec2 px) const { return {px.x / width_, px.y / height_}; }

  UiPointer ui_;
  InputRecorder* recorder_ = nullptr;
  std::map<int64_t, Finger> fingers_;  // ordered by id: a stable order for the controls
  int width_ = 1280, height_ = 720;
};

}  // namespace engine
