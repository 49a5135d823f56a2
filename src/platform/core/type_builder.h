/*
 * Turns C++ members, given as template arguments, into TypeInfo entries that work through untyped
 * pointers. The TypeBuilder methods return the builder, so calls chain, and Base has to come first
 * because it replaces the lists gathered so far. For a function, Bind takes its type apart and
 * yields a Bound, whose static Invoke, Get or Set goes into the entry. Arguments then arrive as an
 * array of pointers to Held values, which Unpack hands on in the form that the function declares.
 * Data fields skip Bound and store a way to locate their address.
 */
#pragma once

#include "platform/core/value_type_of.h"

// Include this where a `Describe` is written; see TypeBuilder in type_of.h.
//
// A field, parameter or result may be a bool, integer, enum, float, double, std::string, described
// record, Ref, shared_ptr, std::function, or a vector, array, optional or map of those. A field may
// also be an Event or a unique_ptr to an Object, and a parameter a string_view or `const
// TypeInfo&`. An Object is passed as `T&` when it is required and as `Ref<T>` when it may be none.

namespace velkor {

/// Picks one of several C++ overloads by its parameter types.
template <class... Args>
struct OverloadPicker {
  // Args are fixed by the picker and only the rest is deduced, so a whole overload set can be
  // passed in. If `f` takes an int or a float, `Overload<int>(&f)` gives the first.
  template <class Result>
  constexpr auto operator()(Result (*function)(Args...)) const {
    return function;
  }
  template <class Result, class Class>
  constexpr auto operator()(Result (Class::*method)(Args...)) const {
    return method;
  }
  // Two methods that differ only in const match both member forms, which makes the call ambiguous.
  template <class Result, class Class>
  constexpr auto operator()(Result (Class::*method)(Args...) const) const {
    return method;
  }
};

template <class... Args>
inline constexpr OverloadPicker<Args...> Overload{};

namespace detail {

// Holds for an Object, a class derived from it, or a TypeInfo, by value or by reference. Unpack
// dereferences what is held for such a parameter, so it must not be empty.
template <class Declared>
constexpr bool kIsRequired = std::is_base_of_v<Object, std::remove_cvref_t<Declared>> ||
                             std::is_same_v<std::remove_cvref_t<Declared>, TypeInfo>;

// Gives one argument in the form of its parameter. A reference parameter sees the held value
// itself, so a callee can change it in place; a by-value one may move it out, so the caller must
// not count on the value after the call.
template <class Declared>
decltype(auto) Unpack(void* address) {
  static_assert(!std::is_pointer_v<Declared>, "take T& or Ref<T>: a script may pass nil");
  auto& held = *static_cast<Held<Declared>*>(address);
  if constexpr (kIsRequired<Declared>) {
    return *held;
  } else if constexpr (std::is_lvalue_reference_v<Declared>) {
    return (held);
  } else {
    return std::move(held);
  }
}

template <class...>
struct TypeList;

/// `Self` is void for a function that takes no instance.
template <auto function, class Self, class Result, class... Args>
struct Bound {
  static_assert(sizeof...(Args) <= MethodInfo::kMaxParameters);

  using Takes = TypeList<Held<Args>...>;
  using AsSetter = TypeList<Held<Result>>;

  static constexpr bool kIsStatic = std::is_void_v<Self>;
  // MakeMethod receives a span over this array, which is a static member and so lasts for the
  // whole run.
  static constexpr std::array<Parameter, sizeof...(Args)> kParameters{
      Parameter{&ValueTypeOf<Held<Args>>(), kIsRequired<Args>}...};

  // Null stands for a function that returns nothing.
  static constexpr const ValueType* ResultType() {
    if constexpr (std::is_void_v<Result>) {
      return nullptr;
    } else {
      return &ValueTypeOf<Held<Result>>();
    }
  }

  // The untyped entry point for a call. `result` must point to a live value of the Held type,
  // since it is assigned to and not constructed; a void function never touches it. Where Held
  // differs from the declared result, Hold converts it first.
  static void Invoke(void* self, void* const* arguments, void* result) {
    constexpr std::index_sequence_for<Args...> kIndices;
    if constexpr (std::is_void_v<Result>) {
      Call(self, arguments, kIndices);
    } else if constexpr (std::is_same_v<Held<Result>, Result>) {
      *static_cast<Result*>(result) = Call(self, arguments, kIndices);
    } else {
      *static_cast<Held<Result>*>(result) = Hold(Call(self, arguments, kIndices));
    }
  }

  // A getter has no parameters, so the argument array is not read and may be null.
  static void Get(void* self, void* value) { Invoke(self, nullptr, value); }
  // The address of `value` serves as an array of one argument. Index 0 is written out, so this
  // compiles only for one parameter; that does no harm to other functions, as a template's member
  // is compiled only when used.
  static void Set(void* self, void* value) { Call(self, &value, std::index_sequence<0>()); }

  // The packs Args and kIndex expand side by side, so parameter 0 reads arguments[0], parameter 1
  // reads arguments[1], and so on.
  template <size_t... kIndex>
  static Result Call([[maybe_unused]] void* self, [[maybe_unused]] void* const* arguments,
                     std::index_sequence<kIndex...>) {
    if constexpr (kIsStatic) {
      return function(Unpack<Args>(arguments[kIndex])...);
    } else if constexpr (std::is_member_function_pointer_v<decltype(function)>) {
      return (static_cast<Self*>(self)->*function)(Unpack<Args>(arguments[kIndex])...);
    } else {
      return function(*static_cast<Self*>(self), Unpack<Args>(arguments[kIndex])...);
    }
  }
};

// Never called: these only take a function's type apart.
template <class T, auto function, class Result, class... Args>
Bound<function, void, Result, Args...> Bind(Result (*)(Args...));
// Self becomes T and not Class. For an inherited method `&T::Method` names the base, while `self`
// points to a T, and a cast from void* must name the type that is really there.
template <class T, auto function, class Result, class Class, class... Args>
Bound<function, T, Result, Args...> Bind(Result (Class::*)(Args...));
template <class T, auto function, class Result, class Class, class... Args>
Bound<function, T, Result, Args...> Bind(Result (Class::*)(Args...) const);
// The first parameter is the instance, so it is split off and does not count among the
// script-visible parameters in Args.
template <class T, auto function, class Result, class First, class... Args>
Bound<function, T, Result, Args...> BindExtension(Result (*)(First, Args...));

// Overload resolution on the function's own type picks the Bind: a free function becomes static, a
// member function takes an instance.
template <class T, auto function>
using Member = decltype(Bind<T, function>(function));
template <class T, auto function>
using Extension = decltype(BindExtension<T, function>(function));

MethodInfo MakeMethod(const TypeInfo& owner, const char* name, MemberFlags flags, bool isStatic,
                      std::span<const Parameter> parameters, const ValueType* resultType,
                      decltype(MethodInfo::invoke) invoke);
void AddMethod(TypeInfo& owner, MethodInfo method);
FieldInfo& AddField(TypeInfo& owner, const char* name, MemberFlags flags, bool isStatic,
                    const ValueType& type);
void Inherit(TypeInfo& derived, const TypeInfo& base, ptrdiff_t baseOffset);

template <class Function>
MethodInfo MakeMethod(const TypeInfo& owner, const char* name, MemberFlags flags) {
  return MakeMethod(owner, name, flags, Function::kIsStatic, Function::kParameters,
                    Function::ResultType(), Function::Invoke);
}

template <class Function, size_t kCount>
MethodInfo MakeMethod(const TypeInfo& owner, const char* name, MemberFlags flags,
                      const char* const (&parameters)[kCount]) {
  // The count is deduced from the braced list, so a missing or extra name stops the build.
  static_assert(kCount == Function::kParameters.size(), "name each parameter once");
  MethodInfo method = MakeMethod<Function>(owner, name, flags);
  method.parameterNames.assign(std::begin(parameters), std::end(parameters));
  return method;
}

// `Binding` is Member or Extension, which lets one body serve both kinds of property. A null
// `setter` leaves `field.set` untouched.
template <template <class, auto> class Binding, class T, auto getter, auto setter>
void AddProperty(TypeInfo& owner, const char* name, MemberFlags flags) {
  using Getter = Binding<T, getter>;
  // The getter must return something: ResultType is null for void, and is dereferenced here.
  FieldInfo& field = AddField(owner, name, flags, Getter::kIsStatic, *Getter::ResultType());
  field.get = Getter::Get;
  if constexpr (!std::is_null_pointer_v<decltype(setter)>) {
    using Setter = Binding<T, setter>;
    // AsSetter lists exactly one type, so this also turns away a setter with no parameter or with
    // several. The Held types are compared, not the declared ones.
    static_assert(std::is_same_v<typename Getter::AsSetter, typename Setter::Takes>,
                  "a getter and its setter must agree on the type");
    field.set = Setter::Set;
  }
}

}  // namespace detail

template <class T>
template <class BaseClass>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  detail::Inherit(info, TypeOf<BaseClass>(), BaseOffset<T, BaseClass>());
  return *this;
}

template <class T>
template <auto member>
TypeBuilder<T>& TypeBuilder<T>::Field(const char* name, MemberFlags flags) {
  // A static field is given by its address, or by a function that finds it, in a service of the
  // world for example.
  constexpr bool kIsFound = std::is_invocable_v<decltype(member)>;
  // A function pointer is a pointer too, so kIsFound is tested first below. A pointer to a data
  // member can't be invoked without an object and is neither.
  constexpr bool kIsStatic = kIsFound || std::is_pointer_v<decltype(member)>;
  constexpr auto reach = []([[maybe_unused]] void* self) -> auto& {
    if constexpr (kIsFound) {
      return member();
    } else if constexpr (kIsStatic) {
      return *member;
    } else {
      return static_cast<T*>(self)->*member;
    }
  };
  using Declared = std::remove_reference_t<decltype(reach(nullptr))>;
  using Plain = std::remove_const_t<Declared>;

  // The const_cast below takes const off the address, so this flag is what still marks the field
  // as not to be written.
  if (std::is_const_v<Declared>) flags = flags | ReadOnly;
  // `reach` captures nothing, so the inner lambda can build a fresh one from its type and needs no
  // capture either.
  detail::AddField(info, name, flags, kIsStatic, ValueTypeOf<Plain>()).locate =
      [](void* self) -> void* { return const_cast<Plain*>(&decltype(reach)()(self)); };
  return *this;
}

template <class T>
template <auto getter, auto setter>
TypeBuilder<T>& TypeBuilder<T>::Property(const char* name, MemberFlags flags) {
  detail::AddProperty<detail::Member, T, getter, setter>(info, name, flags);
  return *this;
}

// Both are free functions that take the instance first; the setter takes the new value second.
template <class T>
template <auto getter, auto setter>
TypeBuilder<T>& TypeBuilder<T>::ExtensionProperty(const char* name, MemberFlags flags) {
  detail::AddProperty<detail::Extension, T, getter, setter>(info, name, flags);
  return *this;
}

// A free function given here becomes a static method. Use Extension if its first parameter is to
// be the instance.
template <class T>
template <auto function>
TypeBuilder<T>& TypeBuilder<T>::Method(const char* name, MemberFlags flags) {
  detail::AddMethod(info, detail::MakeMethod<detail::Member<T, function>>(info, name, flags));
  return *this;
}

template <class T>
template <auto function, size_t kCount>
TypeBuilder<T>& TypeBuilder<T>::Method(const char* name, MemberFlags flags,
                                       const char* const (&parameters)[kCount]) {
  detail::AddMethod(info,
                    detail::MakeMethod<detail::Member<T, function>>(info, name, flags, parameters));
  return *this;
}

template <class T>
template <auto function>
TypeBuilder<T>& TypeBuilder<T>::Extension(const char* name, MemberFlags flags) {
  detail::AddMethod(info, detail::MakeMethod<detail::Extension<T, function>>(info, name, flags));
  return *this;
}

template <class T>
template <auto function, size_t kCount>
TypeBuilder<T>& TypeBuilder<T>::Extension(const char* name, MemberFlags flags,
                                          const char* const (&parameters)[kCount]) {
  detail::AddMethod(
      info, detail::MakeMethod<detail::Extension<T, function>>(info, name, flags, parameters));
  return *this;
}

// Inherit does not copy constructors, so a derived class has only those that its own description
// adds.
template <class T>
template <auto function>
TypeBuilder<T>& TypeBuilder<T>::Constructor() {
  info.constructors.push_back(
      detail::MakeMethod<detail::Member<T, function>>(info, "new", Scripted));
  return *this;
}

template <class T>
template <auto function, size_t kCount>
TypeBuilder<T>& TypeBuilder<T>::Constructor(const char* const (&parameters)[kCount]) {
  info.constructors.push_back(
      detail::MakeMethod<detail::Member<T, function>>(info, "new", Scripted, parameters));
  return *this;
}

// There is one slot, so a later call replaces an earlier one, and Inherit does not pass it on.
template <class T>
template <auto function>
TypeBuilder<T>& TypeBuilder<T>::ShortForm() {
  info.shortForm = detail::MakeMethod<detail::Member<T, function>>(info, "", Named);
  return *this;
}

// This replaces the entry that Inherit copied from the base, so the method must call the base's
// own one if that work is still needed.
template <class T>
template <auto method>
TypeBuilder<T>& TypeBuilder<T>::AfterRead() {
  info.afterRead = detail::MakeMethod<detail::Member<T, method>>(info, "", Named);
  return *this;
}

}  // namespace velkor
