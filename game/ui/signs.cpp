/*
 * Reacts to the player entering and leaving two kinds of trigger zone. The trigger callbacks
 * ignore contacts that touched_by_player_tag refuses and otherwise record a flag; the frame
 * methods read that flag and do the lasting work. For a sign that work is placing its bubble again
 * after each frame, for a wall it is moving the opacity one step. A sign without a bubble has no
 * lasting work: its text is written once on entry and cleared on exit.
 */
#include "game/ui/signs.h"

#include <algorithm>

#include "engine/input/input_labels.h"
#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/presentation_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/player_contact.h"
#include "game/level/doors.h"

namespace {

void write_prompt(const engine::Ref<SharedPrompt>& gm, const std::string& text) {
  // Both links are checked, so a scene without a GameMaster object, a SharedPrompt or a label
  // drops the text silently.
  if (SharedPrompt* g = gm.get())
    if (engine::Label* label = g->InputText.get()) label->set_text(text);
}

}  // namespace

void Sign::on_init() {
  engine::Object* master = world().find_tagged("GameMaster");
  gm = master ? master->get<SharedPrompt>() : nullptr;
}

void Sign::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  reading_ = true;
  // The prompt's controls are named once, on entry; only the bubble path renews them while the
  // player stays.
  if (bubble)
    show_bubble();
  else
    write_prompt(gm, engine::with_input_labels(message, world().input()));
}

void Sign::on_trigger_exit(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  reading_ = false;
  if (engine::Object* b = bubble.get())
    b->set_active(false);
  else
    write_prompt(gm, "");
}

void Sign::on_after_frame() {
  if (reading_ && bubble) show_bubble();
}

// The bubble's elements centred over the sign, in reference pixels from the screen's centre, and
// moved in from the screen's sides so that the whole text stays readable.
void Sign::show_bubble() {
  engine::Object* b = bubble.get();
  if (!b) return;
  // Shown and filled before the camera is looked up: with no main camera the bubble still appears,
  // at the offsets it already has.
  b->set_active(true);
  auto* label = b->get<engine::Label>();
  if (label) label->set_text(engine::with_input_labels(message, world().input()));
  const engine::Camera* camera = engine::main_camera(world());
  if (!camera) return;
  float w = engine::kReferenceWidth, h = engine::kReferenceHeight;
  if (const engine::Presentation* p = engine::presentation(world())) {
    const float scale = engine::ui_scale(p->screen_width(), p->screen_height());
    w = p->screen_width() / scale;
    h = p->screen_height() / scale;
  }
  const engine::Vec3 at = object().position();
  const engine::Vec2 view = camera->world_to_view({at.x, at.y + kBubbleAbove, at.z});
  std::vector<engine::UiElement*> parts;
  b->get_all(parts);
  for (engine::UiElement* e : parts) {
    const engine::Vec2 size = e->rect_size();
    // Capping half at w / 2 keeps the clamp's lower bound from passing its upper one, which
    // std::clamp does not allow. An element wider than the screen ends at x = 0.
    const float half = std::min(size.x / 2, w / 2);
    // With w = 1000, size.x = 200 and view.x = 0.95, the wanted 450 is held at 400.
    const float x = std::clamp((view.x - 0.5f) * w, -w / 2 + half, w / 2 - half);
    e->set_anchor(engine::Anchor::Center);
    e->set_offset({x, (view.y - 0.5f) * h + size.y / 2});
  }
}

void Sign::check_fields(engine::FieldCheck& check) const {
  const std::string bad = engine::unknown_input_token(message);
  if (!bad.empty())
    check.error("message", "the message names no input with " + bad +
                               " (Jump, Fire1, Fire2, Fire3, Start, Cancel, or an axis: "
                               "Horizontal, Vertical, VerticalP, with - or + for one way)");
}

void Sign::describe(engine::ClassBuilder<Sign>& c) {
  c.state("gm", &Sign::gm).field("message", &Sign::message).field("bubble", &Sign::bubble);
}

void SecterArea::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) playerEntered = true;
}

void SecterArea::on_trigger_exit(const engine::Contact& contact) {
  // Without toggleWall the flag stays true after the first entry, so on_frame keeps the opacity at
  // 0.
  if (touched_by_player_tag(contact) && toggleWall) playerEntered = false;
}

void SecterArea::on_frame() {
  const float step = world().clock().delta() * disappearRate;
  // Both directions start from the current alphaValue, so turning back halfway through a fade
  // causes no jump. The limits hold it within 0 to 1.
  if (playerEntered) {
    alphaValue -= step;
    if (alphaValue <= 0) alphaValue = 0;
  } else {
    alphaValue = std::min(alphaValue + step, 1.0f);
  }
  for (const auto& ref : wallElements)
    if (engine::SpriteRenderer* s = ref.get()) {
      engine::Color c = s->color();
      // The colour is read back first so that the sprite's own tint survives.
      c.a = alphaValue;
      s->set_color(c);
    }
}

void SecterArea::describe(engine::ClassBuilder<SecterArea>& c) {
  c.field("wallElements", &SecterArea::wallElements)
      .state("alphaValue", &SecterArea::alphaValue)
      .field("disappearRate", &SecterArea::disappearRate)
      .state("playerEntered", &SecterArea::playerEntered)
      .field("toggleWall", &SecterArea::toggleWall);
}
