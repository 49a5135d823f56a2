#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/canvas/mesh_modifier.h"
#include "platform/canvas/vertex_helper.h"

namespace velkor {

class Text;
class TextGenerator;

/// Gives the text on its object a gradient in each glyph, extra spacing, and underlines. Lengths
/// are canvas units, and character indices count markup too.
class TextExpand : public MeshModifier {
 public:
  static void Describe(TypeBuilder<TextExpand>& type);

  void ModifyMesh(VertexHelper& mesh) override;
  /// -1 for a character that was not laid out.
  int GetCharInLineIndex(int charIndex) const;
  float GetLineBottomY(int lineIndex) const;
  /// With the extra spacing.
  Vector2 GetCharCursorPos(int charIdx) const;

  bool useGradientColor = false;
  Color32 gradientColor1;  ///< Upper left.
  Color32 gradientColor2;  ///< Upper right.
  Color32 gradientColor3;  ///< Lower left.
  Color32 gradientColor4;  ///< Lower right.

  bool useAlign = false;
  float wordSpace = 0;  ///< Between characters.
  float lineSpace = 0;  ///< Positive moves later lines up.

  bool useUnderline = false;
  bool ignoreBreakSign = true;     ///< Whether an underline stops short of a line feed at its end.
  float lineHeight = 1.5f;         ///< The underline's thickness.
  bool lineHeightJustify = true;   ///< Whether it is centred on its base, or hangs below.
  float lineOffset = 0;            ///< Downward.
  bool lineAlignToMiddle = false;  ///< Whether it strikes the line through.
  Color32 lineColor;
  bool useCustomLineIndexArray = false;
  /// The first and last character of each underline, in either order.
  std::vector<std::array<int, 2>> customLineIndexArray;

 private:
  void OnWake() override;
  void OnFontMaterialChanged();

  const TextGenerator& Generated() const;
  void ReadLayout();
  void SetGradientColors(std::span<Vertex> glyph) const;
  void DoAlign(std::span<Vertex> glyph, int charIndex) const;
  void DrawAllLinesLine(VertexHelper& mesh) const;
  void DrawCustomLine(VertexHelper& mesh) const;
  /// Of the characters `first` to `last`, line by line.
  void Underline(VertexHelper& mesh, int first, int last, Vector2 uv) const;
  void AddUnderlineVertTriangle(VertexHelper& mesh, int first, int last, float bottomY,
                                Vector2 uv) const;
  /// A solid spot of the font's texture: the middle of its "*".
  Vector2 GetUnderlineCharUV() const;

  Ref<Text> text;
  std::u32string textChars;
  std::vector<int> columns;  ///< For each character, how many before it in its line take up room.
};

}  // namespace velkor
