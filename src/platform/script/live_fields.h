#pragma once

#include "platform/script/binding.h"

// Fields that a script works on in place, where others give it a copy.

namespace velkor {

/// A data member together with what must still exist for it to be touched.
class LiveField {
 public:
  LiveField() = default;
  /// `owner` is the script's handle of the instance or class that has the field.
  LiveField(ValueView value, ObjectId ownerId, ScriptValue owner)
      : value(value), ownerId(ownerId), owner(std::move(owner)) {}

  /// Throws once the owner is destroyed.
  ValueView Value() const;

 private:
  ValueView value;
  ObjectId ownerId;
  ScriptValue owner;
};

/// What a script gets for an event.
struct ScriptEvent {
  static void Describe(TypeBuilder<ScriptEvent>& type);

  int AddListener(const ScriptValue& function) const;
  void RemoveListener(int id) const;
  void RemoveAllListeners() const;

  LiveField field;
};

/// Pushes a view of the map that can be indexed, assigned to, counted and walked with `pairs`.
void PushLiveMap(lua_State* lua, LiveField field);
/// The map behind such a view, or nothing for any other value.
ValueView ToLiveMap(lua_State* lua, int index);

}  // namespace velkor
