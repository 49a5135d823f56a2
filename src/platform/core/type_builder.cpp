/*
 * Fills in the parts of a TypeInfo that need no templates. Inherit overwrites the field and method
 * lists with copies of the base's, so it has to run before a class adds its own members.
 */
#include "platform/core/type_builder.h"

namespace velkor::detail {

MethodInfo MakeMethod(const TypeInfo& owner, const char* name, MemberFlags flags, bool isStatic,
                      std::span<const Parameter> parameters, const ValueType* resultType,
                      decltype(MethodInfo::invoke) invoke) {
  return {{name, flags, isStatic, &owner}, parameters, resultType, invoke};
}

void AddMethod(TypeInfo& owner, MethodInfo method) {
  // Ahead of the inherited ones, so that a class's own overload is tried first.
  auto place = owner.methods.begin();
  while (place != owner.methods.end() && place->declaredBy == &owner) {
    ++place;
  }
  // Own methods keep the order in which they were added: with own A and inherited B, adding C
  // gives A, C, B.
  owner.methods.insert(place, std::move(method));
}

FieldInfo& AddField(TypeInfo& owner, const char* name, MemberFlags flags, bool isStatic,
                    const ValueType& type) {
  owner.fields.push_back({{name, flags, isStatic, &owner}, &type});
  return owner.fields.back();
}

void Inherit(TypeInfo& derived, const TypeInfo& base, ptrdiff_t baseOffset) {
  derived.base = &base;
  derived.baseOffset = baseOffset;
  derived.fields = base.fields;
  derived.methods = base.methods;
  derived.afterRead = base.afterRead;

  // Offsets add up over several levels: a member already at 16 whose base lies at 8 ends at 24.
  // Static members have no instance to shift.
  const auto shift = [baseOffset](MemberInfo& member) {
    if (!member.isStatic) member.selfOffset += baseOffset;
  };
  for (FieldInfo& field : derived.fields) {
    shift(field);
  }
  for (MethodInfo& method : derived.methods) {
    shift(method);
  }
  if (derived.afterRead) shift(*derived.afterRead);
}

}  // namespace velkor::detail
