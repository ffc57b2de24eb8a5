/*
 * Runs one advert at a time, with showing_ as the state the methods share. show copies the advert
 * template into the world, stops game time and opens a record in shown_. The advert then ends in
 * finish, reached from close or from the per-frame check in end_of_frame_updates, or in
 * scene_unloading, which drops the callback uncalled. Both endings restore the saved time scale
 * and write the outcome into the last record.
 */
#include "engine/ads/ad_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/scene/world.h"

namespace engine {

const char* ad_outcome_name(AdOutcome outcome) {
  return outcome == AdOutcome::Completed ? "completed" : "skipped";
}

AdService::AdService(World& world, AdSettings settings)
    : world_(world), settings_(std::move(settings)) {
  check_template();
}

void AdService::check_template() {
  // A broken advert is a data error, found at start-up rather than when a player asks.
  if (settings_.supported) world_.get_template(settings_.advert);
}

void AdService::set_settings(AdSettings settings) {
  settings_ = std::move(settings);
  check_template();
}

void AdService::initialise(std::string_view game_id, bool test_mode) {
  if (!supported() || initialised_) return;
  initialised_ = true;
  game_id_ = game_id;
  test_mode_ = test_mode;
}

bool AdService::ready() const {
  return supported() && initialised_ && settings_.ready && !showing_;
}

bool AdService::show(std::string_view placement, Finished finished) {
  if (!ready()) return false;
  // The copy is made before any state changes, so when it fails game time still runs and no record
  // is left open.
  Object* screen = world_.copy(world_.get_template(settings_.advert), {}, {});
  if (!screen) return false;
  showing_ = true;
  screen_ = screen;
  left_ = settings_.seconds;
  finished_ = std::move(finished);
  // The game waits behind the advert.
  saved_time_scale_ = world_.clock().time_scale();
  world_.clock().set_time_scale(0);
  shown_.push_back({std::string(placement), world_.clock().frame(), ""});
  return true;
}

float AdService::progress() const {
  if (!showing_ || settings_.seconds <= 0) return 0;
  // With 5 seconds set and 2 left this gives 1 - 2/5 = 0.6. The clamp matters when set_settings
  // changes the length mid-advert: 5 left against a new 2 would give -1.5.
  return std::clamp(1 - left_ / settings_.seconds, 0.0f, 1.0f);
}

void AdService::close() {
  if (showing_) finish(left_ > 0 ? AdOutcome::Skipped : AdOutcome::Completed);
}

// Needs an advert showing, since it writes to the last record. The callback is moved out and
// called last, when the state is already idle, so it may itself call show.
void AdService::finish(AdOutcome outcome) {
  showing_ = false;
  left_ = 0;
  if (Object* screen = screen_.get()) world_.remove(screen);
  screen_ = ObjectRef();
  world_.clock().set_time_scale(saved_time_scale_);
  shown_.back().outcome = ad_outcome_name(outcome);
  Finished done = std::move(finished_);
  finished_ = {};
  if (done) done(outcome);
}

void AdService::end_of_frame_updates(World& world) {
  if (!showing_) return;
  Object* screen = screen_.get();
  if (!screen || !screen->active() || screen->removing()) {
    // Something else took the advert down: it was not watched.
    finish(AdOutcome::Skipped);
    return;
  }
  // Unscaled time is needed here, because show has set the time scale to 0.
  left_ -= world.clock().unscaled_delta();
  if (left_ <= 0) finish(AdOutcome::Completed);
}

void AdService::scene_unloading(World& world) {
  if (!showing_) return;
  // The scripts waiting for this advert go with their scene: nobody is told.
  showing_ = false;
  left_ = 0;
  screen_ = ObjectRef();
  finished_ = {};
  world.clock().set_time_scale(saved_time_scale_);
  // Written as plain text, since AdOutcome has no value for this ending.
  shown_.back().outcome = "cut";
}

void AdService::dump(World&, nlohmann::json& out) {
  nlohmann::json shown = nlohmann::json::array();
  for (const Shown& s : shown_)
    shown.push_back({{"placement", s.placement}, {"frame", s.frame}, {"outcome", s.outcome}});
  out["ads"] = {{"supported", supported()},
                {"initialised", initialised_},
                {"testMode", test_mode_},
                {"shown", std::move(shown)}};
}

AdService* ad_service(World& world) {
  return world.system<AdService>();
}

}  // namespace engine
