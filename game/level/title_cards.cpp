/*
 * Runs a card as two sequences started together from on_init: one types the title, the other waits
 * and then requests the next scene. Typing and ShowWhole meet in shown_whole_, which type_into
 * watches through a pointer to the member. before_ must be taken before typing starts, because
 * ShowWhole rebuilds the full text from it.
 */
#include "game/level/title_cards.h"

#include <string>

#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/level/typing.h"

void TitleCard::on_init() {
  myString = std::string(row_.text);  // the class's own text, whatever the data said
  label_ = object().get<engine::Label>();
  before_ = label_ ? label_->text() : "";
  shown_whole_ = false;
  call("AutoType");
  call("Auto");
}

engine::Sequence TitleCard::AutoType() {
  return type_into(label_, myString, kCardTypingStep, &shown_whole_);
}

void TitleCard::on_frame() {
  const engine::Input& input = world().input();
  if (input.pressed("Start") || input.pressed("Jump")) ShowWhole();
}

void TitleCard::ShowWhole() {
  if (shown_whole_) return;
  shown_whole_ = true;
  // Built from before_ because the label may already hold part of the title, which would otherwise
  // appear twice.
  if (engine::Label* l = label_.get()) l->set_text(before_ + myString);
}

engine::Sequence TitleCard::Auto() {
  co_await engine::wait_game(respawnDelay);
  world().request_scene(row_.scene);
}

void TitleCard::describe(engine::ClassBuilder<TitleCard>& c) {
  c.field("respawnDelay", &TitleCard::respawnDelay)
      .state("myString", &TitleCard::myString)
      .method("AutoType", &TitleCard::AutoType)
      .method("Auto", &TitleCard::Auto)
      .method("ShowWhole", &TitleCard::ShowWhole);
}

void register_title_cards(engine::Registry& registry) {
  registry.add_family<TitleCard>(kCardRows);
}
