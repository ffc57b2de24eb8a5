/*
 * Passes each shown frame and the end of the window loop to optional callbacks on the page's
 * Module object; other builds get empty functions.
 */
#include "engine/app/browser_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

// clang-format off
EM_JS(void, page_frame, (double seconds, const char* scene), {
  if (Module.onGameFrame) Module.onGameFrame(seconds, scene ? UTF8ToString(scene) : null);
});
EM_JS(void, page_stopped, (), {
  if (Module.onGameStopped) Module.onGameStopped();
});
// clang-format on

}  // namespace

void tell_page_frame(double seconds, const std::string& scene) {
  static std::string told;  // the scene the page knows of
  const bool changed = scene != told;
  if (changed) told = scene;
  // Null means the scene is unchanged, so its name crosses to JavaScript only when it differs.
  page_frame(seconds, changed ? scene.c_str() : nullptr);
}

void tell_page_stopped() {
  page_stopped();
}

#else

void tell_page_frame(double, const std::string&) {}
void tell_page_stopped() {}

#endif

}  // namespace engine
