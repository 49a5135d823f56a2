#pragma once

#include <optional>
#include <span>

#include "platform/canvas/text/text.h"
#include "platform/scene/routine.h"
#include "ui/rich_text/fill_data.h"
#include "ui/rich_text/shared_pool.h"

namespace velkor {

class InlineManager;

/// A text with sprites in it, written as "[#smile]" or, for atlas 2, "[2#smile]". Each tag is laid
/// out as placeholder characters, and its manager's renderer draws the sprite over them.
class InlineText : public Text {
 public:
  static void Describe(TypeBuilder<InlineText>& type);

  /// Takes the place of every space, so lines break anywhere.
  static inline const std::string no_breaking_space = "\u00a0";

  /// Whether each mesh build ends with `CalBoundsInSafe`; for all rich texts.
  static bool SafeMode();
  static void SetSafeMode(bool on);
  /// Without colour, bold and italic markup, and without white space.
  std::string ReplaceRichText(const std::string& str) const;

  /// The nearest one above it; one is added to its canvas if need be. None off a canvas.
  Ref<InlineManager> Manager();
  /// What is laid out: the text with placeholders for its tags.
  const std::string& OutputText() const { return outputText; }

  void SetVerticesDirty() override;
  /// Parses the text unless it was the one parsed last.
  void DoUpdateEmoji();
  /// Parses it in any case, as when the known sprites have changed.
  void Reparse();
  /// Rebuilds the mesh, and places the sprites' corners, at once.
  void RefreshNow() { UpdateGeometry(); }

  /// Canvas units, with no wrapping.
  float GetStrWidth(const std::string& str) const;
  /// Pixels, of about the first line. The first answer other than 0 is kept for good.
  float preferredWidth() override;
  float preferredHeight() override;

  void AddFillData(std::unique_ptr<IFillData> data);
  void RemoveFillData(const IFillData& data);
  void ClearFillData() { renderTagList.reset(); }
  /// In the order of the text.
  std::span<const std::unique_ptr<IFillData>> PopEmojiData() const;
  /// As of the last check: whether all sprites lie in its rectangle, give or take `rectOffest`.
  bool AreSpritesInBounds() const { return areSpritesInBounds; }

  Rect rectOffest{0, 0, 5, 5};

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPopulateMesh(VertexHelper& toFill) override;

  Routine ParseWhenReady();
  const std::vector<Vertex>& GenerateOutput();
  void CalBoundsInSafe();

  Ref<InlineManager> inlineManager;
  ListPool<std::unique_ptr<IFillData>>::Lease renderTagList;
  std::optional<std::string> lastText;
  std::string outputText;
  std::optional<float> cachedWidth;
  bool areSpritesInBounds = true;
  bool isCounted = false;
};

/// A plain text under another name, to compare rich texts with.
class RichTextTest : public Text {
 public:
  static void Describe(TypeBuilder<RichTextTest>& type);
};

}  // namespace velkor
