#pragma once
// The advertising service: our own, offline. It knows whether it is supported, is initialised
// once with the game's identifier and a test-mode flag, says whether an advert is ready, and
// shows one for a named placement when asked; it never shows one by itself. An advert is the
// house advert: a copy of the settings' template (the game's own art, a close button, a
// Panel in front of everything) that runs for the settings' seconds of real time while game
// time stands still, then closes and reports the placement finished.
//
// One per world (ad_service(world)); settings from assets/settings/ads.json (ad_settings.h).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ad_settings.h"
#include "engine/object/handle.h"
#include "engine/scene/system.h"

namespace engine {

class World;

enum class AdOutcome {
  Completed,  // watched to the end
  Skipped,    // closed before the end
};

const char* ad_outcome_name(AdOutcome outcome);

class AdService : public System {
 public:
  using Finished = std::function<void(AdOutcome)>;
  // One advert that was shown, for tests and dumps.
  struct Shown {
    std::string placement;
    uint64_t frame = 0;
    std::string outcome;  // "" while it runs, "completed", "skipped", or "cut" by a scene change
  };

  // The settings' advert template is read now when the service is supported (DataError).
  AdService(World& world, AdSettings settings);

  const AdSettings& settings() const { return settings_; }
  // Replaces the settings (tests; a player's "no adverts"). An advert showing runs on.
  void set_settings(AdSettings settings);

  // Whether the service works on this device.
  bool supported() const { return settings_.supported; }
  // The first call on a supported service takes; later calls and calls on an unsupported one
  // change nothing.
  void initialise(std::string_view game_id, bool test_mode);
  bool initialised() const { return initialised_; }
  const std::string& game_id() const { return game_id_; }
  bool test_mode() const { return test_mode_; }
  // Whether an advert can be shown now: supported, initialised, ready by the settings, and
  // none showing.
  bool ready() const;
  // Shows the house advert for a placement. False, and nothing shown, when not ready. finished
  // is called once when it closes; not at all when a scene change cuts it off.
  bool show(std::string_view placement, Finished finished = {});
  bool showing() const { return showing_; }
  // Closes the advert showing: skipped before its time is up.
  void close();
  // Seconds of real time the advert showing still runs, 0 when none.
  float seconds_left() const { return showing_ ? left_ : 0.0f; }
  // Share of the advert showing that has run, 0 to 1.
  float progress() const;
  const std::vector<Shown>& shown() const { return shown_; }

  void end_of_frame_updates(World& world) override;
  void scene_unloading(World& world) override;
  // Adds "ads": {"supported", "initialised", "testMode", "shown": [...]}.
  void dump(World& world, nlohmann::json& out) override;

 private:
  void finish(AdOutcome outcome);
  void check_template();

  World& world_;
  AdSettings settings_;
  bool initialised_ = false;
  bool test_mode_ = false;
  std::string game_id_;
  bool showing_ = false;
  float left_ = 0;
  float saved_time_scale_ = 1;
  ObjectRef screen_;
  Finished finished_;
  std::vector<Shown> shown_;
};

// The world's advertising service, or nullptr when it has none.
AdService* ad_service(World& world);

}  // namespace engine
