/*
 * Starts the shared fade and gives sequences a wait for its end.
 */
#include "game/level/fade.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"

void start_fade(const engine::Ref<engine::Animator>& animator) {
  if (engine::Animator* a = animator.get()) a->set_bool("Fade", true);
}

engine::Wait until_black(const engine::Ref<engine::Image>& black) {
  if (!black) return engine::next_frame();
  // The handle is copied and looked up at each test, so an image that disappears ends the wait.
  return engine::wait_until([black] {
    const engine::Image* image = black.get();
    return !image || image->opacity() == 1.0f;
  });
}
