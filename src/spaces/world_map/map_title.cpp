/*
 * Exposes a map marker's values to scenes and scripts and recolors its sprite.
 */
#include "spaces/world_map/map_title.h"

#include "platform/core/type_builder.h"
#include "platform/render/sprite_renderer.h"

namespace velkor {

void MapTitle::Describe(TypeBuilder<MapTitle>& builder) {
  builder.Base<Component>()
      .Field<&MapTitle::id>("id", Stored | Scripted)
      .Field<&MapTitle::type>("type", Stored | Scripted)
      .Field<&MapTitle::value>("value", Stored | Scripted)
      .Method<&MapTitle::SetColor>("SetColor", Scripted);
}

void MapTitle::SetColor(Color color) {
  // Replaces the sprite's color outright, alpha included, so tints do not add up.
  GetComponentInChildren<SpriteRenderer>()->color = color;
}

}  // namespace velkor
