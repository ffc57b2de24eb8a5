/*
 * Turns SDL device events and polled pad states into the levels of the Gamepad input source.
 * Events open and close pads and record that a pad is in use; they carry no button or axis values
 * onward. Those are polled from each open pad in feed(), merged into one state and written under
 * the game's input names. Pads are keyed by SDL's instance id, because device indices shift as
 * devices come and go.
 */
#include "engine/input/gamepad_source.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/data_file.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

namespace engine {

namespace {

// Shared by the polled sticks and the activity test in handle(), so a stick that drifts inside the
// zone neither moves anything nor marks the pad as in use.
constexpr float kDeadZone = 0.25f;

// A raw stick reading (-32768..32767) as -1..1 with a dead zone around the centre.
float stick(int16_t raw) {
  // -32768 / 32767 falls just below -1, hence the lower bound.
  float v = std::max(raw / 32767.0f, -1.0f);
  if (std::fabs(v) < kDeadZone) return 0;
  // Rescales what lies beyond the zone so the output starts at 0 instead of jumping to 0.25: a
  // reading of 0.5 gives (0.5 - 0.25) / 0.75 = 0.33, and full deflection still gives 1. Input's
  // half-way threshold is thus reached at a raw 0.625.
  return std::copysign((std::fabs(v) - kDeadZone) / (1 - kDeadZone), v);
}

// A tie keeps a, so of two pads pushed equally far in opposite directions the one opened first
// wins.
float stronger(float a, float b) {
  return std::fabs(b) > std::fabs(a) ? b : a;
}

// Neutral by default, so a control the device lacks, or having no pad at all, reads as released.
struct PadState {
  float horizontal = 0, vertical = 0;
  bool jump = false, action = false, fire1 = false, fire3 = false, start = false, cancel = false;
};

PadState read_controller(SDL_GameController* c) {
  PadState s;
  auto button = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
  s.horizontal = stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
  s.vertical = -stick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));  // y is down
  // Comes after the sticks so that the d-pad overrides them with a full push. If opposite
  // directions are both reported, the later line wins: right over left, up over down.
  if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) s.horizontal = -1;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) s.horizontal = 1;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) s.vertical = -1;
  if (button(SDL_CONTROLLER_BUTTON_DPAD_UP)) s.vertical = 1;
  s.jump = button(SDL_CONTROLLER_BUTTON_A);
  s.action = button(SDL_CONTROLLER_BUTTON_B);
  s.fire3 = button(SDL_CONTROLLER_BUTTON_X);
  s.fire1 = button(SDL_CONTROLLER_BUTTON_Y);
  s.start = button(SDL_CONTROLLER_BUTTON_START);
  s.cancel = button(SDL_CONTROLLER_BUTTON_BACK);
  return s;
}

// Joysticks without a mapping: axes 0 and 1, the first hat, and buttons numbered the way most
// pads of that kind are (0 to 3 the face buttons, 6 and 7 back and start).
PadState read_joystick(SDL_Joystick* j) {
  PadState s;
  // The count check makes a button number beyond the device's last one read as up.
  auto button = [j](int b) { return b < SDL_JoystickNumButtons(j) && SDL_JoystickGetButton(j, b); };
  if (SDL_JoystickNumAxes(j) >= 2) {
    s.horizontal = stick(SDL_JoystickGetAxis(j, 0));
    s.vertical = -stick(SDL_JoystickGetAxis(j, 1));
  }
  if (SDL_JoystickNumHats(j) >= 1) {
    Uint8 hat = SDL_JoystickGetHat(j, 0);
    // A diagonal sets two bits of the hat, so each direction is tested on its own. Like the d-pad,
    // the hat overrides the stick.
    if (hat & SDL_HAT_LEFT) s.horizontal = -1;
    if (hat & SDL_HAT_RIGHT) s.horizontal = 1;
    if (hat & SDL_HAT_DOWN) s.vertical = -1;
    if (hat & SDL_HAT_UP) s.vertical = 1;
  }
  s.jump = button(0);
  s.action = button(1);
  s.fire3 = button(2);
  s.fire1 = button(3);
  s.cancel = button(6);
  s.start = button(7);
  return s;
}

}  // namespace

GamepadSource::~GamepadSource() {
  // A mapped pad's joystick pointer is borrowed from its controller, and closing the controller
  // releases it too. Only a plain joystick is closed directly.
  for (Pad& p : pads_) {
    if (p.controller)
      SDL_GameControllerClose(p.controller);
    else if (p.joystick)
      SDL_JoystickClose(p.joystick);
  }
}

void GamepadSource::add_mappings(const std::filesystem::path& file) {
  // Read here, not by SDL: a named pipe in its place must not hold the window.
  FileRead read = read_regular_file(file);
  if (read.status == FileRead::Status::kMissing) return;
  if (read.status == FileRead::Status::kFailed) {
    log_line(file.string() + ": cannot read the gamepad mappings: " + read.error);
    return;
  }
  // The final 1 has SDL free the stream object. The stream reads straight from read.bytes, which
  // must stay alive until this call returns.
  int n = SDL_GameControllerAddMappingsFromRW(
      SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
  if (n < 0)
    log_line(file.string() + ": cannot read the gamepad mappings: " + SDL_GetError());
  else
    log_line(file.string() + ": " + std::to_string(n) + " gamepad mappings");
}

// index is SDL's current device index, good only for opening; the instance id read below is what
// later events and pads_ use. A device that fails to open is not added.
void GamepadSource::open(int index) {
  Pad p;
  if (SDL_IsGameController(index)) {
    p.controller = SDL_GameControllerOpen(index);
    if (!p.controller) return;
    p.joystick = SDL_GameControllerGetJoystick(p.controller);
  } else {
    p.joystick = SDL_JoystickOpen(index);
    if (!p.joystick) return;
  }
  p.instance = SDL_JoystickInstanceID(p.joystick);
  for (const Pad& q : pads_)
    if (q.instance == p.instance) {  // already open (both "added" events arrive)
      // SDL counts opens of the same device, so this close only undoes the open above and the
      // handles already in pads_ stay valid.
      if (p.controller)
        SDL_GameControllerClose(p.controller);
      else
        SDL_JoystickClose(p.joystick);
      return;
    }
  pads_.push_back(p);
}

void GamepadSource::close(int32_t instance) {
  auto it = std::find_if(pads_.begin(), pads_.end(),
                         [instance](const Pad& p) { return p.instance == instance; });
  if (it == pads_.end()) return;
  // Pad has no destructor of its own, so the device must be closed before its entry is erased.
  if (it->controller)
    SDL_GameControllerClose(it->controller);
  else
    SDL_JoystickClose(it->joystick);
  pads_.erase(it);
}

bool GamepadSource::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
      // For an added device, which is a device index; for a removed one it is the instance id.
      // That is why open() and close() take different numbers.
      open(e.jdevice.which);
      return true;
    case SDL_JOYDEVICEREMOVED:
      close(e.jdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYHATMOTION:
      in_use_ = true;
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (stick(e.caxis.value) != 0) in_use_ = true;
      return true;
    case SDL_JOYAXISMOTION:
      if (stick(e.jaxis.value) != 0) in_use_ = true;
      return true;
    // Claimed as pad events but otherwise ignored: the joystick events above do the opening and
    // closing, and letting go of a button does not count as use.
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_JOYBUTTONUP:
      return true;
    default:
      return false;
  }
}

// Writes every control on each call, including zeros. After a pad is unplugged the next call
// therefore releases whatever it held, even when no pad is left.
void GamepadSource::feed(Input& input) const {
  PadState all;
  for (const Pad& p : pads_) {
    PadState s = p.controller ? read_controller(p.controller) : read_joystick(p.joystick);
    all.horizontal = stronger(all.horizontal, s.horizontal);
    all.vertical = stronger(all.vertical, s.vertical);
    // Pads are merged before Input sees them, so pressing a button on one pad while another
    // already holds it gives no new press.
    all.jump |= s.jump;
    all.action |= s.action;
    all.fire3 |= s.fire3;
    all.fire1 |= s.fire1;
    all.start |= s.start;
    all.cancel |= s.cancel;
  }
  input.set_axis(InputSource::Gamepad, "Horizontal", all.horizontal);
  input.set_axis(InputSource::Gamepad, "Vertical", all.vertical);
  input.set_axis(InputSource::Gamepad, "VerticalP", all.vertical);
  input.set_button(InputSource::Gamepad, "Jump", all.jump);
  input.set_button(InputSource::Gamepad, "Fire2", all.action);
  input.set_button(InputSource::Gamepad, "Fire3", all.fire3);
  input.set_button(InputSource::Gamepad, "Fire1", all.fire1);
  input.set_button(InputSource::Gamepad, "Start", all.start);
  input.set_button(InputSource::Gamepad, "Cancel", all.cancel);
}

}  // namespace engine
