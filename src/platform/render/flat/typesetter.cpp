/*
 * Lays text out in ems and draws each word once into a shared texture page. Set breaks lines by
 * WidthOf, which measures at one fixed size, so they do not depend on the zoom; only Draw uses the
 * size on the screen. Fonts, widths and words are cached until Trim drops them together with the
 * pages.
 */
#include "platform/render/flat/typesetter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <ranges>
#include <stdexcept>

#include "platform/render/gl/bitmap.h"

namespace tessavel::platform {
namespace {

constexpr int PageSize = 1024;
constexpr size_t PageBudget = 2;
constexpr int MeasuringPixels = 256;
// Inter's measures, in ems.
constexpr float CapitalHeight = 0.727f;
constexpr float LineHeight = 1.21f;

/// Small text is drawn somewhat too large, so that it stays even wherever it falls between pixels.
int DrawingPixels(float onScreen) {
  const float wanted = std::min(std::max(10.f, std::min(onScreen * 1.5f, onScreen + 16)), 256.f);
  // Rounds up to a third of a doubling, so that zooming calls for few sizes: 20 on the screen is
  // wanted at 30 and drawn at 32.
  return static_cast<int>(std::round(std::exp2(std::ceil(3 * std::log2(wanted)) / 3)));
}

}  // namespace

Typesetter::Typesetter() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot draw text: ") + TTF_GetError());
}

Typesetter::~Typesetter() {
  // Members are destroyed only after this body, so the fonts must be closed here, ahead of
  // TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* Typesetter::FontOf(int pixels, engine::FontWeight weight) {
  auto found = fonts_.find({pixels, weight});
  if (found == fonts_.end()) {
    constexpr const char* Names[] = {"Regular", "Medium", "Bold"};
    const std::string file = TESSAVEL_FONT_FOLDER "/Inter-" + std::string(Names[static_cast<int>(weight)]) + ".otf";
    Font font(TTF_OpenFont(file.c_str(), pixels), TTF_CloseFont);
    if (!font) throw std::runtime_error("Cannot read the font " + file);
    // Hinting would make widths grow unevenly with the size, and those measured at 256 pixels
    // would fit the others less well.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    found = fonts_.emplace(std::pair(pixels, weight), std::move(font)).first;
  }
  return found->second.get();
}

float Typesetter::WidthOf(const std::string& word, engine::FontWeight weight) {
  // A word that cannot be measured is cached with width 0, and Set leaves it out.
  const auto [entry, added] = widths_.try_emplace({word, weight}, 0.f);
  int width = 0;
  if (added && TTF_SizeUTF8(FontOf(MeasuringPixels, weight), word.c_str(), &width, nullptr) == 0) {
    entry->second = static_cast<float>(width) / MeasuringPixels;
  }
  return entry->second;
}

const SetWord& Typesetter::Draw(const std::string& word, int pixels, engine::FontWeight weight) {
  const float width = WidthOf(word, weight);
  // Caps the size so that the word fits on a page: at 10 ems wide it gets at most 92 pixels.
  pixels = std::max(1, std::min(pixels, static_cast<int>(0.9f * PageSize / std::max(width, 1.f))));
  // The entry is made before the drawing. If that fails it stays empty, with texture 0, which
  // AddTexture skips.
  const auto [entry, added] = words_.try_emplace({word, pixels, weight}, SetWord{});
  if (!added) return entry->second;

  TTF_Font* font = FontOf(pixels, weight);
  const Bitmap bitmap(TTF_RenderUTF8_Shaded(font, word.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!bitmap || bitmap->w + 2 > PageSize) return entry->second;
  // The rim keeps texture filtering from picking up neighbouring words.
  const glm::ivec2 size(bitmap->w + 2, bitmap->h + 2);  // with an empty rim
  std::vector<uint8_t> coverage(static_cast<size_t>(size.x) * size.y);
  for (int y = 0; y < bitmap->h; ++y) {
    std::copy_n(static_cast<const uint8_t*>(bitmap->pixels) + y * bitmap->pitch, bitmap->w,
                &coverage[(y + 1) * size.x + 1]);
  }

  std::optional<glm::ivec2> corner = pages_.empty() ? std::nullopt : pages_.back().Packer.Take(size);
  if (!corner) {
    pages_.push_back({gl::MakeTexture(GL_R8, glm::ivec2(PageSize)), ShelfPacker(glm::ivec2(PageSize))});
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    corner = pages_.back().Packer.Take(size);
  }
  glBindTexture(GL_TEXTURE_2D, pages_.back().Texture);
  // Rows are packed without padding; the default alignment of 4 would skew them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage.data());

  // Dividing the measured width by the bitmap's makes the word fill exactly the room that Set
  // gives it.
  const glm::vec2 pixel(width / bitmap->w, 1.f / pixels);
  // The corners lie at the centres of the rim's pixels, half a pixel outside the bitmap, and the
  // texture coordinates below match them.
  const glm::vec2 low = glm::vec2(-0.5f, -0.5f - TTF_FontAscent(font)) * pixel;
  return entry->second = {low, low + glm::vec2(size - 1) * pixel, pages_.back().Texture,
                          (glm::vec2(*corner) + 0.5f) / float{PageSize},
                          (glm::vec2(*corner + size) - 0.5f) / float{PageSize}};
}

std::vector<SetWord> Typesetter::Set(std::string_view text, const TextStyle& style, glm::vec2 box,
                                     float pixelsPerUnit) {
  const int pixels = DrawingPixels(style.Size * pixelsPerUnit);
  const float space = WidthOf(" ", style.Weight) * style.Size;
  const float lineHeight = style.Size * LineHeight * style.LineSpacing;
  std::vector<SetWord> words;
  size_t lineStart = 0;
  glm::vec2 pen(0);
  const auto shift = [&](size_t first, glm::vec2 by) {
    for (SetWord& word : std::span(words).subspan(first)) word.Low += by, word.High += by;
  };
  const auto endLine = [&] {
    // pen.x includes a space after the last word, which must not count. In a box of 200, with
    // pen.x at 110 and a space of 10, a centred line moves by 50.
    shift(lineStart, {(box.x - (pen.x - space)) * style.Align.x, 0});
    lineStart = words.size();
    pen = {0, pen.y + lineHeight};
  };

  if (text.ends_with('\n')) text.remove_suffix(1);
  for (const auto paragraph : std::views::split(text, '\n')) {
    for (const auto letters : std::views::split(paragraph, ' ')) {
      const std::string word(letters.begin(), letters.end());
      const float width = WidthOf(word, style.Weight) * style.Size;
      // A word wider than the box gets a line of its own; without the check for earlier words, an
      // empty line would come before it.
      if (style.Wrap && words.size() > lineStart && pen.x + width > box.x) endLine();
      if (width > 0) {
        SetWord& set = words.emplace_back(Draw(word, pixels, style.Weight));
        set.Low = pen + set.Low * style.Size;
        set.High = pen + set.High * style.Size;
      }
      // Of two spaces in a row, the second follows an empty word, which draws nothing but still
      // moves the pen.
      pen.x += width + space;
    }
    endLine();
  }
  // Until here the baselines lie at the tops of their lines. This lowers them so that capitals sit
  // in the middle: by about 31 at size 32.
  shift(0, {0, (box.y - pen.y) * style.Align.y + (lineHeight + CapitalHeight * style.Size) / 2});
  return words;
}

void Typesetter::Trim() {
  if (pages_.size() <= PageBudget) return;
  // Quads that are not yet flushed still name these textures, so Flush must come first.
  pages_.clear();
  words_.clear();
  widths_.clear();
  fonts_.clear();
}

}  // namespace tessavel::platform
