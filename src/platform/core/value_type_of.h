#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/event.h"
#include "platform/core/type_of.h"

namespace velkor {

/// The run-time face of the C++ type T. There is one for each type, so addresses compare.
template <class T>
constexpr const ValueType& ValueTypeOf();

/// Readers never write through the view of a constant.
template <class T>
ValueView ViewOf(const T& value) {
  return {&ValueTypeOf<T>(), const_cast<T*>(std::addressof(value))};
}

/// Calls a `Callable` as if it had this signature.
template <class Result, class... Args>
Result CallAs(const Callable& callable, Args&&... args);

namespace detail {

/// How a parameter or result is held: objects by Ref, descriptions by pointer, the rest by value.
template <class Declared, class T = std::remove_cvref_t<Declared>>
using Held = std::conditional_t<
    std::is_base_of_v<Object, T>, Ref<T>,
    std::conditional_t<std::is_same_v<T, TypeInfo>, const TypeInfo*,
                       std::conditional_t<std::is_same_v<std::decay_t<Declared>, const char*> ||
                                              std::is_same_v<T, std::string_view>,
                                          std::string, T>>>;

template <class T>
decltype(auto) Hold(const T& value) {
  using Holder = Held<const T&>;
  if constexpr (std::is_same_v<Holder, T>) {
    return (value);
  } else if constexpr (std::is_base_of_v<Object, T>) {
    return Holder(const_cast<T*>(&value));
  } else if constexpr (std::is_same_v<T, TypeInfo>) {
    return &value;
  } else {
    return Holder(value);
  }
}

template <class T>
constexpr bool kIsCopyable = std::is_copy_assignable_v<T>;
template <class T>
constexpr bool kIsCopyable<std::vector<T>> = kIsCopyable<T>;

/// What every value type does alike.
template <class T, ValueKind kKind, class Interface = ValueType>
class Basic : public Interface {
 public:
  constexpr Basic() {
    this->kind = kKind;
    this->size = sizeof(T);
    this->isTrivial = std::is_trivially_destructible_v<T>;
  }

  void Construct(void* address) const override { new (address) T(); }
  void Destroy(void* address) const override { Value(address).~T(); }
  void Copy(void* to, const void* from) const override {
    if constexpr (kIsCopyable<T>) {
      Value(to) = Value(from);
    } else {
      throw Error("a {} cannot be copied", this->Name());
    }
  }

 protected:
  static T& Value(void* address) { return *static_cast<T*>(address); }
  static const T& Value(const void* address) { return *static_cast<const T*>(address); }
};

template <class T>
class Of final : public Basic<T, ValueKind::Record> {
  static_assert(!std::is_base_of_v<Object, T>, "hold an Object by Ref or unique_ptr");
  const TypeInfo* Described() const override { return &TypeOf<T>(); }
};

template <>
class Of<bool> final : public Basic<bool, ValueKind::Bool> {};
template <>
class Of<float> final : public Basic<float, ValueKind::Float> {};
template <>
class Of<double> final : public Basic<double, ValueKind::Double> {};
template <>
class Of<std::string> final : public Basic<std::string, ValueKind::Text> {};
template <>
class Of<const TypeInfo*> final : public Basic<const TypeInfo*, ValueKind::Type> {};

template <class T>
concept IntegerLike = std::is_integral_v<T> || std::is_enum_v<T>;

template <IntegerLike T>
class Of<T> final
    : public Basic<T, std::is_enum_v<T> ? ValueKind::Enum : ValueKind::Integer, IntegerType> {
  using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                             std::type_identity<T>>::type;

  int64_t Get(const void* address) const override {
    return static_cast<int64_t>(this->Value(address));
  }
  bool Set(void* address, int64_t value) const override {
    if (!std::in_range<Number>(value)) return false;
    this->Value(address) = static_cast<T>(value);
    return true;
  }
  const TypeInfo* Described() const override {
    if constexpr (velkor::Described<T>) return &TypeOf<T>();
    return nullptr;
  }
};

template <class T>
concept Opaque = requires {
  T::kOpaqueName;
};

template <Opaque T>
class Of<T> final : public Basic<T, ValueKind::Opaque> {
  std::string Name() const override { return T::kOpaqueName; }
};

template <class Holder, class T>
class ReferenceOf : public Basic<Holder, ValueKind::Reference, ReferenceType> {
  const TypeInfo* Described() const override { return &TypeOf<T>(); }
  Object* Get(const void* address) const override {
    const Holder& holder = this->Value(address);
    return holder ? &*holder : nullptr;
  }
  bool Set(void* address, Object* target) const override {
    T* typed = dynamic_cast<T*>(target);
    if (target && !typed) return false;
    if constexpr (std::is_copy_assignable_v<Holder>) this->Value(address) = typed;
    return std::is_copy_assignable_v<Holder>;
  }
};

template <class T>
class Of<Ref<T>> final : public ReferenceOf<Ref<T>, T> {};
template <std::derived_from<Object> T>
class Of<T*> final : public ReferenceOf<T*, T> {};
template <std::derived_from<Object> T>
class Of<std::unique_ptr<T>> final : public ReferenceOf<std::unique_ptr<T>, T> {};

template <class Pointee>
class Of<std::shared_ptr<Pointee>> final
    : public Basic<std::shared_ptr<Pointee>, ValueKind::Shared, SharedType> {
  using T = std::remove_const_t<Pointee>;

  const TypeInfo* Described() const override { return &TypeOf<T>(); }
  SharedValue Get(const void* address) const override {
    const std::shared_ptr<T> object = std::const_pointer_cast<T>(this->Value(address));
    if (!object) return {};
    if constexpr (std::is_polymorphic_v<T>) {
      const TypeInfo& type = DynamicType(typeid(*object), TypeOf<T>());
      if (&type != &TypeOf<T>()) return {&type, {object, dynamic_cast<void*>(object.get())}};
    }
    return {&TypeOf<T>(), object};
  }
  bool Set(void* address, const SharedValue& value) const override {
    void* typed = value.object ? value.type->CastTo(TypeOf<T>(), value.object.get()) : nullptr;
    if (value.object && !typed) return false;
    this->Value(address) = {value.object, static_cast<T*>(typed)};
    return true;
  }
};

template <class List>
class ListOf : public Basic<List, ValueKind::List, ListType> {
  const ValueType& Element() const override { return ValueTypeOf<typename List::value_type>(); }
  size_t Size(const void* address) const override { return this->Value(address).size(); }
  bool Reset(void* address, size_t count) const override {
    List& list = this->Value(address) = List();
    if constexpr (requires { list.resize(count); }) list.resize(count);
    return list.size() == count;
  }
  ValueView At(void* address, size_t index) const override {
    return ViewOf(this->Value(address).data()[index]);
  }
};

template <class T>
class Of<std::vector<T>> final : public ListOf<std::vector<T>> {};
template <class T, size_t kSize>
class Of<std::array<T, kSize>> final : public ListOf<std::array<T, kSize>> {};

template <class T>
class Of<std::optional<T>> final : public Basic<std::optional<T>, ValueKind::Optional, ListType> {
  const ValueType& Element() const override { return ValueTypeOf<T>(); }
  size_t Size(const void* address) const override { return this->Value(address) ? 1 : 0; }
  bool Reset(void* address, size_t count) const override {
    this->Value(address) = count == 0 ? std::optional<T>() : T();
    return count <= 1;
  }
  ValueView At(void* address, size_t) const override { return ViewOf(*this->Value(address)); }
};

template <class T>
concept MapLike = requires {
  typename T::mapped_type;
};

template <MapLike Map>
class Of<Map> final : public Basic<Map, ValueKind::Map, MapType> {
  using KeyType = typename Map::key_type;

  const ValueType& Key() const override { return ValueTypeOf<KeyType>(); }
  const ValueType& Element() const override { return ValueTypeOf<typename Map::mapped_type>(); }
  void Clear(void* address) const override { this->Value(address).clear(); }
  ValueView Find(void* address, const void* key) const override {
    const auto found = this->Value(address).find(*static_cast<const KeyType*>(key));
    return found == this->Value(address).end() ? ValueView() : ViewOf(found->second);
  }
  void Erase(void* address, const void* key) const override {
    this->Value(address).erase(*static_cast<const KeyType*>(key));
  }
  ValueView Insert(void* address, const void* key) const override {
    return ViewOf(this->Value(address)[*static_cast<const KeyType*>(key)]);
  }
  void ForEach(void* address,
               const std::function<void(ValueView, ValueView)>& visit) const override {
    for (const auto& [key, value] : this->Value(address)) {
      visit(ViewOf(key), ViewOf(value));
    }
  }
};

template <class Result, class... Args>
std::function<Result(Args...)> Adapt(Callable callable) {
  if (!callable) return nullptr;
  return [callable = std::move(callable)](Args... args) {
    // The call may replace the very callback that is running.
    return CallAs<Result>(Callable(callable), args...);
  };
}

template <class Result, class... Args>
class Of<std::function<Result(Args...)>> final
    : public Basic<std::function<Result(Args...)>, ValueKind::Callback, CallbackType> {
  void Set(void* address, Callable callable) const override {
    this->Value(address) = Adapt<Result, Args...>(std::move(callable));
  }
};

template <class... Args>
class Of<Event<Args...>> final : public Basic<Event<Args...>, ValueKind::Event, EventType> {
  int Subscribe(void* address, Callable listener) const override {
    return this->Value(address).Subscribe(Adapt<void, Args...>(std::move(listener)));
  }
  void Unsubscribe(void* address, int id) const override { this->Value(address).Unsubscribe(id); }
  void Clear(void* address) const override { this->Value(address).Clear(); }
};

template <class T>
inline constexpr Of<T> kValueType{};

template <class... Args>
void CallWith(const Callable& callable, ValueView result, const Args&... args) {
  const std::array<ValueView, sizeof...(Args)> views{ViewOf(args)...};
  callable(views, result);
}

}  // namespace detail

template <class T>
constexpr const ValueType& ValueTypeOf() {
  return detail::kValueType<T>;
}

template <class Result, class... Args>
Result CallAs(const Callable& callable, Args&&... args) {
  if constexpr (std::is_void_v<Result>) {
    detail::CallWith(callable, {}, detail::Hold(args)...);
  } else {
    Result result{};
    detail::CallWith(callable, ViewOf(result), detail::Hold(args)...);
    return result;
  }
}

}  // namespace velkor
