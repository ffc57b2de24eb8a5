/*
 * Connects the advert's on-screen objects to the world's AdService: the close button's call goes
 * to the service, and the service's progress goes to the time bar on each frame. Without a service
 * the calls do nothing and the badge is hidden.
 */
#include "engine/ads/advert_screen.h"

#include "engine/ads/ad_service.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The bar is an interface element of a room beside this one: reach its value by name.
void set_value_field(Object& o, float value) {
  // Stops at the first component with a float "value"; a "value" of another kind is passed over,
  // and without a match nothing is written.
  for (const auto& c : o.components())
    if (const FieldInfo* f = c->class_info().field("value"); f && f->kind == FieldKind::Float) {
      *static_cast<float*>(f->access(*c)) = value;
      return;
    }
}

}  // namespace

void AdvertScreen::describe(ClassBuilder<AdvertScreen>& c) {
  c.field("timeBar", &AdvertScreen::time_bar_);
  c.field("testBadge", &AdvertScreen::test_badge_);
  c.method("Close", &AdvertScreen::Close);
}

void AdvertScreen::Close() {
  if (AdService* ads = ad_service(world())) ads->close();
}

void AdvertScreen::on_init() {
  AdService* ads = ad_service(world());
  if (Object* badge = test_badge_.get()) badge->set_active(ads && ads->test_mode());
}

void AdvertScreen::on_frame() {
  AdService* ads = ad_service(world());
  if (Object* bar = time_bar_.get(); bar && ads) set_value_field(*bar, ads->progress());
}

}  // namespace engine
