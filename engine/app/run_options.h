#pragma once
// What the command line asks for.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct RunOptions {
  bool headless = false;
  std::string scene;                // empty: the first scene of the list
  int frames = 600;                 // headless runs
  double fps = 60;                  // headless runs
  std::filesystem::path input;      // timeline file (headless), empty: none
  std::filesystem::path record;     // --record FILE (windowed): save the input as a timeline
  std::filesystem::path dump;       // headless dump file
  std::filesystem::path audio_out;  // headless: the mix as a WAV file
  std::filesystem::path log_file;
  std::filesystem::path data_dir;    // resolved assets folder
  std::filesystem::path user_dir;    // --userdir
  std::filesystem::path store_file;  // --store, else <userdir>/progress.store
  bool reset_store = false;
  std::vector<std::pair<std::string, int32_t>> store_sets;  // --set KEY=VALUE, in order
  uint64_t seed = 0;
  std::filesystem::path screenshot;  // --screenshot FILE
  int screenshot_frame = -1;         // --at FRAME
  bool whole_level = false;          // --whole-level: the screenshot shows the whole level
  bool fullscreen = false;           // --fullscreen / --window
  int width = 1280, height = 720;    // --geometry WxH
  std::string renderer;              // --renderer NAME; empty: the display settings' choice
  bool sound = true;                 // --disable-sound
  bool music = true;                 // --disable-music
  bool touchscreen = false;          // --touchscreen: touch is the device in use from the start
};

}  // namespace engine
