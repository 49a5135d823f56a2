#pragma once

#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "platform/core/type_of.h"
#include "platform/scene/rect_transform.h"

namespace velkor {

class Text;

/// What the panels of the mini-games do alike.
namespace GamePanel {

/// Throws unless both counts lie between `least` and a size that no screen could show.
void RequireBoardSize(const Component& game, int columns, int rows, int least);

/// A copy of a template under `parent`, shown.
SceneObject& AddCopy(const SceneObject& source, Transform& parent);
/// The same at an anchored position.
SceneObject& AddCopy(const SceneObject& source, Transform& parent, Vector2 position);

/// "column+row".
std::string CellName(int column, int row);

/// Scale one or zero: an object that is hidden this way stays active.
void ShowByScale(const SceneObject& object, bool isShown);

/// With three decimals.
void ShowSeconds(Text& label, float seconds);

void PlaySound(const std::string& name);

/// Throws, naming the place, when the template lacks that child.
SceneObject& Child(const Component& parent, std::string_view name);

/// Throws, naming the object, when it has no such component: a control may be bound to anything.
template <class T>
T& Required(const SceneObject& object) {
  const Ref<T> component = object.GetComponent<T>();
  if (!component) throw Error("{} has no {}", object.Path(), TypeOf<T>().name);
  return *component;
}

}  // namespace GamePanel
}  // namespace velkor
