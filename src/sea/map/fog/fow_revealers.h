#pragma once

#include "frame/pools/class_obj_pool.h"
#include "sea/map/fog/i_fow_revealer.h"

namespace velkor {

/// A revealer that is no sea object, from `ClassObjPool`. It starts out invalid.
class FOWRevealer : public PooledClassObject, public IFOWRevealer {
 public:
  void OnInit() override;
  void OnRelease() override { m_isValid = false; }
  void Release() override { PooledClassObject::Release(); }

  bool IsValid() const override { return m_isValid; }
  Vector3 GetPosition() const override { return m_position; }
  float GetRadius() const override { return m_radius; }

 protected:
  bool m_isValid = false;
  Vector3 m_position;
  float m_radius = 0;
};

/// Stays with the object that is tagged "Player", for as long as it is updated.
class FOWCharactorRevealer : public FOWRevealer {
 public:
  /// Whether a revealer in use has this id.
  static bool Contains(int charaID);
  static bool CheckIsValid(int /*charaID*/) { return true; }

  void InitInfo(int charaID);
  void OnRelease() override;
  void Update(int deltaMS) override;

 private:
  int m_charaID = 0;
};

/// Reveals a place until its updates have used up its time.
class FOWTempRevealer : public FOWRevealer {
 public:
  void InitInfo(Vector3 position, float radius, int leftMS);
  void OnInit() override;
  void Update(int deltaMS) override;

 private:
  int m_leftMS = 0;
};

}  // namespace velkor
