#pragma once

#include <type_traits>

#include "platform/core/object.h"
#include "platform/core/type_info.h"

namespace velkor {

/// Where the base class lies within a T.
template <class T, class Base>
ptrdiff_t BaseOffset() {
  alignas(T) static std::byte storage[sizeof(T)];
  return reinterpret_cast<std::byte*>(static_cast<Base*>(reinterpret_cast<T*>(storage))) - storage;
}

/// A class describes itself in a static member `Describe`; an enum in a free function beside it.
template <class T>
concept Described = requires(TypeBuilder<T>& type) {
  T::Describe(type);
}
|| (std::is_enum_v<T> && requires(TypeBuilder<T> & type) { Describe(type); });

/// Writes the description of T. Members are named by pointer, so a wrong one does not compile:
///
///     type.Base<Component>()
///         .Field<&Lighthouse::range>("range", Stored | Scripted)
///         .Property<&Lighthouse::IsLit, &Lighthouse::Switch>("lit", Scripted)
///         .Method<&Lighthouse::Switch>("Switch", Scripted);
///
/// Static members are described the same way. Its functions are defined in type_builder.h, which
/// also says what types a member may have.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info(info) {}

  /// Takes over the members of a described base class. Comes first.
  template <class BaseClass>
  TypeBuilder& Base();

  /// `member` points to a data member or to a static one, or is a function without arguments that
  /// returns a reference to the value.
  template <auto member>
  TypeBuilder& Field(const char* name, MemberFlags flags);

  /// Read-only without a setter.
  template <auto getter, auto setter = nullptr>
  TypeBuilder& Property(const char* name, MemberFlags flags);

  /// Several methods may share a name: a call takes the first that its arguments suit. Pick one of
  /// C++'s overloads with `Overload<Args...>(&T::Name)`.
  template <auto function>
  TypeBuilder& Method(const char* name, MemberFlags flags);
  /// The same with the names of its parameters, for the Lua reference and for errors. There must
  /// be one for each: `.Method<&Port::Dock>("Dock", Scripted, {"ship", "berth"})`.
  template <auto function, size_t kCount>
  TypeBuilder& Method(const char* name, MemberFlags flags, const char* const (&parameters)[kCount]);

  /// A free function that takes a T first, described as if it were a method.
  template <auto function>
  TypeBuilder& Extension(const char* name, MemberFlags flags);
  template <auto function, size_t kCount>
  TypeBuilder& Extension(const char* name, MemberFlags flags,
                         const char* const (&parameters)[kCount]);

  /// The same for a getter and setter.
  template <auto getter, auto setter = nullptr>
  TypeBuilder& ExtensionProperty(const char* name, MemberFlags flags);

  /// What Lua runs when it calls the class. A record needs none: it takes its fields in order.
  template <auto function>
  TypeBuilder& Constructor();
  template <auto function, size_t kCount>
  TypeBuilder& Constructor(const char* const (&parameters)[kCount]);

  /// Lets content and Lua give `function`'s one argument in place of a T.
  template <auto function>
  TypeBuilder& ShortForm();

  /// See `TypeInfo::afterRead`.
  template <auto method>
  TypeBuilder& AfterRead();

  /// See `TypeInfo::chooseClass`. Null from `choose` refuses the record.
  TypeBuilder& ChooseClass(const TypeInfo* (*choose)(std::string_view type)) {
    info.chooseClass = choose;
    return *this;
  }

  /// For assets: an extension, with its dot, of the files that the class loads from.
  TypeBuilder& LoadsFrom(const char* extension) {
    info.fileExtensions.emplace_back(extension);
    return *this;
  }

  /// For enums.
  template <class Enum>
  TypeBuilder& Value(const char* name, Enum value) {
    info.enumValues.push_back({name, static_cast<int64_t>(value)});
    return *this;
  }

  /// In place of the class's own name.
  TypeBuilder& Name(const char* name) {
    info.name = name;
    return *this;
  }

 private:
  TypeInfo& info;
};

template <class T>
void FillTypeInfo(TypeInfo& info) {
  TypeBuilder<T> builder(info);
  if constexpr (std::is_enum_v<T>) {
    Describe(builder);
  } else {
    constexpr bool kIsObject = std::is_base_of_v<Object, T>;
    if constexpr (kIsObject) info.objectOffset = BaseOffset<T, Object>();
    if constexpr (kIsObject && std::is_default_constructible_v<T>) {
      info.makeObject = [] { return std::unique_ptr<Object>(new T()); };
    } else if constexpr (std::is_default_constructible_v<T>) {
      info.makeShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    T::Describe(builder);
  }
}

template <class T>
const TypeInfo& TypeOf() {
  static_assert(Described<T>, "T needs its own `static void Describe(TypeBuilder<T>&)`");
  static const TypeInfo& info = BuildType(typeid(T), FillTypeInfo<T>);
  return info;
}

}  // namespace velkor
