#pragma once
// Text drawn on the screen (the labels'), rendered with SDL_ttf into textures of one renderer
// and kept while its owner shows the same text. Engine-internal.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/object/handle.h"
#include "engine/render/text_align.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opens a font file the way the labels' text is drawn, without a renderer. Throws DataError
// naming the file when it is missing or is not a font SDL_ttf can read.
void check_font_file(const std::filesystem::path& file);

class TextCache {
 public:
  struct Text {
    SDL_Texture* texture = nullptr;  // white; tint it with the label's colour
    int width = 0, height = 0;
    // When a rim was asked for: the letters grown by rim pixels all round, white, rim pixels
    // bigger than texture on every side; drawn beneath the text in the outline's colour.
    SDL_Texture* rim_texture = nullptr;
    int rim = 0;
  };

  // fonts_dir: assets/fonts/ (labels name fonts there).
  TextCache(SDL_Renderer* renderer, std::filesystem::path fonts_dir);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text of owner (a label) in the font (a file of fonts/ without ".ttf"; empty: the
  // system's) at pixel_size, wrapped at wrap_width pixels; nullptr when there is nothing to draw
  // (empty text, no font). rim above 0 makes its rim texture too. Valid until end_frame().
  const Text* get(Handle owner, std::string_view text, std::string_view font, TextAlign align,
                  int pixel_size, int wrap_width, int rim = 0);
  // Frees the text of owners that were not drawn since the last call, and, past kMaxOpenFonts,
  // the fonts no text of this frame used (the sizes follow the screen's, so a window being
  // resized would otherwise open one more font at every size it passes through).
  void end_frame();

  static constexpr size_t kMaxOpenFonts = 16;
  // Fonts open now, for tests.
  size_t open_fonts() const { return fonts_.size(); }

 private:
  struct Entry {
    std::string text, font;
    int size = 0, wrap = 0;
    TextAlign align = TextAlign::Left;
    Text text_out;
    bool used = false;
  };
  TTF_Font* font(const std::string& name, int pixel_size);

  struct OpenFont {
    TTF_Font* font = nullptr;
    bool owned = false;  // false: the system font standing in for a missing one (not closed)
    uint64_t used = 0;   // the frame that last used it
  };

  SDL_Renderer* renderer_;
  std::filesystem::path fonts_dir_;
  bool ttf_ready_ = false;
  uint64_t frame_ = 0;
  std::map<std::pair<std::string, int>, OpenFont> fonts_;
  std::unordered_set<std::string> missing_fonts_;  // logged once each
  std::unordered_map<uint64_t, Entry> entries_;    // by label handle
};

}  // namespace engine
