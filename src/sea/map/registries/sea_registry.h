#pragma once

#include "platform/core/error.h"
#include "sea/map/registries/sea_list.h"

namespace velkor {

/// The base of the sea map's registries. Their creation operations take an object that has just
/// been loaded from its template, put it under the root, fill its entity's fields and start it. An
/// object that they cannot use is destroyed, and they throw.
class SeaRegistry : public Object {
 public:
  explicit SeaRegistry(Ref<Transform> root) : root(root) {}

  Ref<Transform> root;

 protected:
  /// Puts `object` under the root, after checking the position that it is meant for.
  void Adopt(SceneObject& object, Vector3 position) const;

  /// Adopts an object whose template carries a T, and gives that its ids and position.
  template <class T>
  T& Take(SceneObject& object, const std::string& id, const std::string& soleID,
          Vector3 position) const {
    const Ref<T> entity = object.GetComponent<T>();
    if (!entity) Refuse(object, "has no " + std::string(TypeOf<T>().name));
    Adopt(object, position);
    entity->ID = id;
    entity->soleID = soleID;
    entity->position = position;
    return *entity;
  }

  /// Adopts a bare ship's body, turns it to its first heading and makes it a T.
  template <class T>
  T& Launch(SceneObject& body, const std::string& id, const std::vector<Vector3>& path, float speed,
            Vector3 position) const {
    AdoptShip(body, position);
    T& ship = *body.AddComponent<T>();
    ship.ID = id;
    ship.paths = path;
    ship.speed = speed;
    ship.position = position;
    return ship;
  }

  /// Starts an entity whose fields are filled, and lists it.
  template <class Listed, class T>
  static Ref<T> Enlist(SeaList<Listed>& list, T& entity) {
    entity.Init();
    list.Add(entity);
    return entity;
  }

  [[noreturn]] static void Refuse(SceneObject& object, const std::string& reason);

 private:
  void AdoptShip(SceneObject& body, Vector3 position) const;
};

}  // namespace velkor
