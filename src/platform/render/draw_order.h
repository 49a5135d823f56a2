#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace velkor {

/// Finds what is to be drawn and puts it in the order that `Drawable` describes.
class DrawOrder {
 public:
  /// Both start `list` afresh.
  void ListScene(const Camera& camera, DrawList& list);
  void ListOverlays(Vector2 screenSize, DrawList& list);

 private:
  /// Lives for one listing, in which no drawable is destroyed, so it points at its drawable.
  struct Item {
    bool isTransparent = true;
    int sortingOrder = 0;
    int queue = 0;
    float nearness = 0;    ///< Of transparent things; never NaN.
    uint64_t sortKey = 0;  ///< Of solid ones.
    Drawable* drawable = nullptr;
    int pass = 0;
  };

  struct Precedes;

  void Add(const Item& item);
  void AddPasses(Drawable& drawable, Vector3 eye, Vector3 forward);
  void DrawItems(DrawList& list);

  std::vector<Item> items;
  bool isInOrder = true;  ///< Whether `items` are sorted as they stand, as they mostly are.
};

}  // namespace velkor
