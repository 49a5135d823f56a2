/*
 * Recycles plain objects through a queue. HandOut stamps an object with a request number and its
 * pool, and Release uses both to send it to the queue's end, while TakeIdle serves from the front.
 */
#include "frame/pools/class_obj_pool.h"

#include <utility>
#include <vector>

namespace velkor {
namespace {

struct ClassObjPools {
  std::vector<Ref<ClassObjPoolBase>> instanceList;
};

}  // namespace

void PooledClassObject::Release() {
  if (usingSeq == 0) return;
  OnRelease();
  if (holder) holder->Release(shared_from_this());
}

void ClassObjPoolBase::AddInstance(ClassObjPoolBase& instance) {
  World::Get<ClassObjPools>().instanceList.emplace_back(instance);
}

void ClassObjPoolBase::Dispose() {
  for (const auto& instance : std::exchange(World::Get<ClassObjPools>().instanceList, {})) {
    instance->OnDispose();
  }
}

void ClassObjPoolBase::Release(std::shared_ptr<PooledClassObject> obj) {
  // Zero marks it idle, so a second Release on the object does nothing.
  obj->usingSeq = 0;
  pool.push_back(std::move(obj));
}

void ClassObjPoolBase::OnDispose() {
  while (const auto obj = TakeIdle()) {
    obj->Dispose();
  }
}

std::shared_ptr<PooledClassObject> ClassObjPoolBase::TakeIdle() {
  if (pool.empty()) return nullptr;
  std::shared_ptr<PooledClassObject> oldest = std::move(pool.front());
  pool.pop_front();
  return oldest;
}

void ClassObjPoolBase::HandOut(PooledClassObject& obj) {
  // Number and holder are set before OnInit, so an override can already read them.
  obj.usingSeq = ++reqSeq;
  obj.holder = this;
  obj.OnInit();
}

}  // namespace velkor
