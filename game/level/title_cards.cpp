#include "game/level/title_cards.h"

#include <string>

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/level/typing.h"

void TitleCard::on_init() {
  myString = std::string(row_.text);  // the class's own text, whatever the data said
  label_ = object().get<engine::Label>();
  call("AutoType");
  call("Auto");
}

engine::Sequence TitleCard::AutoType() {
  return type_into(label_, myString, kCardTypingStep);
}

engine::Sequence TitleCard::Auto() {
  co_await engine::wait_game(respawnDelay);
  world().request_scene(row_.scene);
}

void TitleCard::describe(engine::ClassBuilder<TitleCard>& c) {
  c.field("respawnDelay", &TitleCard::respawnDelay)
      .state("myString", &TitleCard::myString)
      .method("AutoType", &TitleCard::AutoType)
      .method("Auto", &TitleCard::Auto);
}

void register_title_cards(engine::Registry& registry) {
  registry.add_family<TitleCard>(kCardRows);
}
