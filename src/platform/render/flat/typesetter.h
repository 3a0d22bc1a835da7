#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/widgets.h"
#include "platform/render/gl/objects.h"
#include "platform/render/gl/shelf_packer.h"

namespace tessavel::platform {

struct TextStyle {
  float Size = 32;  ///< of the font's em
  engine::FontWeight Weight = engine::FontWeight::Regular;
  glm::vec2 Align{0.5f};  ///< from (0, 0), at the top left of the box, to (1, 1)
  float LineSpacing = 1;  ///< a multiple of the font's own
  bool Wrap = true;
};

/// A word in its place. Lengths count from the top left of the box, to the right and down.
struct SetWord {
  glm::vec2 Low, High;
  GLuint Texture;  ///< coverage in all four channels
  glm::vec2 TextureLow, TextureHigh;
};

/// Breaks text into lines and draws its words in Inter. The lines are the same at every zoom; the words are drawn at
/// the size they have on the screen.
class Typesetter {
 public:
  Typesetter();
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  /// The textures live until Trim.
  std::vector<SetWord> Set(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit);
  /// Between frames: forgets all words once they take too much memory.
  void Trim();

 private:
  struct Page {
    gl::Texture Texture;
    ShelfPacker Packer;
  };
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* FontOf(int pixels, engine::FontWeight weight);
  /// In ems.
  float WidthOf(const std::string& word, engine::FontWeight weight);
  /// In ems, from the start of its baseline.
  const SetWord& Draw(const std::string& word, int pixels, engine::FontWeight weight);

  std::map<std::pair<int, engine::FontWeight>, Font> fonts_;
  std::map<std::pair<std::string, engine::FontWeight>, float> widths_;
  std::map<std::tuple<std::string, int, engine::FontWeight>, SetWord> words_;
  std::vector<Page> pages_;
};

}  // namespace tessavel::platform
