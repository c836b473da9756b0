// A label: text in a DejaVu font (SDL_ttf) with size, colour, nine-way alignment, wrapping,
// optional best fit and the rich-text subset of rich_text.h. The glyphs are drawn once into an
// image (white, with alpha) that is kept until the text, its settings, its rectangle or the
// screen scale change; colours are applied per run when it is drawn, so fading a label does
// not redraw its glyphs.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

struct SDL_Surface;

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  const std::string& font() const { return settings_.font; }
  void SetFont(std::string family);
  float fontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  bool bold() const { return settings_.bold; }
  void SetBold(bool b);
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const {
    return settings_.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const {
    return settings_.truncate ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
  }
  void SetVerticalOverflow(VerticalWrapMode m);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float s);
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool v);
  bool resizeTextForBestFit() const { return settings_.bestFit; }
  void SetBestFit(bool on, int minSize, int maxSize);
  int resizeTextMinSize() const { return settings_.minSize; }
  int resizeTextMaxSize() const { return settings_.maxSize; }
  const TextSettings& settings() const { return settings_; }

  // The laid-out runs for the current rectangle and screen scale.
  const TextLayoutResult& Layout() const;
  // The link id of the <link> under a screen point; empty when there is none.
  std::string LinkAt(Vec2 screen) const;

  // Unwrapped width and the height at the current width, in canvas units.
  Vec2 PreferredSize() const override;
  void SetNativeSize() override;

  void PopulateMesh(UiMesh& mesh) const override;
  // The glyph image (RGBA, white with alpha); null for empty text. `version` changes whenever
  // the image is drawn again.
  SDL_Surface* GlyphImage() const;
  uint64_t glyphVersion() const;

 private:
  struct Cache;
  float PixelsPerUnit() const;
  void Dirty();

  std::string text_;
  TextSettings settings_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace engine::ui
