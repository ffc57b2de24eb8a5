/*
 * Opens an SDL window and plays the world in it until the player or the game quits.
 * run_window_loop brings up video, the window and the renderer, and WindowResources releases them
 * however the function is left. A WindowLoop then repeats one round: handle the queued events,
 * follow the window's size, feed the input, step the world, draw, present and wait. Event handlers
 * mostly update the keyboard, pad and pointer state, which feed_input passes to the world's Input
 * just before the step.
 */
#include "engine/app/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/browser_page.h"
#include "engine/app/display_settings.h"
#include "engine/app/frame_pacer.h"
#include "engine/app/render_driver.h"
#include "engine/app/run_options.h"
#include "engine/audio/audio_system.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/one_line.h"
#include "engine/input/gamepad_source.h"
#include "engine/input/input_recorder.h"
#include "engine/input/key_bindings.h"
#include "engine/input/keyboard_source.h"
#include "engine/render/painter.h"
#include "engine/render/presentation_system.h"
#include "engine/scene/world.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pointers.h"

namespace engine {

namespace {

// A touch screen (not a touchpad) is among the system's touch devices.
bool has_touchscreen() {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  return false;
}

constexpr int64_t kMousePointer = INT64_MIN;  // finger ids are the device's; this one is ours
constexpr double kFramesPerSecond = 60;       // the rate the window shows

int no_window(const std::string& why) {
  std::fprintf(stderr, "orbit-hop: cannot open a window (%s); use --headless to run without one\n",
               why.c_str());
  return 2;
}

// Everything SDL that the loop owns, released in the right order.
struct WindowResources {
  // Null until made, so the destructor also works after a setup that stopped halfway.
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool controllers = false;
  ~WindowResources() {
    // The reverse of the order they were made in: the renderer draws into the window, and the
    // window needs the video subsystem.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Needs no flag: the struct is created only after SDL_INIT_VIDEO has started.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

class WindowLoop {
 public:
  // The world must have a presentation system, because the pointer is dereferenced unchecked;
  // run_window_loop tests for it first. Members are initialised in the order they are declared, so
  // settings_ must stay above keyboard_, which is built from it.
  WindowLoop(World& world, const RunOptions& options, WindowResources& sdl)
      : world_(world),
        options_(options),
        sdl_(sdl),
        presentation_(*presentation(world)),
        touch_(on_screen_controls(world)),
        settings_(world.input().settings()),
        keyboard_(settings_) {
    if (!options.record.empty()) {
      recorder_.emplace();
      // pointers_ gets the address of the recorder inside the optional, so recorder_ is filled
      // once, not replaced, and is declared above pointers_ to outlive it.
      pointers_.record_to(&*recorder_);
    }
    if (sdl.controllers) {
      if (!options.user_dir.empty()) pads_.add_mappings(options.user_dir / "gamecontrollerdb.txt");
      pads_.add_mappings(world.data_dir() / "settings" / "gamecontrollerdb.txt");
    }
    painter_ = std::make_unique<Painter>(sdl.renderer, presentation_, world.data_dir());
    if (has_touchscreen()) world.input().set_last_device(InputSource::Touch);
  }

  int run() {
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    int frame = 0;
    update_screen_size();  // pointers that come before the first frame need it
    while (!quit_) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) handle(e);
      // Leaves before another step; a recording is still saved below.
      if (quit_) break;
      follow_fullscreen_request();
      update_screen_size();
      feed_input();
      uint64_t now = SDL_GetPerformanceCounter();
      // Seconds since the previous round: 1,600,000 ticks at 100,000,000 ticks a second give
      // 0.016. The first round gets only the time since run began.
      float dt = float(double(now - last) / double(freq));
      // Moves on in paused rounds too, so the first round after a pause is not handed the length
      // of the whole pause.
      last = now;
      bool paused = background_ && settings_.pause_in_background;
      // A paused frame still runs, with no time passing, so the game sees focus come back.
      world_.step(paused ? 0.0f : dt);
      ++frame;
      // Frames count from 1, as they do where a headless run applies a timeline.
      if (recorder_) recorder_->record(frame, world_.input());
      painter_->draw_frame(world_, width_, height_);
      SDL_RenderPresent(sdl_.renderer);
      tell_page_frame(dt, world_.scene().name);
      // Tested after the present, so the frame in which the game asks to quit is still recorded
      // and shown.
      if (world_.quit_requested()) break;
      if (paused) {
        // Returns early when an event arrives, and the null pointer leaves that event in the queue
        // for SDL_PollEvent at the top of the loop.
        SDL_WaitEventTimeout(nullptr, 100);  // nothing moves: spare the battery
        // Without this the due time would still lie before the pause, and the first wait after it
        // would return at once.
        pacer_.restart();
      } else {
        pacer_.wait();
      }
    }
    if (recorder_) {
      // The session is over: a recording that cannot be kept fails the run.
      if (std::string why = recorder_->save(options_.record); !why.empty()) {
        std::fprintf(stderr, "orbit-hop: %s: cannot write the recorded input: %s\n",
                     one_line(options_.record.string()).c_str(), why.c_str());
        return 1;
      }
      log_line("recorded the input of " + std::to_string(frame) + " frames to " +
               options_.record.string());
    }
    tell_page_stopped();
    return 0;
  }

 private:
  // Asks SDL for the sizes each round, so a resize or a fullscreen switch needs no event handler
  // of its own.
  void update_screen_size() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_.renderer, &w, &h);
    SDL_GetWindowSize(sdl_.window, &window_w_, &window_h_);
    // At least 1, so a window with no area never passes a zero size on to the drawing or the
    // pointers.
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
    presentation_.set_screen_size(width_, height_);
    pointers_.set_screen(width_, height_);
    if (touch_) touch_->touch().set_screen(width_, height_);
  }

  // Mouse positions come in window points; drawing is in pixels (they differ on high-DPI).
  Vec2 to_pixels(int x, int y) const {
    // With a window 1280 points wide and an output 2560 pixels wide, x = 100 becomes 100 * 2560 /
    // 1280 = 200. The divisor is kept at 1 or more because the window size is stored as SDL gave
    // it.
    return {x * float(width_) / std::max(window_w_, 1),
            y * float(height_) / std::max(window_h_, 1)};
  }

  // Runs after the round's events and before the step, so the step works with what has just been
  // pressed.
  void feed_input() {
    Input& in = world_.input();
    keyboard_.feed(in);
    pads_.feed(in);
    if (touch_) pointers_.feed(world_, *touch_);
  }

  void set_background(bool on) {
    // One change can arrive as several events, such as minimised and focus lost; only the first
    // acts, so keys and pointers are released once.
    if (background_ == on) return;
    background_ = on;
    // Key-up and finger-up events of a window in the background never come.
    keyboard_.release_all();
    pointers_.reset();
    // When the game plays on in the background its sound does too.
    if (settings_.pause_in_background)
      if (auto* audio = world_.system<AudioSystem>()) audio->set_suspended(on);
  }

  void pointer_down(int64_t id, Vec2 px) {
    pads_.other_device_used();
    pointers_.down(world_, id, px);
  }

  // A finger on a touch screen (on the controls or on a button) makes touch the device in use:
  // the on-screen controls show and prompts name them. A touchpad's fingers do not.
  void finger_down(const SDL_TouchFingerEvent& f) {
    if (SDL_GetTouchDeviceType(f.touchId) == SDL_TOUCH_DEVICE_DIRECT)
      world_.input().set_last_device(InputSource::Touch);
    // SDL gives finger positions as fractions of the window, so 0.5 on a screen 1280 pixels wide
    // is 640.
    pointer_down(f.fingerId, {f.x * width_, f.y * height_});
  }

  void pointer_move(int64_t id, Vec2 px) { pointers_.move(world_, id, px); }

  void pointer_up(int64_t id, Vec2 px) { pointers_.up(world_, id, px); }

  // The keyboard sees the event first, then the pads; an event that one of them takes goes no
  // further.
  void handle(const SDL_Event& e) {
    if (keyboard_.handle(e)) {
      // Key repeats are left out, or holding F11 would flip the window back and forth.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
        toggle_fullscreen();
      return;
    }
    if (pads_.handle(e)) return;
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            set_background(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            set_background(false);
            break;
          default:
            break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        set_background(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        set_background(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as a mouse event, marked SDL_TOUCH_MOUSEID. Those are
        // dropped here because the finger events bring the same press, which would otherwise count
        // twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          pointer_down(kMousePointer, to_pixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          pointer_up(kMousePointer, to_pixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          Vec2 p = to_pixels(e.motion.x, e.motion.y);
          pointer_move(kMousePointer, p);
          pointers_.hover(world_, p);
        }
        break;
      case SDL_FINGERDOWN:
        finger_down(e.tfinger);
        break;
      case SDL_FINGERMOTION:
        pointer_move(e.tfinger.fingerId, {e.tfinger.x * width_, e.tfinger.y * height_});
        break;
      case SDL_FINGERUP:
        pointer_up(e.tfinger.fingerId, {e.tfinger.x * width_, e.tfinger.y * height_});
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The renderer lost its textures: a fresh painter makes them again.
        painter_ = std::make_unique<Painter>(sdl_.renderer, presentation_, world_.data_dir());
        break;
      default:
        break;
    }
  }

  void toggle_fullscreen() {
    bool full = (SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_FULLSCREEN) != 0;
    set_fullscreen(!full);
  }

  // What the game asked for (a settings page), and what the window shows, for it to read.
  void follow_fullscreen_request() {
    bool on = false;
    if (presentation_.take_full_screen_request(on)) set_fullscreen(on);
    // Read from the window after the request is applied, so the game also learns of an F11 switch
    // or of a request that did not take effect.
    presentation_.set_full_screen_shown((SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_FULLSCREEN) !=
                                        0);
  }

  void set_fullscreen(bool on) {
    // The desktop kind of fullscreen covers the screen at its present resolution and does not
    // change the display mode.
    SDL_SetWindowFullscreen(sdl_.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  World& world_;
  const RunOptions& options_;
  WindowResources& sdl_;
  Presentation& presentation_;
  OnScreenControls* touch_;        // nullptr: a world without them
  const InputSettings& settings_;  // read when the systems were installed
  KeyboardSource keyboard_;
  GamepadSource pads_;
  std::optional<InputRecorder> recorder_;
  Pointers pointers_;  // notes touches in recorder_
  std::unique_ptr<Painter> painter_;
  FramePacer pacer_{kFramesPerSecond};
  bool quit_ = false;
  bool background_ = false;
  int width_ = 1, height_ = 1, window_w_ = 1, window_h_ = 1;
};

}  // namespace

// install_systems asks this as well, before SDL video is started, so it looks only at the
// environment.
bool display_present() {
#if defined(__linux__)
  // A variable that is set but empty counts as unset, here and for the two below.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;  // a driver was chosen by hand: let it try
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
#else
  return true;
#endif
}

// Returns 0 after a normal end, 1 for bad data or a recording that cannot be saved, and 2 when no
// window or renderer can be had.
int run_window_loop(World& world, const RunOptions& options) {
  if (!presentation(world)) return no_window("the world has no presentation system");
  if (!display_present()) {
    std::fprintf(stderr,
                 "orbit-hop: no display (DISPLAY and WAYLAND_DISPLAY are unset); use --headless "
                 "to run without a window\n");
    return 2;
  }
  // Set before textures are made, since SDL reads this hint when it creates a texture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // pixel art stays sharp
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return no_window(SDL_GetError());
  WindowResources sdl;
  // Gamepads are optional: a failure is logged, and the flag keeps the destructor from closing a
  // subsystem that never started.
  sdl.controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!sdl.controllers) log_line(std::string("no gamepads: ") + SDL_GetError());

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Sizes below 160 by 90 are raised to it: 100x50 opens as 160x90.
  sdl.window = SDL_CreateWindow("Orbit-Hop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(options.width, 160), std::max(options.height, 90), flags);
  if (!sdl.window) return no_window(SDL_GetError());
  try {
    // A renderer named on the command line means the settings file is not read at all, so a broken
    // one cannot stop such a run.
    const bool asked = !options.renderer.empty();
    const DisplaySettings settings =
        asked ? DisplaySettings{}
              : load_display_settings(world.data_dir() / "settings" / "display.json");
    const std::string& choice = asked ? options.renderer : settings.renderer;
    std::string why;
    sdl.renderer = make_renderer(sdl.window, choice, why);
    // The message points at where the choice came from: the flag, the settings file (thrown,
    // caught below, result 1), or neither when "auto" found no driver that starts.
    if (!sdl.renderer) {
      if (asked) {
        std::fprintf(stderr, "orbit-hop: --renderer: %s\n", why.c_str());
        return 2;
      }
      if (choice != "auto") throw DataError(settings.file, "renderer", why);
      return no_window(why);
    }
    log_line("drawing with the " + renderer_name(sdl.renderer) + " renderer");
    SDL_StopTextInput();  // no on-screen keyboard on phones

    // Declared after sdl, so the loop and its painter are destroyed before the renderer they use.
    WindowLoop loop(world, options, sdl);
    return loop.run();
  } catch (const DataError& e) {
    std::fprintf(stderr, "orbit-hop: %s\n", e.what());
    return 1;
  }
}

}  // namespace engine
