#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/text/text_generator.h"

namespace velkor {

/// Text on the canvas, its glyphs drawn for the pixels that they land on. See `TextSettings`.
class Text : public Graphic, public LayoutSource {
 public:
  static void Describe(TypeBuilder<Text>& type);

  const std::string& GetText() const { return text; }
  /// An equal text changes nothing. `SetVerticesDirty` is called with the new one in place.
  void SetText(const std::string& value) { ChangeShape(text, value); }

  /// The default font unless it was given another.
  Ref<Font> GetFont() const;
  void SetFont(Ref<Font> value) { ChangeShape(font, value); }
  int FontSize() const { return fontSize; }
  void SetFontSize(int value) { ChangeShape(fontSize, value); }
  FontStyle GetFontStyle() const { return fontStyle; }
  void SetFontStyle(FontStyle value) { ChangeShape(fontStyle, value); }
  Alignment GetAlignment() const { return alignment; }
  void SetAlignment(Alignment value) { ChangeLook(alignment, value); }
  float LineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value) { ChangeShape(lineSpacing, value); }
  bool IsRichText() const { return richText; }
  void SetRichText(bool value) { ChangeShape(richText, value); }
  bool Wraps() const { return wrap; }
  void SetWrap(bool value) { ChangeShape(wrap, value); }
  bool Truncates() const { return truncate; }
  void SetTruncate(bool value) { ChangeLook(truncate, value); }

  /// Canvas units, right as soon as the text is set. The height is that at its present width.
  virtual float preferredWidth();
  virtual float preferredHeight();

  float PixelsPerUnit() const;
  TextSettings GenerationSettings(Vector2 extents) const;
  /// The layout behind its mesh.
  TextGenerator& Generator() { return generator; }

  Ref<Texture> mainTexture() const override;
  bool SnapsToPixels() const override { return true; }
  LayoutSize Measure(Axis axis) override;

 protected:
  void OnPopulateMesh(VertexHelper& toFill) override;
  void OnParentChanged() override;

 private:
  Ref<Font> OwnFont() const { return font; }

  std::string text;
  Ref<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Alignment alignment = Alignment::UpperLeft;
  float lineSpacing = 1;
  bool richText = true;
  bool wrap = true;
  bool truncate = false;

  TextGenerator generator;
};

}  // namespace velkor
