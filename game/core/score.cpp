/*
 * Keeps one running score in the shared counters and mirrors its changes in the progress store.
 * Initialisation copies the stored value into the counter, the scoring calls update both, and the
 * frame step clamps the counter and prints it on the label.
 */
#include "game/core/score.h"

#include <string>

#include "engine/object/object.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"

namespace {

void add_and_store(int32_t points) {
  SharedCounters& c = shared_counters();
  c.score = counter_plus(c.score, points);
  engine::progress_store().set(store_keys::kCurrentPlayerScore, c.score);
}

}  // namespace

void Score::AddPoint(int32_t pointToAdd) {
  add_and_store(pointToAdd);
}

void Score::MinusPoint() {
  add_and_store(-20);
}

void Score::MinusLifePoint() {
  add_and_store(-100);
}

void Score::Reset() {
  shared_counters().score = 0;
  engine::progress_store().set(store_keys::kCurrentPlayerScore, 0);
}

void Score::on_init() {
  text = object().get<engine::Label>();
  shared_counters().score = engine::progress_store().get(store_keys::kCurrentPlayerScore);
}

void Score::on_frame() {
  // A reference, so the clamp changes the shared counter itself. From 10, MinusPoint leaves -10 in
  // both places; after this step the counter is 0, and AddPoint(5) then stores 5.
  int32_t& score = shared_counters().score;
  if (score < 0) score = 0;  // shown only: the store keeps the negative value
  if (text) text->set_text(std::to_string(score));
}

void Score::describe(engine::ClassBuilder<Score>& c) {
  c.class_wide(
      "score", +[]() -> int32_t& { return shared_counters().score; });
  c.state("text", &Score::text);
  c.method("MinusPoint", &Score::MinusPoint);
  c.method("MinusLifePoint", &Score::MinusLifePoint);
  c.method("Reset", &Score::reset_by_name);
}
