/*
 * Connects two buttons to the advertising service, which is fetched anew at each use and may be
 * absent. on_init starts the service; a later press shows an advert only if it is ready by then.
 * Only BuyLife waits for an outcome, through a callback that runs after the method may have
 * returned.
 */
#include "game/ui/adverts.h"

#include "engine/ads/ad_service.h"
#include "engine/scene/world.h"
#include "game/hud/life_manager.h"

namespace {

constexpr bool kTestMode = false;

void initialise(engine::AdService& ads) {
  ads.initialise(ads.settings().game_id, kTestMode);
}

}  // namespace

void adsmirulo::on_init() {
  lifesystem = world().find<LifeManager>();
  engine::AdService* ads = engine::ad_service(world());
  if (ads && ads->supported()) initialise(*ads);
}

void adsmirulo::BuyLife() {
  engine::AdService* ads = engine::ad_service(world());
  if (!ads || !ads->ready()) return;
  // The reward waits for the outcome: a rewarded advert closed early earns nothing.
  engine::Ref<LifeManager> lives = lifesystem;
  // The callback captures a copy of the reference, not this, so it does not need the button to
  // exist when the advert ends. The LifeManager is tested again at that moment.
  ads->show("rewardedVideo", [lives](engine::AdOutcome outcome) {
    if (outcome != engine::AdOutcome::Completed) return;
    if (LifeManager* l = lives.get()) l->GiveLife();
  });
}

void adsmirulo::describe(engine::ClassBuilder<adsmirulo>& c) {
  c.state("lifesystem", &adsmirulo::lifesystem).method("BuyLife", &adsmirulo::BuyLife);
}

void adsExit::on_init() {
  if (engine::AdService* ads = engine::ad_service(world())) initialise(*ads);
}

void adsExit::Exit() {
  engine::AdService* ads = engine::ad_service(world());
  // No callback is passed, so nothing here depends on how the advert ends.
  if (ads && ads->ready()) ads->show("video");
}

void adsExit::describe(engine::ClassBuilder<adsExit>& c) {
  c.method("Exit", &adsExit::Exit);
}
