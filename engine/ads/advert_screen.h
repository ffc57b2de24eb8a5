#pragma once
// The script of the house advert's template. Class "AdvertScreen", on the template's root.
//
// Put it first on the root: the root's Panel has a Close of its own, and a button calls the
// first script that has the method.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {

class AdvertScreen : public Component {
 public:
  // The close button: ends the advert, skipped if its time is not up.
  void Close();

  void on_init() override;
  void on_frame() override;
  static void describe(ClassBuilder<AdvertScreen>& c);

 private:
  // An object whose first component with a number field "value" (a Slider from 0 to 1) shows
  // how much of the advert has run; may be none.
  ObjectRef time_bar_;
  ObjectRef test_badge_;  // an object shown only while the service is in test mode; may be none
};

}  // namespace engine
