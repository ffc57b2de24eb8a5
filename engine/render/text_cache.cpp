/*
 * Turns label text into white SDL textures and reuses them from frame to frame. get() hands back
 * an owner's textures while its text, font and layout are unchanged, and otherwise renders them
 * again with a font that font() finds or opens. end_frame() must follow the drawing of each frame:
 * it drops texts not asked for since the last call, closes idle fonts once too many are open, and
 * advances the frame number that font() stamps on fonts. A reused text does not stamp its font,
 * which may be closed while the textures live on.
 */
#include "engine/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Generation in the high half, index in the low: generation 2, index 5 gives 0x200000005, so an
// index reused under a new generation gets its own entry.
uint64_t key_of(Handle h) {
  return (uint64_t(h.generation) << 32) | h.index;
}

void free_textures(TextCache::Text& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  if (t.rim_texture) SDL_DestroyTexture(t.rim_texture);
  t = {};
}

// White letters (their alpha the coverage) grown by rim pixels all round: each pixel takes the
// most coverage within rim pixels across and then down. nullptr when SDL cannot make it.
SDL_Surface* grown(SDL_Surface* letters, int rim) {
  // A known layout puts alpha in the top byte of each 32-bit pixel, whatever format the letters
  // came in.
  SDL_Surface* in = SDL_ConvertSurfaceFormat(letters, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!in) return nullptr;
  const int w = in->w + 2 * rim, h = in->h + 2 * rim;
  // Letters of 10 by 4 pixels with rim 2 get a 14 by 8 grid, whose empty border gives them room to
  // grow.
  std::vector<uint8_t> alpha(size_t(w) * h, 0), across(size_t(w) * h, 0);
  SDL_LockSurface(in);
  for (int y = 0; y < in->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in->pixels) +
                                                        size_t(y) * in->pitch);
    for (int x = 0; x < in->w; ++x) alpha[size_t(y + rim) * w + x + rim] = uint8_t(row[x] >> 24);
  }
  SDL_UnlockSurface(in);
  SDL_FreeSurface(in);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t m = 0;
      // The row pass here and the column pass below together cover a square of side 2 * rim + 1,
      // without reading that whole square for each pixel.
      for (int k = std::max(0, x - rim); k <= std::min(w - 1, x + rim); ++k)
        m = std::max(m, alpha[size_t(y) * w + k]);
      across[size_t(y) * w + x] = m;
    }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_LockSurface(out);
  for (int y = 0; y < h; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(y) * out->pitch);
    for (int x = 0; x < w; ++x) {
      uint8_t m = 0;
      for (int k = std::max(0, y - rim); k <= std::min(h - 1, y + rim); ++k)
        m = std::max(m, across[size_t(k) * w + x]);
      row[x] = (uint32_t(m) << 24) | 0xFFFFFFu;
    }
  }
  SDL_UnlockSurface(out);
  return out;
}

}  // namespace

void check_font_file(const std::filesystem::path& file) {
  // TTF_Init counts its users, so this leaves any TextCache's fonts alone.
  if (TTF_Init() != 0)
    throw DataError(file.string(), "", std::string("cannot start SDL_ttf: ") + TTF_GetError());
  // Only a regular file is handed to SDL_ttf: a named pipe would hold the game.
  FileRead probe = probe_regular_file(file);
  TTF_Font* f =
      probe.status == FileRead::Status::kOk ? TTF_OpenFont(file.string().c_str(), 12) : nullptr;
  std::string why = f                                            ? ""
                    : probe.status == FileRead::Status::kMissing ? "no such file"
                    : probe.status == FileRead::Status::kFailed  ? probe.error
                                                                 : TTF_GetError();
  if (f) TTF_CloseFont(f);
  // Comes before the throw so that the successful TTF_Init above is paired on both paths.
  TTF_Quit();
  if (!why.empty()) throw DataError(file.string(), "", "cannot read the font: " + why);
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fonts_dir)
    : renderer_(renderer), fonts_dir_(std::move(fonts_dir)) {
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) log_line(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() {
  for (auto& [k, e] : entries_) free_textures(e.text_out);
  for (auto& [k, f] : fonts_)
    if (f.owned && f.font) TTF_CloseFont(f.font);
  if (ttf_ready_) TTF_Quit();
}

// A failure is stored too, as a null font, so the file is not probed again while that entry stays.
TTF_Font* TextCache::font(const std::string& name, int size) {
  auto key = std::make_pair(name, size);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.used = frame_;
    return it->second.font;
  }
  std::filesystem::path file =
      name.empty() ? std::filesystem::path(kSystemFont) : fonts_dir_ / (name + ".ttf");
  // Only a regular file is opened: a named pipe would hold the drawing.
  TTF_Font* f = probe_regular_file(file).status == FileRead::Status::kOk
                    ? TTF_OpenFont(file.string().c_str(), size)
                    : nullptr;
  // Set before the fallback, so that a borrowed system font is not marked as owned. The fallback
  // passes an empty name, which cannot fall back again.
  bool owned = f != nullptr;
  if (!f && !name.empty()) {
    if (missing_fonts_.insert(name).second)
      log_line("font \"" + name + "\": cannot read " + file.string() + "; using DejaVu Sans");
    f = font("", size);
  } else if (!f && missing_fonts_.insert("").second) {
    log_line(std::string("cannot read the font ") + kSystemFont + "; labels show no text");
  }
  fonts_[key] = {f, owned, frame_};
  return f;
}

const TextCache::Text* TextCache::get(Handle owner, std::string_view text,
                                      std::string_view font_name, TextAlign align, int size,
                                      int wrap, int rim) {
  if (!ttf_ready_ || text.empty() || size <= 0) return nullptr;
  // Clamped before the comparison below, which sees the stored value: a rim of 50 at size 20 is
  // kept as 20.
  rim = std::clamp(rim, 0, size);
  // Later insertions do not move the entry, so texts returned for other owners stay valid; a
  // changed request for the same owner frees its previous textures.
  Entry& e = entries_[key_of(owner)];
  e.used = true;
  if (e.text_out.texture && e.text == text && e.size == size && e.wrap == wrap &&
      e.font == font_name && e.align == align && e.text_out.rim == rim)
    return &e.text_out;
  free_textures(e.text_out);
  e.text = text;
  e.size = size;
  e.wrap = wrap;
  e.font = font_name;
  e.align = align;
  TTF_Font* f = font(e.font, size);
  if (!f) return nullptr;
  // Alignment is state of the font, which labels of the same name and size share, so it is set
  // before each rendering.
  TTF_SetFontWrappedAlign(f, e.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : e.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_LEFT);
  // Rendered from the entry's copy, as a string_view need not end in a null. A negative wrap is
  // raised to 0 so that it does not become a huge unsigned width.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, e.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(std::max(wrap, 0)));
  if (!s) return nullptr;
  e.text_out.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.text_out.width = s->w;
  e.text_out.height = s->h;
  // Made once per text, so that drawing an outline costs one copy more, not eight.
  if (SDL_Surface* g = rim > 0 ? grown(s, rim) : nullptr) {
    e.text_out.rim_texture = SDL_CreateTextureFromSurface(renderer_, g);
    e.text_out.rim = e.text_out.rim_texture ? rim : 0;
    if (e.text_out.rim_texture)
      SDL_SetTextureBlendMode(e.text_out.rim_texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(g);
  }
  SDL_FreeSurface(s);
  if (e.text_out.texture) SDL_SetTextureBlendMode(e.text_out.texture, SDL_BLENDMODE_BLEND);
  return e.text_out.texture ? &e.text_out : nullptr;
}

void TextCache::end_frame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      free_textures(it->second.text_out);
      it = entries_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
  if (fonts_.size() > kMaxOpenFonts) {
    // A system font that stands in for a missing one stays while its stand-ins stay.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
      const bool stands_in = it->first.first.empty() &&
                             std::any_of(fonts_.begin(), fonts_.end(), [&](const auto& other) {
                               return !other.second.owned && other.second.font == it->second.font &&
                                      other.second.used == frame_;
                             });
      if (it->second.used != frame_ && !stands_in) {
        if (it->second.owned && it->second.font) TTF_CloseFont(it->second.font);
        it = fonts_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Last, since the tests above compare with the frame that is ending.
  ++frame_;
}

}  // namespace engine
