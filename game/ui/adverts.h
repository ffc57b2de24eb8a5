#pragma once
// The two advert buttons, through the engine's advertising service (engine/ads/), initialised
// with the game identifier of assets/settings/ads.json and test mode off.
//
// adsmirulo: a rewarded advert ("rewardedVideo") that gives one life once it has been watched
// to the end; a skipped one, or one asked for while the service is not ready, gives nothing.
// It initialises the service only where it is supported; lifesystem is found by type.
// adsExit: a plain advert ("video"), nothing else. It initialises the service without asking
// whether it is supported (an unsupported service ignores that).

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class LifeManager;

class adsmirulo : public engine::Script {
 public:
  void BuyLife();

  void on_init() override;
  static void describe(engine::ClassBuilder<adsmirulo>& c);

  engine::Ref<LifeManager> lifesystem;
};

class adsExit : public engine::Script {
 public:
  void Exit();

  void on_init() override;
  static void describe(engine::ClassBuilder<adsExit>& c);
};
