#pragma once
// The fade to black that doors, the completion screen and quitting share: a full-screen black
// image whose opacity an animation controller with the boolean "Fade" brings to exactly 1.

#include "engine/base/sequence.h"
#include "engine/object/handle.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// Sets "Fade" on the animator (skipped when there is none).
void start_fade(const engine::Ref<engine::Animator>& animator);
// A wait, tested once per frame, that ends when black's opacity is exactly 1.0; a scene that
// gave no black image has nothing to wait for, so it ends at the next frame.
engine::Wait until_black(const engine::Ref<engine::Image>& black);
