#include "platform/core/object.h"

#include <vector>

#include "platform/core/error.h"
#include "platform/core/type_info.h"

namespace velkor {

struct Object::SlotTable {
  static SlotTable& Instance() {
    // For the process: a Ref may outlive the world of its object, as a static one does, and must
    // then find its slot empty.
    static SlotTable table;
    return table;
  }

  std::vector<Slot> all{Slot()};  ///< Slot 0 stands for none.
  uint32_t firstFree = 0;
};

Object::Object() {
  SlotTable& table = SlotTable::Instance();
  if (table.firstFree == 0) {
    table.firstFree = static_cast<uint32_t>(table.all.size());
    table.all.emplace_back();
    slots = table.all.data();
  }
  Slot& slot = slots[table.firstFree];
  slot.object = this;
  id = {table.firstFree, slot.generation};
  table.firstFree = slot.nextFree;
}

Object::~Object() {
  Expire();
}

void Object::Expire() {
  if (!Resolve(id)) return;
  SlotTable& table = SlotTable::Instance();
  slots[id.slot] = {nullptr, id.generation + 1, table.firstFree};
  table.firstFree = id.slot;
}

void ThrowEmptyRef(const std::type_info& type, bool wasDestroyed) {
  throw Error("the {} {}", ShortTypeName(type), wasDestroyed ? "was destroyed" : "is missing");
}

}  // namespace velkor
