#include "game/ui/signs.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/player_contact.h"
#include "game/level/doors.h"

namespace {

void write_prompt(const engine::Ref<SharedPrompt>& gm, const char* text) {
  if (SharedPrompt* g = gm.get())
    if (engine::Label* label = g->InputText.get()) label->set_text(text);
}

}  // namespace

void Sign::on_init() {
  engine::Object* master = world().find_tagged("GameMaster");
  gm = master ? master->get<SharedPrompt>() : nullptr;
}

void Sign::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) write_prompt(gm, "?");
}

void Sign::on_trigger_exit(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) write_prompt(gm, "");
}

void SecterArea::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) playerEntered = true;
}

void SecterArea::on_trigger_exit(const engine::Contact& contact) {
  if (touched_by_player_tag(contact) && toggleWall) playerEntered = false;
}

void SecterArea::on_frame() {
  const float step = world().clock().delta() * disappearRate;
  if (playerEntered) {
    alphaValue -= step;
    if (alphaValue <= 0) alphaValue = 0;
  } else {
    alphaValue = std::min(alphaValue + step, 1.0f);
  }
  for (const auto& ref : wallElements)
    if (engine::SpriteRenderer* s = ref.get()) {
      engine::Color c = s->color();
      c.a = alphaValue;
      s->set_color(c);
    }
}

void SecterArea::describe(engine::ClassBuilder<SecterArea>& c) {
  c.field("wallElements", &SecterArea::wallElements)
      .field("alphaValue", &SecterArea::alphaValue)
      .field("disappearRate", &SecterArea::disappearRate)
      .field("playerEntered", &SecterArea::playerEntered)
      .field("toggleWall", &SecterArea::toggleWall);
}
